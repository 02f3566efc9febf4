// Decodes untrusted image bytes in a utility process of its own, so that a
// flaw in a decoder cannot reach the browser; the bitmap comes back on the
// calling sequence.
//
//   data_decoder::DecodeImageIsolated(
//       std::move(bytes), data_decoder::mojom::ImageCodec::kDefault,
//       /*shrink_to_fit=*/true, kMaxBytes, gfx::Size(),
//       base::BindOnce(&OnDecoded));
//
// Threading: a sequence with a task runner (the UI thread).

#ifndef STANDIN_SERVICES_DATA_DECODER_PUBLIC_CPP_DECODE_IMAGE_H_
#define STANDIN_SERVICES_DATA_DECODER_PUBLIC_CPP_DECODE_IMAGE_H_

#include <stdint.h>

#include <vector>

#include "base/functional/callback.h"
#include "services/data_decoder/public/mojom/image_decoder.mojom.h"
#include "third_party/skia/include/core/SkBitmap.h"
#include "ui/gfx/geometry/size.h"

namespace data_decoder {

// An empty bitmap when the bytes do not decode or the utility fails.
using DecodeImageCallback = base::OnceCallback<void(const SkBitmap&)>;

// Frames are not picked by `desired_image_frame_size` here: an icon gives
// its largest frame whatever the size.
void DecodeImageIsolated(std::vector<uint8_t> encoded_bytes,
                         mojom::ImageCodec codec,
                         bool shrink_to_fit,
                         int64_t max_size_in_bytes,
                         const gfx::Size& desired_image_frame_size,
                         DecodeImageCallback callback);

}  // namespace data_decoder

#endif  // STANDIN_SERVICES_DATA_DECODER_PUBLIC_CPP_DECODE_IMAGE_H_
