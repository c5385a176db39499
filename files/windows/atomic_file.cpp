/*
 * Replaces a file through Win32 calls. The bytes go to a newly created neighbour with a random
 * suffix, which is flushed, closed and moved over the target; a failure on that path deletes the
 * neighbour. If access is denied when creating it, an existing target is overwritten in place.
 * Leftovers are cleared only after a successful move.
 */
#include "files/atomic_file.h"

#include <windows.h>

#include <algorithm>
#include <random>
#include <string>

#include "files/temporary_name.h"
#include "files/windows/wide_path.h"

namespace magicshop {

namespace {

// Owns one Win32 handle. INVALID_HANDLE_VALUE means nothing is held, both after a failed open and
// after Close, so the destructor does not close twice.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() { Close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
  bool Close() {
    if (!Valid()) return true;
    const bool ok = ::CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return ok;
  }

 private:
  HANDLE handle_;
};

bool WriteAll(HANDLE file, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    // WriteFile takes a 32-bit count, so larger data goes out in pieces of at most 1 GiB.
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes = bytes.subspan(written);
  }
  return true;
}

std::size_t NameStart(const std::wstring& path) {
  const std::size_t separator = path.find_last_of(L"\\/");
  return separator == std::wstring::npos ? 0 : separator + 1;
}

// `target` + "." + six letters or digits, as mkstemp would name it.
std::wstring TemporaryName(const std::wstring& target, std::mt19937& random) {
  static constexpr wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  // Both bounds are inclusive and the array ends in a null: its size is 63, so indices 0 to 61
  // cover the 62 characters.
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kLetters) - 2);
  std::wstring name = target + L".";
  for (std::size_t i = 0; i < files::kTemporarySuffixLength; ++i) name += kLetters[pick(random)];
  return name;
}

// The folder refuses new files but the file itself may be written: overwrite
// it where it is. Not atomic, but the only way left to keep the game.
bool WriteInPlace(const std::wstring& target, std::span<const std::uint8_t> bytes) {
  Handle file(::CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return false;
  // SetEndOfFile cuts at the current position, just after the new bytes; without it, a longer old
  // file would keep its tail.
  bool ok = ::GetFileType(file.get()) == FILE_TYPE_DISK && WriteAll(file.get(), bytes) &&
            ::SetEndOfFile(file.get()) && ::FlushFileBuffers(file.get());
  ok = file.Close() && ok;
  return ok;
}

void RemoveLeftoverTemporaries(const std::wstring& target) {
  const std::string base = files::Utf8Path(std::wstring_view(target).substr(NameStart(target)));
  const std::wstring folder = target.substr(0, NameStart(target));
  WIN32_FIND_DATAW found{};
  const HANDLE listing = ::FindFirstFileW((target + L".*").c_str(), &found);
  if (listing == INVALID_HANDLE_VALUE) return;
  do {
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) continue;
    // The wildcard also finds names such as data.dat.bak, so the exact form is checked before
    // deleting.
    if (files::IsTemporaryName(files::Utf8Path(found.cFileName), base)) {
      ::DeleteFileW((folder + found.cFileName).c_str());
    }
  } while (::FindNextFileW(listing, &found));
  ::FindClose(listing);
}

}  // namespace

bool ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
  const std::wstring target = files::WidePath(path);
  if (target.empty()) return false;
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;

  std::random_device seed;
  std::mt19937 random(seed());
  std::wstring temp_path;
  HANDLE created = INVALID_HANDLE_VALUE;
  for (int tries = 0; tries < 100 && created == INVALID_HANDLE_VALUE; ++tries) {
    temp_path = TemporaryName(target, random);
    created = ::CreateFileW(temp_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Only a name already taken is worth another try; other errors would meet the next name too.
    if (created == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) break;
  }
  if (created == INVALID_HANDLE_VALUE) {
    // This still reads the error of the failed create, so no other system call may come between.
    // After 100 taken names it is not a denial, and the target stays untouched.
    const bool folder_refuses = ::GetLastError() == ERROR_ACCESS_DENIED;
    return folder_refuses && exists && WriteInPlace(target, bytes);
  }
  Handle file(created);
  bool ok = WriteAll(file.get(), bytes) && ::FlushFileBuffers(file.get());
  // Closed before the move because the file was opened without sharing, which would block its
  // renaming. A close error also stops the move.
  ok = file.Close() && ok;
  ok = ok && ::MoveFileExW(temp_path.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) {
    ::DeleteFileW(temp_path.c_str());
    return false;
  }
  RemoveLeftoverTemporaries(target);
  return true;
}

}  // namespace magicshop
