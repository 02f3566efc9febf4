// Image bytes through the favicon re-encoder, and straight into the icon and
// BMP parsers so that they are reached whatever the first bytes are.

#include <stddef.h>
#include <stdint.h>

#include "base/check.h"
#include "chrome/utility/importer/favicon_reencode.h"
#include "chrome/utility/importer/internal/image_decoders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> png;
  if (importer::ReencodeFavicon(data, size, &png)) {
    CHECK(!png.empty());
  }
  importer::internal::Bytes bytes(data, size);
  for (auto decode : {&importer::internal::DecodeIco,
                      &importer::internal::DecodeBmp}) {
    if (std::optional<importer::internal::Bitmap> bitmap =
            decode(bytes, importer::kMaxFaviconDimension)) {
      CHECK_EQ(bitmap->rgba.size(),
               static_cast<size_t>(bitmap->width) * bitmap->height * 4);
    }
  }
  return 0;
}
