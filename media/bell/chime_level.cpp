/*
 * Finds the largest finite magnitude, then applies the one gain that brings it to the asked peak.
 */
#include "media/bell/chime_level.h"

#include <algorithm>
#include <cmath>

namespace magicshop::media {

std::vector<std::int16_t> ScaledToPeak(const std::vector<float>& samples, double peak_dbfs) {
  constexpr double kFullScale = 32767.0;
  double peak = 0;
  for (float v : samples) {
    if (std::isfinite(v)) peak = std::max(peak, std::fabs(static_cast<double>(v)));
  }
  std::vector<std::int16_t> out(samples.size(), 0);
  // Empty, silent or wholly non-finite input ends here, before the division by `peak`.
  if (peak <= 0) return out;
  // For a peak of 0.5 and -3 dB: 0.708 * 32767 / 0.5 is about 46395, so the loudest sample becomes
  // 23197.
  const double gain = std::pow(10.0, peak_dbfs / 20.0) * kFullScale / peak;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (!std::isfinite(samples[i])) continue;  // a broken sample is a silent one
    const double v = std::clamp(std::round(samples[i] * gain), -kFullScale, kFullScale);
    out[i] = static_cast<std::int16_t>(v);
  }
  return out;
}

}  // namespace magicshop::media
