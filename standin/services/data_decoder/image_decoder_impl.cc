/*
 * Turns encoded image bytes into a 32-bit bitmap within a byte limit. DecodeImageBytes decodes to
 * RGBA, then copies the pixels if they fit, averages them down if shrinking is allowed, or returns
 * an empty bitmap. ImageDecoderImpl puts that behind a mojo interface and sends the result, empty
 * or not, to the client that came with the call.
 */
#include "services/data_decoder/image_decoder_impl.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "chrome/utility/importer/internal/image_decoders.h"
#include "mojo/public/cpp/bindings/remote.h"

namespace data_decoder {

namespace {

using importer::internal::Bitmap;

uint64_t ByteSize(uint64_t width, uint64_t height) {
  return width * height * 4;
}

// Each target pixel is the average of the source pixels it covers.
SkBitmap Shrink(const Bitmap& source, int width, int height) {
  SkBitmap target;
  target.allocN32Pixels(width, height);
  const uint64_t sw = static_cast<uint64_t>(source.width);
  const uint64_t sh = static_cast<uint64_t>(source.height);
  for (int y = 0; y < height; ++y) {
    // Source rows y0 up to but not including y1 feed target row y: 5 rows over 2 split into 0-1
    // and 2-4. The max keeps a band from being empty, which would make n zero.
    const uint64_t y0 = y * sh / height;
    const uint64_t y1 = std::max(y0 + 1, (y + 1) * sh / height);
    for (int x = 0; x < width; ++x) {
      const uint64_t x0 = x * sw / width;
      const uint64_t x1 = std::max(x0 + 1, (x + 1) * sw / width);
      // 64 bits, because a 16384 by 16384 source averaged into one pixel can sum to 2^28 * 255 per
      // channel.
      uint64_t sum[4] = {0, 0, 0, 0};
      for (uint64_t sy = y0; sy < y1; ++sy) {
        const uint8_t* row = source.rgba.data() + (sy * sw + x0) * 4;
        for (uint64_t sx = x0; sx < x1; ++sx, row += 4) {
          for (int c = 0; c < 4; ++c) {
            sum[c] += row[c];
          }
        }
      }
      const uint64_t n = (y1 - y0) * (x1 - x0);
      const uint32_t r = static_cast<uint32_t>(sum[0] / n);
      const uint32_t g = static_cast<uint32_t>(sum[1] / n);
      const uint32_t b = static_cast<uint32_t>(sum[2] / n);
      const uint32_t a = static_cast<uint32_t>(sum[3] / n);
      *target.getAddr32(x, y) = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  return target;
}

// Reorders RGBA bytes into ARGB words. One running index covers the image, which relies on rows
// without padding.
SkBitmap ToSkBitmap(const Bitmap& source) {
  SkBitmap target;
  target.allocN32Pixels(source.width, source.height);
  const uint8_t* p = source.rgba.data();
  uint32_t* out = target.getAddr32(0, 0);
  for (size_t i = 0, n = static_cast<size_t>(source.width) * source.height;
       i < n; ++i, p += 4) {
    out[i] = (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) |
             (uint32_t{p[1]} << 8) | p[2];
  }
  return target;
}

}  // namespace

SkBitmap DecodeImageBytes(const std::vector<uint8_t>& encoded_data,
                          bool shrink_to_fit,
                          int64_t max_size_in_bytes) {
  // Below 4 bytes not even one pixel fits. The test also keeps a negative limit from turning huge
  // in the unsigned cast below.
  if (encoded_data.empty() || max_size_in_bytes < 4) {
    return SkBitmap();
  }
  std::optional<Bitmap> decoded = importer::internal::DecodeAnyFormat(
      encoded_data, kMaxDecodeDimension);
  if (!decoded) {
    return SkBitmap();
  }
  const uint64_t max_bytes = static_cast<uint64_t>(max_size_in_bytes);
  if (ByteSize(decoded->width, decoded->height) <= max_bytes) {
    return ToSkBitmap(*decoded);
  }
  if (!shrink_to_fit) {
    return SkBitmap();
  }
  // Bytes grow with the square of the side, hence the root: 1000 by 500 pixels take 2,000,000
  // bytes, so a limit of 100,000 gives a scale of about 0.2236 and 223 by 111 pixels, 99,012
  // bytes.
  const double scale =
      std::sqrt(static_cast<double>(max_bytes) /
                static_cast<double>(ByteSize(decoded->width, decoded->height)));
  int width = std::max(1, static_cast<int>(decoded->width * scale));
  int height = std::max(1, static_cast<int>(decoded->height * scale));
  // Rounding may leave it a little over.
  while (ByteSize(width, height) > max_bytes && (width > 1 || height > 1)) {
    // A thin image can start far over, since its short side is held at 1: 16384 by 1 with a limit
    // of 400 bytes starts at 1280 by 1 and steps down to 100 by 1.
    width = std::max(1, width - 1);
    height = std::max(1, height - 1);
  }
  return Shrink(*decoded, width, height);
}

// static
std::unique_ptr<ImageDecoderImpl> ImageDecoderImpl::Create(
    mojo::PendingReceiver<mojom::ImageDecoder> receiver) {
  return std::make_unique<ImageDecoderImpl>(std::move(receiver));
}

ImageDecoderImpl::ImageDecoderImpl(
    mojo::PendingReceiver<mojom::ImageDecoder> receiver)
    : receiver_(this, std::move(receiver)) {}

ImageDecoderImpl::~ImageDecoderImpl() = default;

void ImageDecoderImpl::DecodeImage(const std::vector<uint8_t>& encoded_data,
                                   mojom::ImageCodec codec,
                                   bool shrink_to_fit,
                                   int64_t max_size_in_bytes,
                                   mojo::PendingRemote<mojom::ImageDecoderClient>
                                       client) {
  // The remote is local, so the client's pipe closes after this one answer.
  mojo::Remote<mojom::ImageDecoderClient> remote(std::move(client));
  remote->OnImageDecoded(
      DecodeImageBytes(encoded_data, shrink_to_fit, max_size_in_bytes));
}

}  // namespace data_decoder
