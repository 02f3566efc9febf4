// PNG, JPEG, GIF and WebP through their libraries.

#include <gif_lib.h>
#include <png.h>
#include <setjmp.h>
#include <stdio.h>
#include <string.h>
#include <webp/decode.h>

#include <jpeglib.h>

#include <algorithm>
#include <memory>

#include "chrome/utility/importer/internal/image_decoders.h"
#include "chrome/utility/importer/png_encoder.h"

namespace importer::internal {

namespace {

// The long long parameters hold the libraries' unsigned sizes unchanged, so a width of 4294967295
// is refused as too large and never becomes -1.
bool DimensionsOk(long long width, long long height, int max_dimension) {
  return width > 0 && height > 0 && width <= max_dimension &&
         height <= max_dimension;
}

}  // namespace

std::optional<Bitmap> DecodePng(Bytes data, int max_dimension) {
  png_image image;
  memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) {
    return std::nullopt;
  }
  if (!DimensionsOk(image.width, image.height, max_dimension)) {
    // A successful begin leaves read state allocated behind `image`, so giving up before the
    // finish call has to release it.
    png_image_free(&image);
    return std::nullopt;
  }
  // Set after the header read, which fills in the file's own format, and before PNG_IMAGE_SIZE,
  // which depends on it: 16 by 16 pixels then need 16 * 16 * 4 = 1024 bytes.
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap;
  bitmap.width = static_cast<int>(image.width);
  bitmap.height = static_cast<int>(image.height);
  bitmap.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bitmap.rgba.data(), 0,
                             nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return bitmap;
}

std::optional<std::vector<uint8_t>> EncodePng(const Bitmap& bitmap) {
  return EncodeRgbaPng(bitmap.width, bitmap.height, bitmap.rgba);
}

namespace {

// `pub` must stay the first member: libjpeg holds a pointer to it, and JpegErrorExit casts that
// pointer back to the whole struct to reach `jump`.
struct JpegErrorManager {
  jpeg_error_mgr pub;
  jmp_buf jump;
};

// libjpeg requires that this handler never return, and its default one ends the process. Jumping
// back into DecodeJpegInto turns a fatal error into a false result.
[[noreturn]] void JpegErrorExit(j_common_ptr cinfo) {
  longjmp(reinterpret_cast<JpegErrorManager*>(cinfo->err)->jump, 1);
}

void JpegSilence(j_common_ptr, int) {}

// Plain C state only between setjmp and longjmp: nothing here has a
// destructor that the jump could skip.
bool DecodeJpegInto(Bytes data, int max_dimension, Bitmap* bitmap) {
  jpeg_decompress_struct cinfo;
  JpegErrorManager error;
  cinfo.err = jpeg_std_error(&error.pub);
  error.pub.error_exit = JpegErrorExit;
  error.pub.emit_message = JpegSilence;
  // setjmp yields 0 on the first pass and 1 when JpegErrorExit jumps here. It comes before
  // jpeg_create_decompress because that call can already raise an error.
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data.data(), data.size());
  if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK ||
      !DimensionsOk(cinfo.image_width, cinfo.image_height, max_dimension)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  // jpeg_read_header chooses a default output space, so this override must follow it and precede
  // jpeg_start_decompress. It makes each pixel four bytes, as the buffer below expects.
  cinfo.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&cinfo);
  bitmap->width = static_cast<int>(cinfo.output_width);
  bitmap->height = static_cast<int>(cinfo.output_height);
  // The bitmap lives in the caller, so the jump never skips its destructor.
  bitmap->rgba.resize(static_cast<size_t>(bitmap->width) * bitmap->height * 4);
  uint8_t* pixels = bitmap->rgba.data();
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = pixels + static_cast<size_t>(cinfo.output_scanline) *
                                cinfo.output_width * 4;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

}  // namespace

std::optional<Bitmap> DecodeJpeg(Bytes data, int max_dimension) {
  Bitmap bitmap;
  if (!DecodeJpegInto(data, max_dimension, &bitmap)) {
    return std::nullopt;
  }
  return bitmap;
}

namespace {

struct GifSource {
  Bytes data;
  size_t offset = 0;
};

// A short count is how giflib learns that the input has ended: with 14 bytes of data and 13
// consumed, a request for 9 copies 1 and returns 1.
int ReadGif(GifFileType* gif, GifByteType* buffer, int length) {
  auto* source = static_cast<GifSource*>(gif->UserData);
  size_t left = source->data.size() - source->offset;
  size_t n = length < 0 ? 0 : std::min(left, static_cast<size_t>(length));
  memcpy(buffer, source->data.data() + source->offset, n);
  source->offset += n;
  return static_cast<int>(n);
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};

}  // namespace

