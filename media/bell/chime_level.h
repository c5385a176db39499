#pragma once
// The rendered chime brought to one loudness: whatever the file's velocities
// and FluidSynth's gain, the bell peaks at the same level, as loud as other
// programs' sounds and never clipped.
#include <cstdint>
#include <vector>

namespace magicshop::media {

// The bell's peak, in dB below full scale.
inline constexpr double kChimePeakDbfs = -3.0;

// `samples` (floating point, full scale ±1, possibly beyond) scaled so that
// the largest magnitude lands at `peak_dbfs`, as 16-bit samples. Silence
// stays silence.
std::vector<std::int16_t> ScaledToPeak(const std::vector<float>& samples, double peak_dbfs = kChimePeakDbfs);

}  // namespace magicshop::media
