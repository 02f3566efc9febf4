// BMP files and icon directories, parsed here: the libraries we use read
// neither. Every offset and size is checked against the input in 64-bit
// arithmetic before it is used.

#include <string.h>

#include <algorithm>

#include "chrome/utility/importer/internal/image_decoders.h"

namespace importer::internal {

namespace {

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;
constexpr uint32_t kBiAlphaBitfields = 6;
constexpr size_t kMaxIcoEntries = 32;

uint16_t Le16(Bytes d, size_t at) {
  return static_cast<uint16_t>(d[at] | d[at + 1] << 8);
}
uint32_t Le32(Bytes d, size_t at) {
  return static_cast<uint32_t>(d[at]) | static_cast<uint32_t>(d[at + 1]) << 8 |
         static_cast<uint32_t>(d[at + 2]) << 16 |
         static_cast<uint32_t>(d[at + 3]) << 24;
}

// The value of `pixel` under `mask`, scaled to 0..255.
uint8_t Channel(uint32_t pixel, uint32_t mask) {
  if (!mask) {
    return 0;
  }
  int shift = __builtin_ctz(mask);
  uint64_t max = mask >> shift;
  uint64_t value = (pixel & mask) >> shift;
  return static_cast<uint8_t>((value * 255 + max / 2) / max);
}

// Zero, or one contiguous run of set bits, so Channel() can scale it.
bool IsOneRunOfBits(uint32_t mask) {
  if (!mask) {
    return true;
  }
  uint32_t run = mask >> __builtin_ctz(mask);
  return (run & (run + 1)) == 0;
}

bool IsPng(Bytes d) {
  static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  return d.size() >= sizeof(kSignature) &&
         memcmp(d.data(), kSignature, sizeof(kSignature)) == 0;
}

// A device-independent bitmap: its info header at the start of `dib`, then
// masks and palette, then pixels at `pixel_offset` (from the start of
// `dib`), or right after the palette when `pixel_offset` is 0. In an icon the
// stored height is twice the image's, and a 1-bit transparency mask follows
// the pixels.
std::optional<Bitmap> DecodeDib(Bytes dib,
                                size_t pixel_offset,
                                bool in_icon,
                                int max_dimension) {
  if (dib.size() < 4) {
    return std::nullopt;
  }
  uint32_t header_size = Le32(dib, 0);
  if (header_size < 40 || header_size > dib.size()) {
    return std::nullopt;
  }
  int64_t width = static_cast<int32_t>(Le32(dib, 4));
  int64_t stored_height = static_cast<int32_t>(Le32(dib, 8));
  uint16_t planes = Le16(dib, 12);
  uint16_t bpp = Le16(dib, 14);
  uint32_t compression = Le32(dib, 16);
  uint32_t colors_used = Le32(dib, 32);

  bool top_down = stored_height < 0;
  if (in_icon && top_down) {
    return std::nullopt;
  }
  int64_t height = top_down ? -stored_height : stored_height;
  if (in_icon) {
    height /= 2;
  }
  if (planes != 1 || width <= 0 || height <= 0 || width > max_dimension ||
      height > max_dimension) {
    return std::nullopt;
  }
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 &&
      bpp != 32) {
    return std::nullopt;
  }

  uint32_t masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
  size_t after_header = header_size;
  if (compression == kBiBitfields || compression == kBiAlphaBitfields) {
    if (bpp != 16 && bpp != 32) {
      return std::nullopt;
    }
    int count = compression == kBiAlphaBitfields ? 4 : 3;
    // Headers of 52 bytes and more carry the masks inside (alpha from 56);
    // the classic 40-byte header is followed by them.
    bool inside = header_size >= 52;
    size_t at = inside ? 40 : header_size;
    if (inside && header_size >= 56) {
      count = 4;
    }
    if (at + 4 * count > dib.size()) {
      return std::nullopt;
    }
    for (int i = 0; i < count; ++i) {
      masks[i] = Le32(dib, at + 4 * i);
    }
    if (!inside) {
      after_header += 4 * count;
    }
    for (uint32_t mask : masks) {
      if (!IsOneRunOfBits(mask)) {
        return std::nullopt;
      }
    }
  } else if (compression == kBiRgb) {
    if (bpp == 16) {
      masks[0] = 0x7c00;
      masks[1] = 0x03e0;
      masks[2] = 0x001f;
    } else if (bpp == 32 || bpp == 24) {
      masks[0] = 0x00ff0000;
      masks[1] = 0x0000ff00;
      masks[2] = 0x000000ff;
      masks[3] = bpp == 32 ? 0xff000000 : 0;
    }
  } else {
    return std::nullopt;  // Run-length and embedded formats are not favicons.
  }

  // The palette, as BGRx quads.
  size_t palette_entries = 0;
  if (bpp <= 8) {
    palette_entries = colors_used ? colors_used : (1u << bpp);
    if (palette_entries > (1u << bpp)) {
      return std::nullopt;
    }
  }
  size_t palette_at = after_header;
  size_t palette_end = palette_at + palette_entries * 4;
  if (palette_end > dib.size()) {
    return std::nullopt;
  }

