/*
 * Builds single-colour images in memory and decodes PNG bytes back so that results can be checked.
 * The PNG and WebP writers start from the same RGBA buffer, the JPEG and GIF writers feed their
 * library one repeated row, and BMP and ICO bytes are assembled by hand around a shared bitmap
 * body. An icon can mix such bodies with complete PNG files. A failed CHECK ends the process when
 * an encoder reports an error, whereas unreadable PNG input comes back as a result whose `ok` is
 * false.
 */
#include "chrome/utility/importer/test/test_images.h"

#include <gif_lib.h>
#include <png.h>
#include <stdio.h>
#include <string.h>
#include <webp/encode.h>

#include <jpeglib.h>

#include "base/check.h"

namespace importer::test {

namespace {

std::vector<uint8_t> Rgba(int width, int height, Rgb c) {
  // Widening `width` first makes the whole product size_t instead of int.
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = c.r;
    pixels[i + 1] = c.g;
    pixels[i + 2] = c.b;
    pixels[i + 3] = 255;
  }
  return pixels;
}

// BMP and ICO fields are little-endian whatever the host: 0x1234 goes out as 34 12.
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(v & 0xff);
  out.push_back(v >> 8);
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) {
    out.push_back((v >> (8 * i)) & 0xff);
  }
}

// The info header, palette and pixels of a DIB; `icon` doubles the height
// and appends the AND mask.
std::vector<uint8_t> MakeDib(int width, int height, Rgb c, int bpp, bool icon,
                             bool transparent_first_pixel) {
  std::vector<uint8_t> out;
  Put32(out, 40);
  Put32(out, width);
  // An icon's header counts colour rows and mask rows together, so an entry 16 pixels high
  // declares 32.
  Put32(out, icon ? height * 2 : height);
  Put16(out, 1);
  Put16(out, bpp);
  Put32(out, 0);  // BI_RGB
  Put32(out, 0);
  Put32(out, 2835);
  Put32(out, 2835);
  // Depths up to 8 bits declare the two palette entries written below; deeper pixels carry their
  // colour themselves.
  Put32(out, bpp <= 8 ? 2 : 0);  // colours used
  Put32(out, 0);
  if (bpp <= 8) {
    // Entry 0 black, entry 1 the colour; every pixel uses entry 1.
    Put32(out, 0);
    // Palette entries are stored blue, green, red, then a reserved byte.
    out.insert(out.end(), {c.b, c.g, c.r, 0});
  }
  // Rows are padded to whole 32-bit units: 3 pixels at 24 bits are 72 bits, (72 + 31) / 32 gives 3
  // units, so 12 bytes hold 9 bytes of data.
  size_t stride = ((static_cast<size_t>(width) * bpp + 31) / 32) * 4;
  for (int y = 0; y < height; ++y) {
    std::vector<uint8_t> row(stride, 0);
    for (int x = 0; x < width; ++x) {
      switch (bpp) {
        case 1:
          // Eight pixels share a byte, leftmost in the high bit, hence the OR: x = 9 sets 0x40 in
          // byte 1.
          row[x / 8] |= 0x80 >> (x % 8);
          break;
        case 4:
          // Even x takes the high nibble, odd x the low one.
          row[x / 2] |= (x % 2) ? 0x01 : 0x10;
          break;
        case 8:
          row[x] = 1;
          break;
        case 16: {
          // Five bits a channel with red on top, as BI_RGB implies at this depth: red 255 alone
          // gives 31 << 10 = 0x7C00, stored as 00 7C.
          uint16_t v = (c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3);
          row[x * 2] = v & 0xff;
          row[x * 2 + 1] = v >> 8;
          break;
        }
        case 24:
          row[x * 3] = c.b;
          row[x * 3 + 1] = c.g;
          row[x * 3 + 2] = c.r;
          break;
        case 32:
          row[x * 4] = c.b;
          row[x * 4 + 1] = c.g;
          row[x * 4 + 2] = c.r;
          row[x * 4 + 3] = 0;  // unused alpha, as most writers leave it
          break;
        default:
          CHECK(false) << bpp;
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  if (icon) {
    // The mask has one bit a pixel and its own padding, whatever the colour depth: 33 pixels take
    // 8 bytes.
    size_t mask_stride = ((static_cast<size_t>(width) + 31) / 32) * 4;
    for (int row = 0; row < height; ++row) {
      std::vector<uint8_t> mask(mask_stride, 0);
      // Rows are bottom-up: the last stored row is the top one.
      if (transparent_first_pixel && row == height - 1) {
        // A set mask bit means transparent, and the high bit of byte 0 is the leftmost pixel.
        mask[0] = 0x80;
      }
      out.insert(out.end(), mask.begin(), mask.end());
    }
  }
  return out;
}

}  // namespace

std::vector<uint8_t> MakePng(int width, int height, Rgb colour) {
  std::vector<uint8_t> pixels = Rgba(width, height, colour);
  png_image image;
  memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // Measuring pass without an output buffer; this libpng macro takes the struct itself, not its
  // address. The row stride of 0 stands for tightly packed rows.
  CHECK(png_image_write_get_memory_size(image, size, 0, pixels.data(), 0,
                                        nullptr));
  std::vector<uint8_t> out(size);
  CHECK(png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(),
                                  0, nullptr));
  out.resize(size);
  return out;
}

std::vector<uint8_t> MakeJpeg(int width, int height, Rgb colour) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr error;
  // The standard handler exits the process on a fatal error, so the calls below have no result to
  // check.
  cinfo.err = jpeg_std_error(&error);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = width;
  cinfo.image_height = height;
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, which therefore has to be set first.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 95, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
  for (int x = 0; x < width; ++x) {
    row[x * 3] = colour.r;
    row[x * 3 + 1] = colour.g;
    row[x * 3 + 2] = colour.b;
  }
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW p = row.data();
    // Advances next_scanline, which is what ends the loop.
    jpeg_write_scanlines(&cinfo, &p, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  // The pointer and size are final only after jpeg_finish_compress. The buffer came from malloc
  // and belongs to the caller, hence the copy and the free.
  std::vector<uint8_t> out(buffer, buffer + size);
  free(buffer);
  return out;
}

namespace {
// Output callback of giflib; UserData is the vector given to EGifOpen. Returning the full length
// reports success, as a short count would count as a write error.
int WriteGif(GifFileType* gif, const GifByteType* data, int length) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), data, data + length);
  return length;
}
}  // namespace

