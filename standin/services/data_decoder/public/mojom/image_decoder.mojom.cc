#include "services/data_decoder/public/mojom/image_decoder.mojom.h"

#include <string.h>

#include <utility>

#include "base/functional/bind.h"
#include "mojo/public/cpp/bindings/lib/serialization.h"

namespace data_decoder::mojom {

namespace {

using mojo::Message;
using mojo::internal::MessageBuilder;
using mojo::internal::ValidationContext;

constexpr uint32_t kParamsSize = 32;
constexpr size_t kDataOffset = 8;
constexpr size_t kMaxSizeOffset = 16;
constexpr size_t kCodecOffset = 24;
constexpr size_t kShrinkOffset = 28;
constexpr uint8_t kShrinkBit = 1 << 0;
constexpr uint32_t kReplySize = 24;
constexpr size_t kWidthOffset = 8;
constexpr size_t kHeightOffset = 12;
constexpr size_t kPixelsOffset = 16;

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "pixels are copied as little-endian words");

// The reply's bitmap; a reply that does not validate closes the pipe.
class ReplyReader : public mojo::MessageReceiver {
 public:
  explicit ReplyReader(ImageDecoder::DecodeImageCallback callback)
      : callback_(std::move(callback)) {}
  bool Accept(Message* message) override {
    if (message->name() != ImageDecoder::kDecodeImageName) {
      return false;
    }
    ValidationContext context(message->payload());
    uint32_t size = 0;
    std::vector<uint8_t> pixels;
    if (!context.ClaimStruct(0, kReplySize, &size) ||
        !mojo::internal::ReadBytes(&context, kPixelsOffset, &pixels)) {
      return false;
    }
    const int32_t width = static_cast<int32_t>(context.ReadUint32(kWidthOffset));
    const int32_t height =
        static_cast<int32_t>(context.ReadUint32(kHeightOffset));
    if (width < 0 || height < 0 ||
        pixels.size() != static_cast<uint64_t>(width) * height * 4) {
      return false;
    }
    SkBitmap bitmap;
    if (!pixels.empty()) {
      bitmap.allocN32Pixels(width, height);
      memcpy(bitmap.getAddr32(0, 0), pixels.data(), pixels.size());
    }
    std::move(callback_).Run(bitmap);
    return true;
  }

 private:
  ImageDecoder::DecodeImageCallback callback_;
};

}  // namespace

void ImageDecoder::Proxy_::DecodeImage(const std::vector<uint8_t>& encoded_data,
                                       ImageCodec codec,
                                       bool shrink_to_fit,
                                       int64_t max_size_in_bytes,
                                       DecodeImageCallback callback) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kParamsSize);
  builder.WriteUint64(params + kMaxSizeOffset,
                      static_cast<uint64_t>(max_size_in_bytes));
  builder.WriteUint32(params + kCodecOffset, static_cast<uint32_t>(codec));
  builder.data()[params + kShrinkOffset] = shrink_to_fit ? kShrinkBit : 0;
  mojo::internal::WriteBytes(&builder, params + kDataOffset, encoded_data);
  Message message(kDecodeImageName, builder.Take());
  (void)sender_->AcceptWithResponder(
      &message, std::make_unique<ReplyReader>(std::move(callback)));
}

// static
bool ImageDecoder::Stub_::Accept(ImageDecoder* impl, Message* message) {
  return false;
}

// static
bool ImageDecoder::Stub_::AcceptWithResponder(
    ImageDecoder* impl,
    Message* message,
    std::unique_ptr<mojo::MessageReceiver> responder) {
  if (message->name() != kDecodeImageName) {
    return false;
  }
  ValidationContext context(message->payload());
  uint32_t size = 0;
  std::vector<uint8_t> data;
  if (!context.ClaimStruct(0, kParamsSize, &size) ||
      !mojo::internal::ReadBytes(&context, kDataOffset, &data)) {
    return false;
  }
  const uint32_t codec = context.ReadUint32(kCodecOffset);
  if (codec != static_cast<uint32_t>(ImageCodec::kDefault)) {
    return false;
  }
  const int64_t max_size =
      static_cast<int64_t>(context.ReadUint64(kMaxSizeOffset));
  const bool shrink = (context.ReadByte(kShrinkOffset) & kShrinkBit) != 0;
  impl->DecodeImage(
      data, ImageCodec::kDefault, shrink, max_size,
      base::BindOnce(
          [](std::unique_ptr<mojo::MessageReceiver> responder,
             const SkBitmap& bitmap) {
            MessageBuilder builder;
            const size_t params = builder.AllocateStruct(kReplySize);
            builder.WriteUint32(params + kWidthOffset,
                                static_cast<uint32_t>(bitmap.width()));
            builder.WriteUint32(params + kHeightOffset,
                                static_cast<uint32_t>(bitmap.height()));
            std::vector<uint8_t> pixels(bitmap.computeByteSize());
            if (!pixels.empty()) {
              memcpy(pixels.data(), bitmap.getAddr32(0, 0), pixels.size());
            }
            if (pixels.empty()) {
              // A failed decode: no size either.
              builder.WriteUint32(params + kWidthOffset, 0);
              builder.WriteUint32(params + kHeightOffset, 0);
            }
            mojo::internal::WriteBytes(&builder, params + kPixelsOffset,
                                       pixels);
            Message reply(kDecodeImageName, builder.Take());
            (void)responder->Accept(&reply);
          },
          std::move(responder)));
  return true;
}

}  // namespace data_decoder::mojom