  size_t pixels_at = pixel_offset ? pixel_offset : palette_end;
  uint64_t stride = ((static_cast<uint64_t>(width) * bpp + 31) / 32) * 4;
  uint64_t pixels_size = stride * height;
  if (pixels_at > dib.size() || pixels_size > dib.size() - pixels_at) {
    return std::nullopt;
  }
  uint64_t mask_stride = ((static_cast<uint64_t>(width) + 31) / 32) * 4;
  uint64_t mask_at = pixels_at + pixels_size;
  bool has_mask =
      in_icon && mask_at <= dib.size() && mask_stride * height <= dib.size() - mask_at;

  Bitmap bitmap;
  bitmap.width = static_cast<int>(width);
  bitmap.height = static_cast<int>(height);
  bitmap.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
  bool any_alpha = false;
  for (int64_t row = 0; row < height; ++row) {
    int64_t y = top_down ? row : height - 1 - row;
    size_t line = pixels_at + static_cast<size_t>(stride * row);
    for (int64_t x = 0; x < width; ++x) {
      uint8_t* out = &bitmap.rgba[static_cast<size_t>(y * width + x) * 4];
      if (bpp <= 8) {
        size_t bit = static_cast<size_t>(x) * bpp;
        uint8_t byte = dib[line + bit / 8];
        uint32_t index = (byte >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
        if (index >= palette_entries) {
          return std::nullopt;
        }
        size_t quad = palette_at + index * 4;
        out[0] = dib[quad + 2];
        out[1] = dib[quad + 1];
        out[2] = dib[quad];
        out[3] = 255;
        continue;
      }
      size_t at = line + static_cast<size_t>(x) * (bpp / 8);
      uint32_t pixel = bpp == 16   ? Le16(dib, at)
                       : bpp == 24 ? (dib[at] | dib[at + 1] << 8 |
                                      static_cast<uint32_t>(dib[at + 2]) << 16)
                                   : Le32(dib, at);
      out[0] = Channel(pixel, masks[0]);
      out[1] = Channel(pixel, masks[1]);
      out[2] = Channel(pixel, masks[2]);
      out[3] = masks[3] ? Channel(pixel, masks[3]) : 255;
      any_alpha |= masks[3] && out[3] != 0;
    }
  }
  // A 32-bit image whose alpha is all zero never used its alpha: opaque.
  if (masks[3] && !any_alpha) {
    for (size_t i = 3; i < bitmap.rgba.size(); i += 4) {
      bitmap.rgba[i] = 255;
    }
  }
  // The icon's mask makes pixels transparent, unless real alpha says more.
  if (has_mask && !(masks[3] && any_alpha)) {
    for (int64_t row = 0; row < height; ++row) {
      int64_t y = height - 1 - row;
      size_t line = static_cast<size_t>(mask_at + mask_stride * row);
      for (int64_t x = 0; x < width; ++x) {
        if ((dib[line + x / 8] >> (7 - x % 8)) & 1) {
          bitmap.rgba[static_cast<size_t>(y * width + x) * 4 + 3] = 0;
        }
      }
    }
  }
  return bitmap;
}

}  // namespace

std::optional<Bitmap> DecodeBmp(Bytes data, int max_dimension) {
  if (data.size() < 14 + 40 || data[0] != 'B' || data[1] != 'M') {
    return std::nullopt;
  }
  uint32_t pixel_offset = Le32(data, 10);
  if (pixel_offset < 14) {
    return std::nullopt;
  }
  return DecodeDib(data.subspan(14), pixel_offset - 14, /*in_icon=*/false,
                   max_dimension);
}

std::optional<Bitmap> DecodeIco(Bytes data, int max_dimension) {
  constexpr size_t kHeader = 6;
  constexpr size_t kEntry = 16;
  if (data.size() < kHeader || Le16(data, 0) != 0 ||
      (Le16(data, 2) != 1 && Le16(data, 2) != 2)) {
    return std::nullopt;
  }
  size_t count = Le16(data, 4);
  if (count == 0 || kHeader + count * kEntry > data.size()) {
    return std::nullopt;
  }
  // Every entry is decoded to compare sizes; icons have a handful, and a
  // directory of thousands must not cost thousands of decodes.
  count = std::min(count, kMaxIcoEntries);
  struct Candidate {
    int64_t area;
    int bpp;
    Bytes bytes;
  };
  std::vector<Candidate> candidates;
  for (size_t i = 0; i < count; ++i) {
    size_t at = kHeader + i * kEntry;
    int width = data[at] ? data[at] : 256;
    int height = data[at + 1] ? data[at + 1] : 256;
    uint32_t size = Le32(data, at + 8);
    uint32_t offset = Le32(data, at + 12);
    if (offset > data.size() || size > data.size() - offset || size == 0) {
      continue;
    }
    candidates.push_back({static_cast<int64_t>(width) * height,
                          Le16(data, at + 6), data.subspan(offset, size)});
  }
  // Largest first, then deepest; the directory's sizes are only a hint, so
  // the decoded sizes decide among the entries that decode.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) {
                     return a.area != b.area ? a.area > b.area : a.bpp > b.bpp;
                   });
  std::optional<Bitmap> best;
  for (const Candidate& candidate : candidates) {
    std::optional<Bitmap> bitmap =
        IsPng(candidate.bytes)
            ? DecodePng(candidate.bytes, max_dimension)
            : DecodeDib(candidate.bytes, 0, /*in_icon=*/true, max_dimension);
    if (bitmap && (!best || static_cast<int64_t>(bitmap->width) * bitmap->height >
                                static_cast<int64_t>(best->width) * best->height)) {
      best = std::move(bitmap);
    }
  }
  return best;
}

}  // namespace importer::internal
