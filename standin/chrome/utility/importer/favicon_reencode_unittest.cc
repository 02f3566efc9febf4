/*
 * Runs the re-encoder end to end: generated images go in, and the PNG that comes out is read back
 * and compared by size and first pixel. Most failing cases start from a valid file and change one
 * byte or cut off the tail, so a single defect is what makes them fail.
 */
#include "chrome/utility/importer/favicon_reencode.h"

#include <string>

#include "chrome/utility/importer/test/test_images.h"
#include "gtest/gtest.h"

namespace importer {
namespace {

using test::IcoEntry;
using test::Rgb;

constexpr Rgb kRed = {200, 16, 32};
constexpr Rgb kBlue = {0, 64, 255};

bool Near(uint8_t a, uint8_t b, int tolerance) {
  return std::abs(int{a} - int{b}) <= tolerance;
}

TEST(FaviconReencodeTest, EveryFormatComesOutAsPng) {
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    int width, height;
    Rgb colour;
    // A 5-bit step is 255 / 31, about 8 levels, so a red of 200 may come back as 197 or 206; both
    // lie within 8.
    int tolerance;  // JPEG is lossy, 16-bit BMP keeps 5 bits per channel.
    // Zero only in the mask case. The colour is still compared there, because the mask clears the
    // alpha byte and leaves red, green and blue alone.
    uint8_t alpha;
  } kCases[] = {
      {"png", test::MakePng(16, 16, kRed), 16, 16, kRed, 0, 255},
      {"jpeg", test::MakeJpeg(16, 8, kRed), 16, 8, kRed, 8, 255},
      {"gif", test::MakeGif(12, 10, kRed), 12, 10, kRed, 0, 255},
      {"webp", test::MakeWebp(16, 16, kRed), 16, 16, kRed, 0, 255},
      {"bmp 1", test::MakeBmp(9, 3, kRed, 1), 9, 3, kRed, 0, 255},
      {"bmp 4", test::MakeBmp(5, 5, kRed, 4), 5, 5, kRed, 0, 255},
      {"bmp 8", test::MakeBmp(7, 2, kRed, 8), 7, 2, kRed, 0, 255},
      {"bmp 16", test::MakeBmp(3, 3, kRed, 16), 3, 3, kRed, 8, 255},
      {"bmp 24", test::MakeBmp(5, 4, kRed, 24), 5, 4, kRed, 0, 255},
      {"bmp 32", test::MakeBmp(4, 4, kRed, 32), 4, 4, kRed, 0, 255},
      {"ico bmp", test::MakeIco({{16, 16, kRed, 24}}), 16, 16, kRed, 0, 255},
      {"ico png", test::MakeIco({{32, 32, kRed, 32, /*png=*/true}}), 32, 32,
       kRed, 0, 255},
      {"ico largest wins",
       test::MakeIco({{16, 16, kBlue, 8}, {48, 48, kRed, 32, true},
                      {32, 32, kBlue, 32}}),
       48, 48, kRed, 0, 255},
      {"ico mask",
       test::MakeIco({{8, 8, kRed, 4, false, /*transparent_first_pixel=*/true}}),
       8, 8, kRed, 0, 0},
  };
  for (const auto& c : kCases) {
    std::vector<uint8_t> png;
    // Fatal on failure, since the checks below would read a PNG that does not exist.
    ASSERT_TRUE(ReencodeFavicon(c.bytes.data(), c.bytes.size(), &png)) << c.name;
    test::PngInfo info = test::ReadPng(png);
    ASSERT_TRUE(info.ok) << c.name;
    EXPECT_EQ(info.width, c.width) << c.name;
    EXPECT_EQ(info.height, c.height) << c.name;
    EXPECT_TRUE(Near(info.first_pixel[0], c.colour.r, c.tolerance) &&
                Near(info.first_pixel[1], c.colour.g, c.tolerance) &&
                Near(info.first_pixel[2], c.colour.b, c.tolerance))
        << c.name << ": " << int{info.first_pixel[0]} << ","
        << int{info.first_pixel[1]} << "," << int{info.first_pixel[2]};
    EXPECT_EQ(info.first_pixel[3], c.alpha) << c.name;
  }
}

std::vector<uint8_t> WithByte(std::vector<uint8_t> bytes, size_t at, uint8_t v) {
  bytes.at(at) = v;
  return bytes;
}

std::vector<uint8_t> Truncated(std::vector<uint8_t> bytes, size_t keep) {
  bytes.resize(keep);
  return bytes;
}

// An icon of `entries` copies of one image whose entries but the last are
// empty.
std::vector<uint8_t> IcoWithOnlyLastEntry(size_t entries) {
  std::vector<uint8_t> ico = test::MakeIco(
      std::vector<IcoEntry>(entries, IcoEntry{4, 4, kRed, 24}));
  for (size_t i = 0; i + 1 < entries; ++i) {
    for (size_t b = 0; b < 4; ++b) {
      // The directory header takes 6 bytes and each entry 16, with the data size at bytes 8 to 11
      // of the entry; for entry 1 that is bytes 30 to 33. The decoder skips an entry whose size is
      // 0.
      ico[6 + 16 * i + 8 + b] = 0;
    }
  }
  return ico;
}

TEST(FaviconReencodeTest, LooksAtTheFirst32IconEntries) {
  std::vector<uint8_t> png;
  std::vector<uint8_t> within = IcoWithOnlyLastEntry(32);
  EXPECT_TRUE(ReencodeFavicon(within.data(), within.size(), &png));
  // The only usable entry now has index 32, just past the limit, so no candidate is left and the
  // decode fails.
  std::vector<uint8_t> beyond = IcoWithOnlyLastEntry(33);
  EXPECT_FALSE(ReencodeFavicon(beyond.data(), beyond.size(), &png));
}

TEST(FaviconReencodeTest, RejectsWhatDoesNotDecode) {
  std::vector<uint8_t> bmp = test::MakeBmp(4, 4, kRed, 24);
  std::vector<uint8_t> ico = test::MakeIco({{16, 16, kRed, 24}});
  // BMP positions below are 14 bytes of file header plus an offset in the info header: 14 holds
  // the bit depth and 16 the compression. Byte 13 is the top byte of the pixel offset. In the
  // icon, byte 2 is the type, byte 4 the entry count, and 6 + 15 the top byte of the first entry's
  // data offset.
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } kCases[] = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o'}},
      {"png truncated", Truncated(test::MakePng(16, 16, kRed), 40)},
      {"jpeg truncated", Truncated(test::MakeJpeg(16, 16, kRed), 20)},
      {"gif truncated", Truncated(test::MakeGif(16, 16, kRed), 14)},
      {"webp truncated", Truncated(test::MakeWebp(16, 16, kRed), 16)},
      {"png too large", test::MakePng(kMaxFaviconDimension + 1, 1, kRed)},
      // Width 0x10000 in the info header.
      {"bmp too wide", WithByte(bmp, 14 + 6, 1)},
      {"bmp run-length", WithByte(bmp, 14 + 16, 1)},
      {"bmp 2 bits", WithByte(bmp, 14 + 14, 2)},
      {"bmp pixels missing", Truncated(bmp, bmp.size() - 1)},
      {"bmp offset past end", WithByte(bmp, 13, 0x7f)},
      {"ico entry past end", WithByte(ico, 6 + 15, 0x7f)},
      {"ico no entries", WithByte(ico, 4, 0)},
      {"ico bad type", WithByte(ico, 2, 3)},
  };
  for (const auto& c : kCases) {
    // Starts non-empty, so the check below proves that a failed call clears old contents.
    std::vector<uint8_t> png = {1};
    EXPECT_FALSE(ReencodeFavicon(c.bytes.data(), c.bytes.size(), &png))
        << c.name;
    EXPECT_TRUE(png.empty()) << c.name;
  }
}

}  // namespace
}  // namespace importer
