/*
 * Opens a file through Win32 calls and sorts what it finds into a fault. The constructor settles
 * handle, fault and size; ReadUpTo appends from the handle's current position, and Close acts
 * once, whether called directly or by the destructor.
 */
#include "files/input_file.h"

#include <windows.h>

#include <algorithm>

#include "files/windows/wide_path.h"

namespace magicshop::files {

namespace {

HANDLE HandleOf(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

InputFile::InputFile(const std::string& path) : handle_(reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE)) {
  const std::wstring wide = WidePath(path);
  // An empty or badly encoded path leaves the defaults standing: not open, with CannotOpen as the
  // fault.
  if (wide.empty()) return;
  // Backup semantics let a folder open too, so that it is told apart from a
  // missing file as on other systems.
  const HANDLE file = ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  handle_ = reinterpret_cast<std::intptr_t>(file);
  open_ = true;
  BY_HANDLE_FILE_INFORMATION info{};
  // Checked first, since a pipe or console has no file information to ask for.
  if (::GetFileType(file) != FILE_TYPE_DISK) {
    fault_ = OpenFault::NotAFile;
  } else if (!::GetFileInformationByHandle(file, &info)) {
    fault_ = OpenFault::Unreadable;
  } else if ((info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0) {
    fault_ = OpenFault::NotAFile;
  } else {
    fault_ = OpenFault::None;
    // The size comes in two 32-bit halves: high 1 and low 5 give 4294967301.
    size_ = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  }
}

InputFile::~InputFile() { Close(); }

bool InputFile::ReadUpTo(std::vector<std::uint8_t>& out, std::size_t wanted) {
  while (out.size() < wanted) {
    const std::size_t have = out.size();
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(wanted - have, 1u << 30));
    out.resize(have + chunk);
    DWORD got = 0;
    const BOOL ok = ::ReadFile(HandleOf(handle_), out.data() + have, chunk, &got, nullptr);
    // Keeps just the bytes that arrived, before the error check, so the buffer has no zero padding
    // even on failure.
    out.resize(have + got);
    if (!ok) return false;
    if (got == 0) break;
  }
  return true;
}

bool InputFile::Close() {
  if (!open_) return true;
  open_ = false;
  return ::CloseHandle(HandleOf(handle_)) != 0;
}

}  // namespace magicshop::files
