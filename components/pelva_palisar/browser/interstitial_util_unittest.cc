/*
 * Runs the command parser over a table of texts, pairing each with the number expected or with
 * none.
 */
#include "components/pelva_palisar/browser/interstitial_util.h"

#include <gtest/gtest.h>

namespace pelva_palisar {
namespace {

TEST(InterstitialCommandTest, DecimalCommandsOnly) {
  const struct {
    const char* text;
    std::optional<int> command;
  } kCases[] = {
      {"0", 0},   {"1", 1},   {"8", 8},    {"9", 9},
      {"99", 99}, {"07", 7},  {"100", {}}, {"", {}},
      {"-1", {}}, {"+1", {}}, {" 1", {}},  {"1 ", {}},
      {"1x", {}}, {"0x1", {}}, {"\"pageLoadComplete\"", {}},
      {"99999999999999999999", {}},
  };
  for (const auto& c : kCases) {
    // The text is streamed so that a failure names its row; the loop goes on to the rest.
    EXPECT_EQ(ParseInterstitialCommand(c.text), c.command) << c.text;
  }
}

}  // namespace
}  // namespace pelva_palisar
