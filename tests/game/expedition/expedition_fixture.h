#pragma once
// A shop opened from the title screen, on a fake platform, for the
// expedition's tests.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/fake_platform.h"
#include "game/form/form1.h"

namespace magicshop::testing {

class OpenShop {
 public:
  OpenShop() { form.Button12Click(); }

  // The relative path of the picture an image shows ("" before any file).
  std::string Shown(const TImage& image) const {
    if (!image.Picture) return "";
    const std::string& source = image.Picture->Source;
    return source.substr(platform.current_directory.size());
  }

  // Sends the bodyguard out as a click and a Yes would, with just the fee.
  void SetOut(void (TForm1::*travel)(), std::int32_t fee) {
    form.State.Money = fee;
    platform.answers.push_back(true);
    (form.*travel)();
  }

  FakePlatform platform;
  TForm1 form{platform};
};

class ExpeditionTest : public ::testing::Test, public OpenShop {};

}  // namespace magicshop::testing
