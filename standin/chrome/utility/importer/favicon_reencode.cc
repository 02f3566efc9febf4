/*
 * Picks a decoder by the input's leading bytes and encodes the RGBA bitmap it returns as PNG. Once
 * a signature matches, that decoder's answer is final: no other format is tried if it fails.
 */
#include "chrome/utility/importer/favicon_reencode.h"

#include <string.h>

#include <string_view>

#include "chrome/utility/importer/internal/image_decoders.h"

namespace importer {

namespace {

bool StartsWith(internal::Bytes data, std::string_view prefix, size_t at = 0) {
  return data.size() >= at + prefix.size() &&
         memcmp(data.data() + at, prefix.data(), prefix.size()) == 0;
}

}  // namespace

namespace internal {

std::optional<Bitmap> DecodeAnyFormat(Bytes data, int max_dimension) {
  using namespace std::string_view_literals;
  if (StartsWith(data, "\x89PNG\r\n\x1a\n"sv)) {
    return DecodePng(data, max_dimension);
  }
  if (StartsWith(data, "\xff\xd8\xff"sv)) {
    return DecodeJpeg(data, max_dimension);
  }
  if (StartsWith(data, "GIF87a"sv) || StartsWith(data, "GIF89a"sv)) {
    return DecodeGif(data, max_dimension);
  }
  // Bytes 4 to 7 of a RIFF file hold its size, so the form type is compared at offset 8.
  if (StartsWith(data, "RIFF"sv) && StartsWith(data, "WEBP"sv, 8)) {
    return DecodeWebp(data, max_dimension);
  }
  if (StartsWith(data, "BM"sv)) {
    return DecodeBmp(data, max_dimension);
  }
  // The sv suffix keeps the embedded zero bytes; read as a plain C string, this prefix would be
  // empty and match all input.
  if (StartsWith(data, "\0\0\1\0"sv) || StartsWith(data, "\0\0\2\0"sv)) {
    return DecodeIco(data, max_dimension);
  }
  return std::nullopt;
}

}  // namespace internal

bool ReencodeFavicon(const uint8_t* src_data,
                     size_t src_len,
                     std::vector<uint8_t>* png_data) {
  png_data->clear();
  if (!src_data || src_len == 0) {
    return false;
  }
  std::optional<internal::Bitmap> bitmap =
      internal::DecodeAnyFormat({src_data, src_len}, kMaxFaviconDimension);
  if (!bitmap) {
    return false;
  }
  std::optional<std::vector<uint8_t>> png = internal::EncodePng(*bitmap);
  if (!png) {
    return false;
  }
  *png_data = std::move(*png);
  return true;
}

}  // namespace importer
