/*
 * Builds the form on a fake platform and calls its click handlers and ShowPicture directly, then
 * reads the outcome from the form's controls and State or from what the platform recorded. Each
 * test makes its own platform and form, so no test depends on another's changes. The platform is
 * declared first because the form is constructed on it and must be destroyed before it.
 */
#include <gtest/gtest.h>

#include "tests/support/fake_platform.h"
#include "game/form/form1.h"
#include "game/form/window_definition.h"

namespace magicshop {
namespace {

TEST(Window, ControlsStartAsDefined) {
  testing::FakePlatform platform;
  TForm1 form(platform);
  EXPECT_EQ(form.Caption, "ルピナート(フリー版)");
  EXPECT_EQ(form.ClientWidth, 688);
  EXPECT_EQ(form.ClientHeight, 453);
  EXPECT_EQ(form.Controls().size(), WindowControls().size());
  EXPECT_EQ(form.Panel6.Width, 690);
  EXPECT_EQ(form.Panel4.Width, 0);
  EXPECT_EQ(form.Panel5.Caption, "Panel5");
  EXPECT_EQ(form.Button6.Width, 0);
  EXPECT_EQ(form.Button9.Width, 0);
  EXPECT_EQ(form.Button12.Caption, "はじめからスタート");
  EXPECT_EQ(form.RadioButton4.Caption, "財団法人\u3000魔法協会");
  EXPECT_EQ(form.Label28.Caption, "10000");
  EXPECT_EQ(form.Label9.Caption, "LEVEL 3");
  EXPECT_EQ(form.Timer1.Interval, 500);
  EXPECT_EQ(form.ProgressBar1.Position, 100);
  EXPECT_EQ(form.ListBox1.ItemIndex, -1);
  EXPECT_TRUE(form.Button2.Enabled);
  EXPECT_EQ(form.FindControl("Label12"), &form.Label12);
  // Parent holds the parent's name, not a pointer to it.
  EXPECT_EQ(form.FindControl("Panel3")->Parent, "Panel2");
  EXPECT_EQ(form.State.Scene, 10);
  // Every control of the definition is a distinct member.
  for (const TControl* c : form.Controls()) EXPECT_EQ(form.FindControl(c->Name), c);
}

TEST(Title, NewGameLeavesTheTitleOnTheRecordAsCreated) {
  testing::FakePlatform platform;
  TForm1 form(platform);
  // A value set by hand shows whether the handler leaves the countdown alone; a reset or an extra
  // tick would change 2900.
  form.State.TaxCountdown = 2900;  // as if the title had been shown for 100 ticks
  form.Button12Click();
  EXPECT_EQ(form.Panel6.Width, 0);
  EXPECT_EQ(form.State.Scene, 0);
  EXPECT_EQ(form.State.TaxCountdown, 2900);
  EXPECT_EQ(form.State.Money, 30);
}

TEST(Title, QuitClosesTheWindowWithoutAQuestion) {
  testing::FakePlatform platform;
  TForm1 form(platform);
  form.Button11Click();
  EXPECT_EQ(platform.close_requests, 1);
  EXPECT_TRUE(platform.questions.empty());
}

TEST(Window, ShowPictureLoadsFromBaseDirAndKeepsTheOldPictureOnFailure) {
  testing::FakePlatform platform;
  platform.current_directory = "/srv/shop";
  TForm1 form(platform);
  form.ShowPicture(form.Image1, "/img/mise.jpg");
  // ASSERT stops the test here, since the next line dereferences Picture.
  ASSERT_TRUE(form.Image1.Picture);
  EXPECT_EQ(form.Image1.Picture->Source, "/srv/shop/img/mise.jpg");
  // The key is the full joined path, the same form that Source has above.
  platform.missing_files.insert("/srv/shop/img/kyaku2.jpg");
  EXPECT_THROW(form.ShowPicture(form.Image1, "/img/kyaku2.jpg"), PlatformError);
  // The failed load must throw before Image1 is touched.
  EXPECT_EQ(form.Image1.Picture->Source, "/srv/shop/img/mise.jpg");
}

}  // namespace
}  // namespace magicshop
