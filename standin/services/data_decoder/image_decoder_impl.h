// The isolated image decoder's service, run in a utility process: untrusted
// image bytes (PNG, JPEG, GIF, WebP, BMP, ICO) in, a bitmap out.
//
//   services.Add(&data_decoder::ImageDecoderImpl::Create);
//
// Limits: an image wider or taller than kMaxDecodeDimension pixels fails
// before its pixels are decoded. One whose pixels take more than the
// caller's byte limit fails, or with shrink-to-fit comes back scaled down
// (area average, aspect kept) until it fits.
//
// Threading: the utility's main thread.

#ifndef STANDIN_SERVICES_DATA_DECODER_IMAGE_DECODER_IMPL_H_
#define STANDIN_SERVICES_DATA_DECODER_IMAGE_DECODER_IMPL_H_

#include <stdint.h>

#include <memory>
#include <vector>

#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "services/data_decoder/public/mojom/image_decoder.mojom.h"
#include "third_party/skia/include/core/SkBitmap.h"

namespace data_decoder {

inline constexpr int kMaxDecodeDimension = 16384;

// The decode itself, for the service and its tests: empty on failure.
SkBitmap DecodeImageBytes(const std::vector<uint8_t>& encoded_data,
                          bool shrink_to_fit,
                          int64_t max_size_in_bytes);

class ImageDecoderImpl : public mojom::ImageDecoder {
 public:
  static std::unique_ptr<ImageDecoderImpl> Create(
      mojo::PendingReceiver<mojom::ImageDecoder> receiver);

  explicit ImageDecoderImpl(mojo::PendingReceiver<mojom::ImageDecoder> receiver);
  ImageDecoderImpl(const ImageDecoderImpl&) = delete;
  ImageDecoderImpl& operator=(const ImageDecoderImpl&) = delete;
  ~ImageDecoderImpl() override;

  // mojom::ImageDecoder:
  void DecodeImage(const std::vector<uint8_t>& encoded_data,
                   mojom::ImageCodec codec,
                   bool shrink_to_fit,
                   int64_t max_size_in_bytes,
                   mojo::PendingRemote<mojom::ImageDecoderClient> client)
      override;

 private:
  mojo::Receiver<mojom::ImageDecoder> receiver_;
};

}  // namespace data_decoder

#endif  // STANDIN_SERVICES_DATA_DECODER_IMAGE_DECODER_IMPL_H_
