// The interface "data_decoder.mojom.ImageDecoder", over which the browser
// has an isolated utility process decode untrusted image bytes, as the
// interface compiler would emit it. One method, DecodeImage (name
// 0x2F0E7A51, with a reply):
//
//   params  {size 32}  8 encoded data (uint8 array); 16 max size in bytes
//                      (int64); 24 codec (int32); 28 bit 0 shrink to fit
//   reply   {size 24}  8 width, 12 height (int32); 16 pixels (uint8 array,
//                      4 bytes a pixel: 0xAARRGGBB little-endian)
//
// An empty reply (0 x 0, no pixels) is a failed decode. A reply whose pixels
// are not width x height x 4 bytes, another name or a block that does not
// validate closes the pipe.
//
// Threading: as the mojo bindings.

#ifndef STANDIN_SERVICES_DATA_DECODER_PUBLIC_MOJOM_IMAGE_DECODER_MOJOM_H_
#define STANDIN_SERVICES_DATA_DECODER_PUBLIC_MOJOM_IMAGE_DECODER_MOJOM_H_

#include <stdint.h>

#include <memory>
#include <vector>

#include "base/functional/callback.h"
#include "mojo/public/cpp/bindings/message.h"
#include "third_party/skia/include/core/SkBitmap.h"

namespace data_decoder::mojom {

enum class ImageCodec : int32_t {
  // Any format the decoder knows, by its signature.
  kDefault = 0,
};

class ImageDecoder {
 public:
  static constexpr char Name_[] = "data_decoder.mojom.ImageDecoder";
  static constexpr uint32_t kDecodeImageName = 0x2F0E7A51;
  class Proxy_;
  class Stub_;

  // An empty bitmap when the bytes do not decode.
  using DecodeImageCallback =
      base::OnceCallback<void(const SkBitmap& decoded_image)>;

  virtual ~ImageDecoder() = default;
  // With `shrink_to_fit`, an image whose pixels take more than
  // `max_size_in_bytes` comes back scaled down to fit; without, it fails.
  virtual void DecodeImage(const std::vector<uint8_t>& encoded_data,
                           ImageCodec codec,
                           bool shrink_to_fit,
                           int64_t max_size_in_bytes,
                           DecodeImageCallback callback) = 0;
};

class ImageDecoder::Proxy_ : public ImageDecoder {
 public:
  // `sender` outlives the proxy.
  explicit Proxy_(mojo::MessageReceiverWithResponder* sender)
      : sender_(sender) {}
  void DecodeImage(const std::vector<uint8_t>& encoded_data,
                   ImageCodec codec,
                   bool shrink_to_fit,
                   int64_t max_size_in_bytes,
                   DecodeImageCallback callback) override;

 private:
  mojo::MessageReceiverWithResponder* const sender_;
};

class ImageDecoder::Stub_ {
 public:
  // Without a reply the method is refused.
  static bool Accept(ImageDecoder* impl, mojo::Message* message);
  // False for a message of another name or a malformed block.
  static bool AcceptWithResponder(
      ImageDecoder* impl,
      mojo::Message* message,
      std::unique_ptr<mojo::MessageReceiver> responder);
};

}  // namespace data_decoder::mojom

#endif  // STANDIN_SERVICES_DATA_DECODER_PUBLIC_MOJOM_IMAGE_DECODER_MOJOM_H_
