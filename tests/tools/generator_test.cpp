// The generator draws the same bytes every time: builds are reproducible and
// nothing depends on the clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "asset_files.h"
#include "media/double_drawing.h"

namespace magicshop::testing {
namespace {

namespace fs = std::filesystem;

// Runs the generator as its own process into a temporary folder, then compares its files byte by
// byte with those in the asset folder.
TEST(GeneratorTest, DrawsTheSameBytesAgain) {
  fs::path out = fs::temp_directory_path() / ("magicshop_artgen_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                              "_" + std::to_string(std::rand()));
  // Leftovers under the same name could otherwise pass for fresh output.
  fs::remove_all(out);
  std::string command = std::string("\"") + MAGICSHOP_ARTGEN + "\" \"" + out.string() + "\"";
  // Stops here on failure, as the reads below would throw on missing files.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  std::vector<std::string> files = {"midi/bell.mid", kIconSvgPath, kMaskableIconPath};
  for (const ExpectedPicture& p : ExpectedPictures()) {
    files.push_back(p.path);
    // Each listed picture also has a second file, at the path DoubleDrawingPath gives.
    files.push_back(media::DoubleDrawingPath(p.path));
  }
  for (const ExpectedIcon& i : ExpectedIcons()) files.push_back(i.path);
  for (const std::string& f : files) {
    SCOPED_TRACE(f);
    EXPECT_EQ(ReadBytes((out / f).string()), ReadBytes(AssetDir() + "/" + f));
  }
  fs::remove_all(out);
}

TEST(GeneratorTest, RefusesToRunWithoutAnOutputFolder) {
  // No argument follows the program; the redirections belong to the shell and keep its complaint
  // out of the test log.
  std::string command = std::string("\"") + MAGICSHOP_ARTGEN + "\" > /dev/null 2>&1";
  EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace magicshop::testing
