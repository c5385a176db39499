#include "view/error_boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fake_platform.h"

namespace magicshop::view {
namespace {

class ViewErrorBoxes : public ::testing::Test {
 protected:
  std::vector<std::string> log;
  ErrorBoxes boxes{[this](std::string_view line) { log.emplace_back(line); }};
};

TEST_F(ViewErrorBoxes, OneBoxAtATimeAndTheRestToTheLog) {
  EXPECT_EQ(boxes.NextBox(), std::nullopt);
  boxes.Report("画像を開けませんでした: img/kyaku2.jpg");
  boxes.Report("画像を開けませんでした: img/kyaku3.jpg");  // before the first box opened
  EXPECT_EQ(boxes.NextBox(), "画像を開けませんでした: img/kyaku2.jpg");
  EXPECT_TRUE(boxes.BoxOpen());
  boxes.Report("line one\nline two");
  EXPECT_EQ(boxes.NextBox(), std::nullopt);
  EXPECT_EQ(log, (std::vector<std::string>{"magicshop: 画像を開けませんでした: img/kyaku3.jpg",
                                           "magicshop: line one line two"}));
  boxes.BoxClosed();
  EXPECT_EQ(boxes.NextBox(), std::nullopt);  // what went to the log stays there
  boxes.Report("later");
  EXPECT_EQ(boxes.NextBox(), "later");
}

// A handler that fails ends there: what it did before stays done, the message
// waits for a box, and nothing escapes to the front end.
TEST_F(ViewErrorBoxes, AFailedHandlerKeepsWhatItDidAndReportsTheRest) {
  testing::FakePlatform platform;
  TForm1 form(platform);
  form.Button12Click();
  form.ListBox1.Items = {"傷回復草"};
  platform.missing_files.insert("/game/img/mori.jpg");
  form.State.Money = 1000;
  EXPECT_NO_THROW(boxes.Run(form, &TForm1::Button4Click));
  EXPECT_EQ(form.State.Money, 900);  // the fee was paid before the picture failed
  const auto box = boxes.NextBox();
  ASSERT_TRUE(box.has_value());
  EXPECT_NE(box->find("mori.jpg"), std::string::npos);
  boxes.Run(form, nullptr);  // a control without a handler does nothing
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace magicshop::view
