// Small images in every favicon format, written with the formats' own
// libraries (BMP and ICO by hand), for tests and fixtures of the import
// utility. Each image is `width` x `height` of one opaque RGB colour.

#ifndef STANDIN_CHROME_UTILITY_IMPORTER_TEST_TEST_IMAGES_H_
#define STANDIN_CHROME_UTILITY_IMPORTER_TEST_TEST_IMAGES_H_

#include <stdint.h>

#include <vector>

namespace importer::test {

struct Rgb {
  uint8_t r, g, b;
};

std::vector<uint8_t> MakePng(int width, int height, Rgb colour);
std::vector<uint8_t> MakeJpeg(int width, int height, Rgb colour);
std::vector<uint8_t> MakeGif(int width, int height, Rgb colour);
std::vector<uint8_t> MakeWebp(int width, int height, Rgb colour);
// A "BM" file of `bits_per_pixel` 1, 4, 8, 16, 24 or 32.
std::vector<uint8_t> MakeBmp(int width, int height, Rgb colour,
                             int bits_per_pixel);

// One entry of an icon directory.
struct IcoEntry {
  int width;
  int height;
  Rgb colour;
  int bits_per_pixel;    // For BMP entries.
  bool png = false;      // A PNG entry instead of a BMP one.
  bool transparent_first_pixel = false;  // Sets the mask bit of pixel (0, 0).
};
std::vector<uint8_t> MakeIco(const std::vector<IcoEntry>& entries);

// The decoded size and first-pixel colour of PNG bytes, through libpng.
struct PngInfo {
  bool ok = false;
  int width = 0;
  int height = 0;
  uint8_t first_pixel[4] = {0, 0, 0, 0};  // RGBA of the top-left pixel.
};
PngInfo ReadPng(const std::vector<uint8_t>& png);

}  // namespace importer::test

#endif  // STANDIN_CHROME_UTILITY_IMPORTER_TEST_TEST_IMAGES_H_
