#include "frontends/windows/bell.h"

#include <windows.h>
#include <mmsystem.h>

#include "frontends/windows/resource_ids.h"
#include "media/midi_file.h"

namespace magicshop::win {

namespace {

// The chime as a WAV file in the program's resources, or null.
const void* Chime() {
  static const void* chime = [] () -> const void* {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(kBellResource), MAKEINTRESOURCEW(10 /* RT_RCDATA */));
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    return loaded ? LockResource(loaded) : nullptr;
  }();
  return chime;
}

}  // namespace

bool Bell::HasChime() { return Chime() != nullptr; }

void Bell::Play(const std::string& path, const std::string& shown_name) {
  media::ReadMidiFile(path, shown_name);
  // SND_ASYNC cuts off a bell that still sounds; SND_NODEFAULT keeps Windows'
  // own sound away when there is no device.
  if (const void* chime = Chime()) {
    PlaySoundW(static_cast<LPCWSTR>(chime), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
  }
}

}  // namespace magicshop::win
