// Turns a favicon of another browser, in any format the web engine decodes
// (PNG, JPEG, GIF's first frame, WebP, BMP, ICO), into PNG.
//
//   std::vector<uint8_t> png;
//   if (importer::ReencodeFavicon(bytes.data(), bytes.size(), &png)) ...
//
// Limits: images wider or taller than kMaxFaviconDimension pixels are
// refused before any pixel is decoded, so hostile input cannot ask for large
// buffers. Threading: pure function, any thread.

#ifndef STANDIN_CHROME_UTILITY_IMPORTER_FAVICON_REENCODE_H_
#define STANDIN_CHROME_UTILITY_IMPORTER_FAVICON_REENCODE_H_

#include <stddef.h>
#include <stdint.h>

#include <vector>

namespace importer {

inline constexpr int kMaxFaviconDimension = 1024;

// False, leaving `png_data` empty, when the bytes are not a decodable image.
[[nodiscard]] bool ReencodeFavicon(const uint8_t* src_data,
                                   size_t src_len,
                                   std::vector<uint8_t>* png_data);

}  // namespace importer

#endif  // STANDIN_CHROME_UTILITY_IMPORTER_FAVICON_REENCODE_H_