std::optional<Bitmap> DecodeGif(Bytes data, int max_dimension) {
  // Declared before `gif` so that it outlives the handle, which reads through a pointer to it.
  GifSource source{data};
  int error = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(
      DGifOpen(&source, &ReadGif, &error));
  if (!gif || !DimensionsOk(gif->SWidth, gif->SHeight, max_dimension)) {
    return std::nullopt;
  }
  int transparent = -1;
  for (;;) {
    GifRecordType type;
    if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) {
      return std::nullopt;
    }
    if (type == TERMINATE_RECORD_TYPE) {
      return std::nullopt;  // No frame at all.
    }
    if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR) {
        return std::nullopt;
      }
      // block[0] is the payload length; bit 0 of the flags in block[1] says that block[4] holds a
      // transparent index.
      if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4 &&
          (block[1] & 1)) {
        transparent = block[4];
      }
      // The remaining sub-blocks are read up to the null end, or the next record type would be
      // taken from the middle of this extension.
      while (block) {
        if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) {
          return std::nullopt;
        }
      }
      continue;
    }
    if (type != IMAGE_DESC_RECORD_TYPE) {
      return std::nullopt;
    }
    if (DGifGetImageDesc(gif.get()) == GIF_ERROR) {
      return std::nullopt;
    }
    const GifImageDesc& desc = gif->Image;
    // The frame must lie inside the screen, or the canvas writes below would leave their row or
    // the buffer: on a screen 16 wide, Left 10 with Width 8 ends at 18 and is refused. This also
    // bounds `indices` by the checked screen size.
    long long right = static_cast<long long>(desc.Left) + desc.Width;
    long long bottom = static_cast<long long>(desc.Top) + desc.Height;
    if (desc.Width <= 0 || desc.Height <= 0 || right > gif->SWidth ||
        bottom > gif->SHeight) {
      return std::nullopt;
    }
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (!map) {
      return std::nullopt;
    }
    std::vector<GifPixelType> indices(static_cast<size_t>(desc.Width) *
                                      desc.Height);
    auto read_row = [&](int y) {
      return DGifGetLine(gif.get(), &indices[static_cast<size_t>(y) * desc.Width],
                         desc.Width) != GIF_ERROR;
    };
    // Interlaced rows arrive in four passes and are stored at their final place. For a height of
    // 10 the order is 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
    if (desc.Interlace) {
      static constexpr int kStart[] = {0, 4, 2, 1};
      static constexpr int kStep[] = {8, 8, 4, 2};
      for (int pass = 0; pass < 4; ++pass) {
        for (int y = kStart[pass]; y < desc.Height; y += kStep[pass]) {
          if (!read_row(y)) {
            return std::nullopt;
          }
        }
      }
    } else {
      for (int y = 0; y < desc.Height; ++y) {
        if (!read_row(y)) {
          return std::nullopt;
        }
      }
    }
    // The frame on a transparent canvas of the screen's size.
    Bitmap bitmap;
    bitmap.width = gif->SWidth;
    bitmap.height = gif->SHeight;
    bitmap.rgba.assign(static_cast<size_t>(bitmap.width) * bitmap.height * 4, 0);
    for (int y = 0; y < desc.Height; ++y) {
      for (int x = 0; x < desc.Width; ++x) {
        int index = indices[static_cast<size_t>(y) * desc.Width + x];
        // Skipped pixels keep the canvas's zero alpha. An index beyond the palette is treated the
        // same way, so Colors is not read past its end.
        if (index == transparent || index >= map->ColorCount) {
          continue;
        }
        const GifColorType& color = map->Colors[index];
        uint8_t* out = &bitmap.rgba[(static_cast<size_t>(desc.Top + y) *
                                         bitmap.width +
                                     desc.Left + x) *
                                    4];
        out[0] = color.Red;
        out[1] = color.Green;
        out[2] = color.Blue;
        out[3] = 255;
      }
    }
    // Returning from inside the record loop is what limits the result to the first frame.
    return bitmap;
  }
}

std::optional<Bitmap> DecodeWebp(Bytes data, int max_dimension) {
  int width = 0;
  int height = 0;
  if (!WebPGetInfo(data.data(), data.size(), &width, &height) ||
      !DimensionsOk(width, height, max_dimension)) {
    return std::nullopt;
  }
  Bitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  bitmap.rgba.resize(static_cast<size_t>(width) * height * 4);
  if (!WebPDecodeRGBAInto(data.data(), data.size(), bitmap.rgba.data(),
                          bitmap.rgba.size(), width * 4)) {
    return std::nullopt;
  }
  return bitmap;
}

}  // namespace importer::internal

namespace importer {

// `rgba` must hold width * height * 4 bytes in rows without padding, because the row stride of 0
// passed below tells libpng to expect exactly that.
std::optional<std::vector<uint8_t>> EncodeRgbaPng(
    int width,
    int height,
    std::span<const uint8_t> rgba) {
  png_image image;
  memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // Called without an output buffer, libpng only measures the PNG. The second call writes it and
  // sets `size` to the bytes used, to which `out` is then cut.
  if (!png_image_write_get_memory_size(image, size, 0, rgba.data(), 0,
                                       nullptr)) {
    return std::nullopt;
  }
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0,
                                 nullptr)) {
    return std::nullopt;
  }
  out.resize(size);
  return out;
}

}  // namespace importer
