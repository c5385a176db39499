// Replays every input kept for the load fuzzer (its seeds, and any input that
// ever made it fail) through the same checks it makes.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "fuzz/load_checks.h"
#include "tests/game/save/scratch_directory.h"
#include "tests/support/fake_platform.h"
#include "game/form/form1.h"

namespace magicshop {
namespace {

namespace fs = std::filesystem;

const fs::path kFuzzDirectory = fs::path(MAGICSHOP_SOURCE_DIR) / "fuzz";

TEST(FuzzInputs, EveryKeptInputLoadsOrIsRefusedCleanly) {
  int replayed = 0;
  for (const char* folder : {"corpus", "crashes"}) {
    const fs::path directory = kFuzzDirectory / folder;
    if (!fs::is_directory(directory)) continue;
    for (const auto& entry : fs::directory_iterator(directory)) {
      if (!entry.is_regular_file()) continue;
      testing::FakePlatform platform;
      TForm1 form(platform);
      EXPECT_EQ(LoadAndCheck(form, testing::ReadBytes(entry.path())), "") << entry.path();
      ++replayed;
    }
  }
  EXPECT_GT(replayed, 0) << "no inputs under " << kFuzzDirectory;
}

}  // namespace
}  // namespace magicshop
