/*
 * Checks the header reader on small texts: which lines fill a field, which expiry values count,
 * where the header stops and how the byte window cuts a line. The tests share no state. Expiries
 * are compared in hours, so day and hour forms meet in one number.
 */
#include "components/adblock_engine/parser/list_header.h"

#include <gtest/gtest.h>

#include <string>

namespace adblock {
namespace {

// Goes through the whole header reader, not ParseListExpiry alone, so the cases also cover how the
// key is matched.
std::optional<uint16_t> Hours(std::string_view text) {
  return ExpiryInHours(ReadListHeader(text).expires);
}

TEST(ListHeaderTest, ReadsTitleHomepageAndExpiry) {
  const ListHeader header = ReadListHeader(
      "[Adblock Plus 2.0]\n! Title: T\n! Expires: 4 days (update frequency)\n"
      "! Homepage: H\n! Redirect: R\n||ads.example^\n");
  EXPECT_EQ(header.title, "T");
  EXPECT_EQ(header.homepage, "H");
  EXPECT_EQ(header.redirect, "R");
  EXPECT_EQ(ExpiryInHours(header.expires), 96);
}

TEST(ListHeaderTest, ExpiryForms) {
  const struct {
    std::string_view line;
    // Empty when the value must be rejected; 14 days and 336 hours are the same upper limit.
    std::optional<uint16_t> hours;
  } kCases[] = {
      {"! Expires: 12 hours", 12},
      {"! Expires: 1 hour", 1},
      {"! Expires: 336 hours", 336},
      {"! Expires: 14 days", 336},
      {"! Expires: 1 day", 24},
      {"! Expires: 004 days", 96},
      {"! Expires: 15 days", std::nullopt},
      {"! Expires: 0 days", std::nullopt},
      {"! Expires: 337 hours", std::nullopt},
      {"! Expires: +4 days", std::nullopt},
      {"! Expires: 4days", std::nullopt},
      {"! Expires: 4  days", std::nullopt},
      {"! Expires: 5 Days", std::nullopt},
      {"! Expires: 300 days", std::nullopt},  // does not fit in 8 bits
      {"! Expires: 70000 hours", std::nullopt},
      {"! Expires: -1 days", std::nullopt},
      {"! expires: 5 days", std::nullopt},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(Hours(c.line), c.hours) << c.line;
  // An unparsable value leaves the field for a later line.
  EXPECT_EQ(Hours("! Expires: soon\n! Expires: 2 days"), 48);
  // The first valid value wins: 24, not 48.
  EXPECT_EQ(Hours("! Expires: 1 days\n! Expires: 2 days"), 24);
}

TEST(ListHeaderTest, KeysAndValues) {
  EXPECT_FALSE(ReadListHeader("!Title:T").title.has_value());
  EXPECT_EQ(ReadListHeader("!   Title: T  ").title, "T");
  // Just one space after the colon belongs to the key, so two of the three stay in the value.
  EXPECT_EQ(ReadListHeader("! Title:   T").title, "  T");
  EXPECT_EQ(ReadListHeader("! Title: first\n! Title: second").title, "first");
  EXPECT_EQ(ReadListHeader("! Title: T\r\n! Homepage: H\r\n").homepage, "H");
  EXPECT_EQ(ReadListHeader("! Title: T\r\n").title, "T");
  // A lone "\r" at the end of the text (no "\n") stays; trimming removes it.
  EXPECT_EQ(ReadListHeader("! Title: T\r").title, "T");
}

TEST(ListHeaderTest, HeaderEndsAtTheFirstOtherLine) {
  EXPECT_FALSE(ReadListHeader("||a.example^\n! Title: T").title.has_value());
  // An empty line ends the header too, even after a comment.
  EXPECT_FALSE(ReadListHeader("! x\n\n! Title: T").title.has_value());
  EXPECT_EQ(ReadListHeader("[Adblock]\n[x]\n! Title: T").title, "T");
  EXPECT_FALSE(ReadListHeader("").title.has_value());
}

TEST(ListHeaderTest, OnlyTheFirst1024BytesAreRead) {
  std::string text;
  // Filler lines are 22 bytes, so the loop stops at 47 of them, 1034 bytes, and the title starts
  // past the window.
  while (text.size() < 1030)
    text += "! filler comment line\n";
  EXPECT_FALSE(ReadListHeader(text + "! Title: T\n").title.has_value());

  // A line that crosses byte 1024 is read up to the window's end.
  std::string crossing = "! " + std::string(1009, 'x') + "\n";
  // The title line starts at 1012 and its 9-byte key ends at 1021, which leaves three bytes of
  // value.
  ASSERT_EQ(crossing.size(), 1012u);
  crossing += "! Title: ABCDEFGHIJ";
  EXPECT_EQ(ReadListHeader(crossing).title, "ABC");

  // A two-byte character straddling byte 1024 is left out entirely.
  std::string straddle = "! Title: " + std::string(1024 - 9 - 1, 'a');
  straddle +=
      "\xC3\xA9"
      "tail";
  // 9 key bytes and 1014 letters put the lead byte at 1023, the last in the window; its second
  // byte falls outside, so the cut moves back to 1023.
  ASSERT_EQ(static_cast<unsigned char>(straddle[1023]), 0xC3);
  EXPECT_EQ(ReadListHeader(straddle).title, std::string(1024 - 10, 'a'));
}

}  // namespace
}  // namespace adblock
