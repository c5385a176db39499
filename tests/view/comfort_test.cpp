#include "view/comfort.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/fake_platform.h"
#include "tests/support/recording_screen.h"
#include "view/session.h"

namespace magicshop::view {
namespace {

using Settings = std::map<std::string, std::string, std::less<>>;

Comfort Read(const Settings& settings) {
  return ComfortFrom([&](std::string_view name) -> std::optional<std::string> {
    const auto found = settings.find(name);
    if (found == settings.end()) return std::nullopt;
    return found->second;
  });
}

// What a front end kept comes back as it was; anything else a player or an
// older version may have left in the file reads as the default.
TEST(Comfort, KeptSettingsComeBackAndStrangeOnesReadAsTheDefault) {
  for (const Comfort& kept : {Comfort{}, Comfort{150, true, false, "en"}, Comfort{kFitScale, false, true, "ja"}}) {
    Settings settings;
    StoreComfort(kept, [&](std::string_view name, const std::string& value) { settings[std::string(name)] = value; });
    EXPECT_EQ(Read(settings), kept) << settings["scale"];
  }
  const struct {
    const char* name;
    const char* value;
  } strange[] = {
      {"scale", "175"}, {"scale", "150%"}, {"scale", ""}, {"scale", "99999999999999"}, {"scale", "-100"},
      {"fullscreen", "yes"}, {"sound", "1"}, {"language", "xx"}, {"language", "en_US"},
  };
  for (const auto& c : strange) {
    EXPECT_EQ(Read({{c.name, c.value}}), Comfort{}) << c.name << "=" << c.value;
  }
}

TEST(Comfort, SizeStepsAndFitting) {
  const struct {
    int percent, direction, stepped;
  } steps[] = {
      {100, 1, 150}, {150, 1, 200}, {200, 1, 200}, {238, 1, 238},  // a fitted game larger than the steps stays
      {100, -1, 100}, {150, -1, 100}, {200, -1, 150}, {238, -1, 200}, {120, 1, 150}, {120, -1, 100}, {60, -1, 60},
  };
  for (const auto& c : steps) EXPECT_EQ(StepScale(c.percent, c.direction), c.stepped) << c.percent << " " << c.direction;

  EXPECT_EQ(FitScale(688, 453), 100);
  EXPECT_EQ(FitScale(1920, 1080), 238);  // the height decides
  EXPECT_EQ(FitScale(1376, 2000), 200);  // the width decides
  EXPECT_EQ(FitScale(100, 100), kSmallestFit);
  EXPECT_EQ(FitScale(0, 1080), kSmallestFit);
  EXPECT_GT(FitScale(2147483647, 2147483647), 200);  // no overflow on a screen that reports nonsense
}

class PauseTest : public ::testing::Test {
 protected:
  PauseTest() {
    session.Attach(screen);
    session.Click(*session.IndexOf("Button12"));  // a new game: the shop is open
  }
  testing::FakePlatform platform;
  Session session{platform};
  testing::RecordingScreen screen;
  TForm1& form = session.Form();
};

// Paused, the heartbeat stops and a queued tick is dropped; the first input
// only resumes, pressing nothing; going on restarts the heartbeat.
TEST_F(PauseTest, TheHeartbeatStopsAndTheFirstInputOnlyResumes) {
  const int interval = screen.heartbeats.back();
  ASSERT_GT(interval, 0);
  const auto resumes = [&](const char* what, const std::function<void()>& input) {
    session.SetPaused(true);
    EXPECT_EQ(screen.heartbeats.back(), 0) << what;
    const int countdown = form.State.TaxCountdown;
    session.Tick();
    EXPECT_EQ(form.State.TaxCountdown, countdown) << what;
    const int money = form.State.Money;
    input();
    EXPECT_FALSE(session.Paused()) << what;
    EXPECT_EQ(form.State.Money, money) << what << ": the input pressed something under the cover";
    EXPECT_EQ(screen.heartbeats.back(), interval) << what;
  };
  form.State.Money = 100;
  resumes("a click", [&] { session.Click(*session.IndexOf("Button5")); });  // advertising costs 5 G
  resumes("a line", [&] { session.DoubleClickLine(*session.IndexOf("ListBox1"), 0); });
  resumes("a key", [&] { EXPECT_TRUE(session.Key(Key::Space)); });
  // Resumed, the same click does what it always does.
  session.Click(*session.IndexOf("Button5"));
  EXPECT_EQ(form.State.Money, 95);
}

// A period the rules set while paused waits for the player to come back.
TEST_F(PauseTest, AHeartbeatSetWhilePausedStartsOnResuming) {
  session.SetPaused(true);
  screen.heartbeats.clear();
  form.Timer1.Interval = 777;
  session.Show();
  EXPECT_TRUE(screen.heartbeats.empty());
  session.SetPaused(false);
  EXPECT_EQ(screen.heartbeats, std::vector<int>{777});
}

// While a question waits the game is the player's to answer, not to pause.
TEST_F(PauseTest, NoPauseWhileAQuestionWaits) {
  form.State.Money = 1000;
  platform.while_asking = [&] { session.SetPaused(true); };
  session.Click(*session.IndexOf("Button4"));  // "森に行く" asks first
  EXPECT_FALSE(session.Paused());
}

// With the sound off a customer still comes in; only the bell is silent.
TEST_F(PauseTest, SoundOffSilencesTheBellOnly) {
  for (const bool on : {false, true}) {
    session.SetSound(on);
    platform.sounds_played.clear();
    form.Label3.Caption.clear();
    session.Run(&TForm1::CustomerArrival);
    EXPECT_FALSE(form.Label3.Caption.empty()) << on;
    EXPECT_EQ(platform.sounds_played.size(), on ? 1u : 0u);
  }
}

}  // namespace
}  // namespace magicshop::view
