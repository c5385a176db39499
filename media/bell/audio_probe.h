#pragma once
// A cheap check, made before libpulse is loaded, of whether a sound server
// (PulseAudio, or PipeWire's pulse server) takes connections here. A machine
// without one then never pays for libpulse, FluidSynth and their libraries.
namespace magicshop::media {

// Where libpulse looks: $PULSE_SERVER, the user's runtime folder, the system
// daemon. A server named by host or in a list is left for libpulse to find.
bool SoundServerAnswers();

}  // namespace magicshop::media