std::vector<uint8_t> MakeGif(int width, int height, Rgb colour) {
  std::vector<uint8_t> out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, &WriteGif, &error);
  CHECK(gif);
  // The black entry is needed because a GIF colour map's size must be a power of two; the pixels
  // all use index 1.
  GifColorType colours[2] = {{0, 0, 0}, {colour.r, colour.g, colour.b}};
  ColorMapObject* map = GifMakeMapObject(2, colours);
  EGifSetGifVersion(gif, true);
  CHECK_EQ(EGifPutScreenDesc(gif, width, height, 1, 0, map), GIF_OK);
  CHECK_EQ(EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr), GIF_OK);
  std::vector<GifPixelType> row(width, 1);
  for (int y = 0; y < height; ++y) {
    CHECK_EQ(EGifPutLine(gif, row.data(), width), GIF_OK);
  }
  // Closing writes the trailer and frees `gif`, so `out` is complete only now. The map is freed
  // separately because the screen descriptor took its own copy.
  CHECK_EQ(EGifCloseFile(gif, &error), GIF_OK);
  GifFreeMapObject(map);
  return out;
}

std::vector<uint8_t> MakeWebp(int width, int height, Rgb colour) {
  std::vector<uint8_t> pixels = Rgba(width, height, colour);
  uint8_t* buffer = nullptr;
  size_t size =
      WebPEncodeLosslessRGBA(pixels.data(), width, height, width * 4, &buffer);
  // A size of 0 is how the encoder reports failure.
  CHECK(size);
  std::vector<uint8_t> out(buffer, buffer + size);
  WebPFree(buffer);
  return out;
}

std::vector<uint8_t> MakeBmp(int width, int height, Rgb colour,
                             int bits_per_pixel) {
  std::vector<uint8_t> dib =
      MakeDib(width, height, colour, bits_per_pixel, false, false);
  size_t palette = bits_per_pixel <= 8 ? 8 : 0;
  std::vector<uint8_t> out = {'B', 'M'};
  Put32(out, static_cast<uint32_t>(14 + dib.size()));
  Put32(out, 0);
  // Where the pixels start: 14 + 40 + 8 = 62 with a palette, 54 without.
  Put32(out, static_cast<uint32_t>(14 + 40 + palette));
  out.insert(out.end(), dib.begin(), dib.end());
  return out;
}

std::vector<uint8_t> MakeIco(const std::vector<IcoEntry>& entries) {
  // Encoded before the directory is written, since its entries need each image's size.
  std::vector<std::vector<uint8_t>> images;
  for (const IcoEntry& e : entries) {
    images.push_back(e.png ? MakePng(e.width, e.height, e.colour)
                           : MakeDib(e.width, e.height, e.colour,
                                     e.bits_per_pixel, true,
                                     e.transparent_first_pixel));
  }
  std::vector<uint8_t> out;
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, static_cast<uint16_t>(entries.size()));
  // The first image follows the header and 16 bytes per entry: with two entries it starts at 38,
  // and the second at 38 plus the first one's size.
  uint32_t offset = 6 + 16 * static_cast<uint32_t>(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    // One byte can't hold 256, so the format writes that size as 0.
    out.push_back(entries[i].width >= 256 ? 0 : entries[i].width);
    out.push_back(entries[i].height >= 256 ? 0 : entries[i].height);
    out.push_back(0);
    out.push_back(0);
    Put16(out, 1);
    Put16(out, entries[i].png ? 32 : entries[i].bits_per_pixel);
    Put32(out, static_cast<uint32_t>(images[i].size()));
    Put32(out, offset);
    offset += images[i].size();
  }
  for (const auto& image : images) {
    out.insert(out.end(), image.begin(), image.end());
  }
  return out;
}

PngInfo ReadPng(const std::vector<uint8_t>& png) {
  PngInfo info;
  png_image image;
  memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
    return info;
  }
  // Set after the header is read, because that call fills in the file's own format; PNG_IMAGE_SIZE
  // below depends on this value.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return info;
  }
  info.ok = true;
  info.width = image.width;
  info.height = image.height;
  memcpy(info.first_pixel, pixels.data(), 4);
  return info;
}

}  // namespace importer::test
