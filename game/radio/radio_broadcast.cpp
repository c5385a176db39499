// One line of the radio programme into Label14.
#include "game/core/word_math.h"
#include "game/radio/radio_programme.h"
#include "game/form/form1.h"

namespace magicshop {

namespace {

// Reputation divides the arrival draw, so good news never takes it below 1.
void ApplyNews(GameState& state, std::int32_t change) {
  if (change == 0) return;
  if (change < 0 && state.Reputation <= 1) return;
  state.Reputation = WrapAdd(state.Reputation, change);
}

}  // namespace

void TForm1::RadioBroadcast() {
  Reseed();
  // All four draws are taken on every broadcast, used or not.
  const std::string_view subject = SubjectWords()[static_cast<std::size_t>(RandomDraw() % kSubjectWords)];
  const std::string_view state = StateWords()[static_cast<std::size_t>(RandomDraw() % kStateWords)];
  const std::string_view action = ActionWords()[static_cast<std::size_t>(RandomDraw() % kActionWords)];
  const RadioTemplate& programme = RadioTemplates()[static_cast<std::size_t>(RandomDraw() % kTemplates)];

  std::string line;
  line.reserve(96);
  for (const RadioPiece& piece : programme.pieces) {
    switch (piece.slot) {
      case RadioSlot::None: break;
      case RadioSlot::Text: line += piece.text; break;
      case RadioSlot::Subject: line += subject; break;
      case RadioSlot::State: line += state; break;
      case RadioSlot::Action: line += action; break;
    }
  }
  Label14.Caption = std::move(line);
  ApplyNews(State, programme.reputationChange);
}

}  // namespace magicshop
