#pragma once
// Cheap checks, made before FluidSynth is loaded, of whether an audio driver
// could open a device here: a sound server's socket that accepts, a sound
// card's playback node. A machine without any then never pays for the
// synthesizer and its sixty libraries.
#include <string>

namespace magicshop::media {

// False only when `driver` (a FluidSynth audio driver name) surely finds no
// device; drivers it knows nothing about are given a try.
bool AudioOutputMayOpen(const std::string& driver);

}  // namespace magicshop::media
