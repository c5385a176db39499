// Whole games and random play through a session in each translated language:
// nothing Japanese reaches the screen, the error boxes or the questions, and
// the game played is the one the Japanese session plays, whose every text is
// the rules' own.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/game/expedition/shopkeeper.h"
#include "tests/game/shop/random_player.h"
#include "tests/support/clock_search.h"
#include "tests/support/shown_text_check.h"
#include "view/languages.h"
#include "view/mirror.h"
#include "view/session.h"

namespace magicshop::testing {
namespace {

// In the Japanese game every text shown is exactly the model's.
class SameAsTheModel : public ShownTextCheck {
 public:
  // Keeps only a reference, so the session has to outlive this screen.
  explicit SameAsTheModel(const view::Session& session) : session_(session) {}
  void ShowControl(std::size_t index, const view::ControlFace& face, const view::Box& box,
                   unsigned changes) override {
    // The base class check still runs on the same call, so the Japanese game is recorded like a
    // translated one.
    ShownTextCheck::ShowControl(index, face, box, changes);
    const view::ControlFace model = view::FaceOf(session_.Control(index));
    // Only what the changes mask marks is compared. A call in which both caption and items differ
    // counts as one difference.
    if (((changes & view::kCaption) && face.caption != model.caption) ||
        ((changes & view::kItems) && face.items != model.items)) {
      ++differences;
    }
  }
  long differences = 0;

 private:
  const view::Session& session_;
};

struct PlayedGame {
  Shopkeeper::Outcome outcome;
  long ticks;
  std::int32_t money;
  std::size_t questions;
};

// A null check_for_translation asks for the comparison with the model. The differences pointer is
// written only then, and must not be null in that case.
PlayedGame PlayWholeGame(const std::string& language, ShownTextCheck* check_for_translation, long* differences) {
  std::unique_ptr<view::Session> session;
  std::unique_ptr<SameAsTheModel> japanese_check;
  // The session needs the player's platform, and the player needs the session's form, so the
  // session is made in here. It must exist once the constructor returns, as the next statement
  // uses it.
  Shopkeeper player(kSearchFrom, [&](Platform& platform) -> TForm1& {
    session = std::make_unique<view::Session>(platform);
    return session->Form();
  });
  // The language is set before the screen is attached. Otherwise the first texts would arrive in
  // Japanese and count against the translation.
  session->SetLanguage(language);
  ShownTextCheck* screen = check_for_translation;
  if (screen == nullptr) {
    japanese_check = std::make_unique<SameAsTheModel>(*session);
    screen = japanese_check.get();
  }
  session->Attach(*screen);
  // Passes the state after each step on to the screen, so texts that a later step replaces are
  // checked too.
  player.after_step = [&] { session->Show(); };
  const Shopkeeper::Outcome outcome = player.PlayToTheEnd(400'000);
  // Questions go to the platform and not to the screen, so their texts are handed to the check
  // once the play is over.
  for (const FakePlatform::Question& question : player.platform.questions) {
    screen->Look("question title", question.caption);
    screen->Look("question", question.text);
  }
  if (japanese_check) *differences = japanese_check->differences;
  return {outcome, player.ticks(), player.form.State.Money, player.platform.questions.size()};
}

class TranslatedPlay : public ::testing::TestWithParam<std::string> {};

// Both games start from kSearchFrom, so equal ticks, money and questions show that the language
// did not alter the play.
TEST_P(TranslatedPlay, WholeGameShowsNoJapaneseAndPlaysAsInJapanese) {
  ShownTextCheck translated(GetParam());
  const PlayedGame in_translation = PlayWholeGame(GetParam(), &translated, nullptr);
  // Starts at -1 so that a run which never wrote the count fails the comparison with 0.
  long differences = -1;
  const PlayedGame in_japanese = PlayWholeGame("ja", nullptr, &differences);

  ASSERT_EQ(in_translation.outcome, Shopkeeper::Outcome::Ending);
  EXPECT_TRUE(translated.japanese.empty()) << ::testing::PrintToString(translated.japanese);
  // An empty list of Japanese texts proves little if hardly anything was shown, hence this lower
  // bound and the one on questions.
  EXPECT_GT(translated.seen.size(), 300u) << "too few texts shown to tell";
  EXPECT_GT(in_translation.questions, 0u);
  EXPECT_EQ(in_translation.ticks, in_japanese.ticks);
  EXPECT_EQ(in_translation.money, in_japanese.money);
  EXPECT_EQ(in_translation.questions, in_japanese.questions);
  EXPECT_EQ(differences, 0) << "the Japanese game showed texts that are not the model's";
}

TEST_P(TranslatedPlay, RandomPlayShowsNoJapanese) {
  const std::set<std::string> names = CatalogueNames();
  ShownTextCheck translated(GetParam());
  for (std::uint32_t game = 0; game < 8; ++game) {
    std::unique_ptr<view::Session> session;
    // The game number goes in first, and the second argument is 30 for games 0, 3 and 6 and 20000
    // for the other five.
    RandomPlayer player(game, game % 3 == 0 ? 30 : 20000, [&](Platform& platform) -> TForm1& {
      session = std::make_unique<view::Session>(platform);
      return session->Form();
    });
    session->SetLanguage(GetParam());
    session->Attach(translated);
    for (int step = 0; step < 3000; ++step) {
      std::string action;
      try {
        action = player.Step();
      } catch (const PlatformError& error) {
        // A missing picture or bell: its message goes to the error box.
        session->Report(error.what());
        session->ErrorBoxClosed();
        // The throw left action empty, so it gets a description for the invariant check.
        action = "a step that met a missing file";
      }
      session->Show();
      player.CheckInvariants(action, names);
      // A fatal assertion inside a called function only leaves that function. This stops the test
      // at the first broken step.
      ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "game " << game << " step " << step;
    }
    // Read inside the loop, because the player and its platform end with each game.
    for (const FakePlatform::Question& question : player.platform().questions) {
      translated.Look("question title", question.caption);
      translated.Look("question", question.text);
    }
  }
  EXPECT_GT(translated.error_box_count, 0) << "no missing file was met";
  EXPECT_TRUE(translated.japanese.empty()) << ::testing::PrintToString(translated.japanese);
}

// The language code becomes part of the test name, where GoogleTest accepts letters, digits and
// underscores: zh_CN would do, zh-CN would not.
INSTANTIATE_TEST_SUITE_P(EveryCatalogue, TranslatedPlay, ::testing::ValuesIn(TranslatedLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// English and German at least: a build without its catalogues tests nothing above.
TEST(Catalogues, EnglishAndGermanAreBuiltIn) {
  const std::vector<std::string> languages = TranslatedLanguages();
  for (const char* language : {"en", "de"}) {
    EXPECT_NE(std::find(languages.begin(), languages.end(), language), languages.end()) << language;
  }
}

}  // namespace
}  // namespace magicshop::testing
