// Program entry on Windows: the command line, the language, the folder the
// game plays in and its lock, then the game's window and the message loop.
// Exit status: 0 after play, --help and --version; 1 when the game cannot
// start (no pictures, a game already playing in the folder, a bad option).
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "files/file_slot.h"
#include "files/windows/wide_path.h"
#include "frontends/windows/box_window.h"
#include "frontends/windows/command_line.h"
#include "frontends/windows/folder_lock.h"
#include "frontends/windows/game_window.h"
#include "frontends/windows/play_place.h"
#include "frontends/windows/win_platform.h"
#include "view/languages.h"
#include "view/start_texts.h"

#ifndef MAGICSHOP_VERSION
#error "MAGICSHOP_VERSION comes from the build's project version"
#endif

namespace {

namespace fs = std::filesystem;
using magicshop::files::Utf8Path;
using magicshop::files::WidePath;

// The player's words alone: the loop starts at 1 because word 0 is the program's own name.
// CommandLineToArgvW puts the array and its strings in one block, so they are copied out before
// the single LocalFree.
std::vector<std::wstring> Arguments() {
  int count = 0;
  LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::wstring> arguments;
  for (int i = 1; i < count; ++i) arguments.emplace_back(words[i]);
  LocalFree(words);
  return arguments;
}

// Windows' display languages, the player's first, as a gettext program
// would take LANGUAGE.
std::string LanguageOfWindows() {
  ULONG count = 0;
  ULONG size = 0;
  std::vector<std::string> wanted;
  // Asked twice: the first call, without a buffer, only reports the size needed in characters, and
  // the second fills a buffer of that size. If either fails, `wanted` stays empty and
  // FirstAvailable decides from an empty list.
  if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) && size > 0) {
    std::wstring names(size, L'\0');
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) {
      // The names lie end to end, each closed by a null, with an empty one after the last. For
      // "ja-JP\0en-US\0\0" the pointer moves on by 6 twice, then meets the closing null and stops.
      for (const wchar_t* name = names.c_str(); *name != L'\0'; name += std::wcslen(name) + 1) {
        wanted.push_back(Utf8Path(name));
      }
    }
  }
  return magicshop::view::FirstAvailable(wanted);
}

void Tell(const std::string& caption, const std::string& text, UINT icon) {
  MessageBoxW(nullptr, WidePath(text).c_str(), WidePath(caption).c_str(), MB_OK | icon);
}

std::string WithPaths(std::string text, const std::vector<fs::path>& paths) {
  for (const fs::path& path : paths) {
    text += '\n';
    text += Utf8Path(path.native());
  }
  return text;
}

// Settles the place, the folder and the lock in that order, and opens the window only when all
// three hold. Each refusal shows a box in the chosen language and returns 1. Exceptions pass
// through to wWinMain.
int Play(const magicshop::win::CommandLine& options) {
  using namespace magicshop;
  const std::string language = options.language ? *options.language : LanguageOfWindows();
  const view::Translator translate = view::TranslatorFor(language);
  const std::string title = translate(view::kStartTitle);

  win::StartPlace start;
  wchar_t program[MAX_PATH * 4];
  // The returned length bounds the string, and parent_path drops the program's file name to leave
  // its folder.
  const DWORD length = GetModuleFileNameW(nullptr, program, static_cast<DWORD>(std::size(program)));
  start.program_folder = fs::path(std::wstring(program, length)).parent_path();
  start.chosen = options.dir;
  start.local_app_data = win::LocalAppData();
  start.writable = win::CanWriteIn;
  win::PlaceError error{};
  const std::optional<win::PlayPlace> place = win::ChoosePlayPlace(start, error);
  if (!place) {
    Tell(title, WithPaths(translate(error.text), error.paths), MB_ICONERROR);
    return 1;
  }
  std::error_code made;
  // A folder that already exists is no error here, though create_directories then returns false.
  // That is why `made` is tested and not the return value.
  fs::create_directories(place->saves, made);
  if (made) {
    Tell(title, WithPaths(translate(view::kCannotPrepare), {place->saves}) + "\n(" + made.message() + ")",
         MB_ICONERROR);
    return 1;
  }
  // Declared before the platform and the window, so it is destroyed after them: the folder stays
  // locked until both are gone. Only kBusy refuses to play; with another outcome the game goes on.
  const win::FolderLock lock(place->saves);
  if (lock.outcome() == win::FolderLock::Outcome::kBusy) {
    Tell(title, WithPaths(translate(view::kFolderBusy), {place->saves}), MB_ICONERROR);
    return 1;
  }

  win::WinPlatform platform(Utf8Path(place->pictures.native()),
                            Utf8Path((place->saves / std::string(kSaveFileName)).native()));
  win::GameWindow window(platform, language);
  // The window needs the platform to be built, so the platform learns of the window afterwards.
  // The pointer is taken back after the loop because the window, declared later, is destroyed
  // first.
  platform.SetWindow(&window);
  win::RunMessages([] { return false; }, [&window](const MSG& message) { return window.TakeKey(message); });
  platform.SetWindow(nullptr);
  return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES | ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&controls);
  const magicshop::win::CommandLine options = magicshop::win::ReadCommandLine(Arguments());
  if (!options.error.empty()) {
    Tell("magicshop", options.error + "\n\n" + magicshop::win::Usage(), MB_ICONERROR);
    return 1;
  }
  // With both options given, the usage text wins over the version.
  if (options.help || options.version) {
    Tell("magicshop", options.help ? magicshop::win::Usage() : "magicshop " MAGICSHOP_VERSION, MB_ICONINFORMATION);
    return 0;
  }
  // By the time a handler runs, Play's locals have been destroyed, so the window is closed and the
  // lock object gone before the box appears.
  try {
    return Play(options);
  } catch (const std::exception& error) {
    Tell("magicshop", error.what(), MB_ICONERROR);
    return 1;
  }
}
