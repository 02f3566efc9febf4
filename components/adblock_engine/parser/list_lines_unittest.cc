/*
 * Checks the line cutter by collecting its lines into a vector, with the edge cases at carriage
 * returns and at the end of the text.
 */
#include "components/adblock_engine/parser/list_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace adblock {
namespace {

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  ForEachListLine(text, [&](std::string_view line) {
    lines.emplace_back(line);
    return true;
  });
  return lines;
}

TEST(ListLinesTest, CutsAtLineFeeds) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Lines("one\r\ntwo\n"), (V{"one", "two"}));
  EXPECT_EQ(Lines("a\rb\nc"), (V{"a\rb", "c"}));
  EXPECT_EQ(Lines("last\r"), (V{"last\r"}));
  EXPECT_EQ(Lines(""), V{});
  EXPECT_EQ(Lines("\n"), V{""});
  // The second line is a bare "\r" before its "\n", so it comes out empty.
  EXPECT_EQ(Lines("\n\r\n"), (V{"", ""}));
}

}  // namespace
}  // namespace adblock
