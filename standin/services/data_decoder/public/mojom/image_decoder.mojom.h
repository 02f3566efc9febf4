// The interfaces "data_decoder.mojom.ImageDecoder", over which the browser
// has an isolated utility process decode untrusted image bytes, and
// "data_decoder.mojom.ImageDecoderClient", which hears the result, as the
// interface compiler would emit them. Each has one method:
//
//   ImageDecoder.DecodeImage (name 0x2F0E7A51)
//     {size 40}  8 encoded data (uint8 array); 16 max size in bytes (int64);
//                24 codec (int32); 28 bit 0 shrink to fit; 32 client
//                (handle of an ImageDecoderClient, required)
//   ImageDecoderClient.OnImageDecoded (name 0x5D4B1C03)
//     {size 24}  8 width, 12 height (int32); 16 pixels (uint8 array, 4
//                bytes a pixel: 0xAARRGGBB little-endian)
//
// An empty bitmap (0 x 0, no pixels) is a failed decode. Pixels that are not
// width x height x 4 bytes, an unknown codec, another name or a block that
// does not validate closes the pipe.
//
// Threading: as the mojo bindings.

#ifndef STANDIN_SERVICES_DATA_DECODER_PUBLIC_MOJOM_IMAGE_DECODER_MOJOM_H_
#define STANDIN_SERVICES_DATA_DECODER_PUBLIC_MOJOM_IMAGE_DECODER_MOJOM_H_

#include <stdint.h>

#include <vector>

#include "mojo/public/cpp/bindings/message.h"
#include "mojo/public/cpp/bindings/pending_remote.h"
#include "third_party/skia/include/core/SkBitmap.h"

namespace data_decoder::mojom {

enum class ImageCodec : int32_t {
  // Any format the decoder knows, by its signature.
  kDefault = 0,
};

class ImageDecoderClient {
 public:
  static constexpr char Name_[] = "data_decoder.mojom.ImageDecoderClient";
  static constexpr uint32_t kOnImageDecodedName = 0x5D4B1C03;
  class Proxy_;
  class Stub_;

  virtual ~ImageDecoderClient() = default;
  // An empty bitmap when the bytes did not decode.
  virtual void OnImageDecoded(const SkBitmap& decoded_image) = 0;
};

class ImageDecoder {
 public:
  static constexpr char Name_[] = "data_decoder.mojom.ImageDecoder";
  static constexpr uint32_t kDecodeImageName = 0x2F0E7A51;
  class Proxy_;
  class Stub_;

  virtual ~ImageDecoder() = default;
  // With `shrink_to_fit`, an image whose pixels take more than
  // `max_size_in_bytes` comes back scaled down to fit; without, it fails.
  virtual void DecodeImage(const std::vector<uint8_t>& encoded_data,
                           ImageCodec codec,
                           bool shrink_to_fit,
                           int64_t max_size_in_bytes,
                           mojo::PendingRemote<ImageDecoderClient> client) = 0;
};

class ImageDecoderClient::Proxy_ : public ImageDecoderClient {
 public:
  // `sender` outlives the proxy.
  explicit Proxy_(mojo::MessageReceiver* sender) : sender_(sender) {}
  void OnImageDecoded(const SkBitmap& decoded_image) override;

 private:
  mojo::MessageReceiver* const sender_;
};

class ImageDecoderClient::Stub_ {
 public:
  static bool Accept(ImageDecoderClient* impl, mojo::Message* message);
};

class ImageDecoder::Proxy_ : public ImageDecoder {
 public:
  // `sender` outlives the proxy.
  explicit Proxy_(mojo::MessageReceiver* sender) : sender_(sender) {}
  void DecodeImage(const std::vector<uint8_t>& encoded_data,
                   ImageCodec codec,
                   bool shrink_to_fit,
                   int64_t max_size_in_bytes,
                   mojo::PendingRemote<ImageDecoderClient> client) override;

 private:
  mojo::MessageReceiver* const sender_;
};

class ImageDecoder::Stub_ {
 public:
  static bool Accept(ImageDecoder* impl, mojo::Message* message);
};

}  // namespace data_decoder::mojom

#endif  // STANDIN_SERVICES_DATA_DECODER_PUBLIC_MOJOM_IMAGE_DECODER_MOJOM_H_
