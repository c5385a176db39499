// The empty shop from the customer's side.
#include "palette.h"
#include "parts.h"
#include "pictures.h"

namespace artgen {

void DrawMise(Canvas& c) {
  c.FillAll(Paint::Linear({0, 0}, {0, 200}, pal::kWoodLight, pal::kWoodDark));
  Counter(c, 150);
}

}  // namespace artgen
