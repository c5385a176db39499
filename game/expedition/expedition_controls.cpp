/*
 * Builds the remaining-explorations caption and switches three buttons together, so setting out
 * and the end of an expedition stay symmetrical.
 */
#include "game/expedition/expedition_controls.h"

#include "game/form/form1.h"

namespace magicshop {

std::string ExplorationsLeftCaption(std::int32_t left) {
  return std::string(kLeftPrefix) + std::to_string(left) + std::string(kLeftSuffix);
}

void SetCounterOpen(TForm1& form, bool open) {
  form.Button2.Enabled = open;
  form.Button3.Enabled = open;
  form.Button5.Enabled = open;
}

}  // namespace magicshop
