/*
 * Carries the image decoder's two calls as messages, one for the request and one for the answer. A
 * Proxy_ writes its arguments at fixed offsets into a parameter block and hands the message to its
 * sender. The matching Stub_::Accept checks the name, the block and the fields, and only then
 * calls the implementation; it returns false without a call when a check fails. Both sides share
 * the constants below, so writer and reader must change together.
 */
#include "services/data_decoder/public/mojom/image_decoder.mojom.h"

#include <string.h>

#include <utility>

#include "mojo/public/cpp/bindings/lib/serialization.h"

namespace data_decoder::mojom {

namespace {

using mojo::Message;
using mojo::internal::MessageBuilder;
using mojo::internal::ValidationContext;

// Offsets count from the start of the parameter block. The proxies therefore add `params`, while
// the stubs, which claim the block at 0, use them as they stand.
constexpr uint32_t kDecodeSize = 40;
constexpr size_t kDataOffset = 8;
constexpr size_t kMaxSizeOffset = 16;
constexpr size_t kCodecOffset = 24;
constexpr size_t kShrinkOffset = 28;
constexpr uint8_t kShrinkBit = 1 << 0;
constexpr size_t kClientOffset = 32;
constexpr uint32_t kDecodedSize = 24;
constexpr size_t kWidthOffset = 8;
constexpr size_t kHeightOffset = 12;
constexpr size_t kPixelsOffset = 16;

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "pixels are copied as little-endian words");

}  // namespace

void ImageDecoderClient::Proxy_::OnImageDecoded(const SkBitmap& decoded_image) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kDecodedSize);
  // An empty bitmap gives no bytes, so the size fields are left unwritten and the message stands
  // for a failed decode. Otherwise the pixels must be 32-bit with no padding between rows, because
  // the receiver accepts exactly width x height x 4 bytes.
  std::vector<uint8_t> pixels(decoded_image.computeByteSize());
  if (!pixels.empty()) {
    builder.WriteUint32(params + kWidthOffset,
                        static_cast<uint32_t>(decoded_image.width()));
    builder.WriteUint32(params + kHeightOffset,
                        static_cast<uint32_t>(decoded_image.height()));
    memcpy(pixels.data(), decoded_image.getAddr32(0, 0), pixels.size());
  }
  mojo::internal::WriteBytes(&builder, params + kPixelsOffset, pixels);
  mojo::internal::SendMessage(sender_, kOnImageDecodedName, std::move(builder));
}

// static
bool ImageDecoderClient::Stub_::Accept(ImageDecoderClient* impl,
                                       Message* message) {
  if (message->name() != kOnImageDecodedName) {
    return false;
  }
  ValidationContext context(message);
  uint32_t size = 0;
  std::vector<uint8_t> pixels;
  if (!context.ClaimStruct(0, kDecodedSize, &size) ||
      !mojo::internal::ReadBytes(&context, kPixelsOffset, &pixels)) {
    return false;
  }
  const int32_t width = static_cast<int32_t>(context.ReadUint32(kWidthOffset));
  const int32_t height = static_cast<int32_t>(context.ReadUint32(kHeightOffset));
  // Negative sizes are refused before the product is taken as unsigned. The 64-bit product cannot
  // wrap, even for two sizes of 2^31 - 1. A 3 x 2 image must bring 24 bytes.
  if (width < 0 || height < 0 ||
      pixels.size() != static_cast<uint64_t>(width) * height * 4) {
    return false;
  }
  SkBitmap bitmap;
  // Bytes left after the size check mean that both sides are positive. Without bytes the bitmap
  // stays empty, even if one of the two sizes was not zero.
  if (!pixels.empty()) {
    bitmap.allocN32Pixels(width, height);
    memcpy(bitmap.getAddr32(0, 0), pixels.data(), pixels.size());
  }
  impl->OnImageDecoded(bitmap);
  return true;
}

void ImageDecoder::Proxy_::DecodeImage(
    const std::vector<uint8_t>& encoded_data,
    ImageCodec codec,
    bool shrink_to_fit,
    int64_t max_size_in_bytes,
    mojo::PendingRemote<ImageDecoderClient> client) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kDecodeSize);
  // The cast keeps the bit pattern, so a negative limit reaches the other side unchanged.
  builder.WriteUint64(params + kMaxSizeOffset,
                      static_cast<uint64_t>(max_size_in_bytes));
  builder.WriteUint32(params + kCodecOffset, static_cast<uint32_t>(codec));
  builder.data()[params + kShrinkOffset] = shrink_to_fit ? kShrinkBit : 0;
  builder.AddHandle(params + kClientOffset, client.PassEndpoint());
  mojo::internal::WriteBytes(&builder, params + kDataOffset, encoded_data);
  mojo::internal::SendMessage(sender_, kDecodeImageName, std::move(builder));
}

// static
bool ImageDecoder::Stub_::Accept(ImageDecoder* impl, Message* message) {
  if (message->name() != kDecodeImageName) {
    return false;
  }
  ValidationContext context(message);
  uint32_t size = 0;
  mojo::internal::PipeEndpoint client;
  std::vector<uint8_t> data;
  // The block is claimed before any field in it is read. Only kDefault passes the codec check,
  // which is why the call below can name that constant; a new codec needs both places changed.
  if (!context.ClaimStruct(0, kDecodeSize, &size) ||
      !mojo::internal::ReadRequiredHandle(&context, kClientOffset, &client) ||
      !mojo::internal::ReadBytes(&context, kDataOffset, &data) ||
      context.ReadUint32(kCodecOffset) !=
          static_cast<uint32_t>(ImageCodec::kDefault)) {
    return false;
  }
  impl->DecodeImage(
      data, ImageCodec::kDefault,
      (context.ReadByte(kShrinkOffset) & kShrinkBit) != 0,
      static_cast<int64_t>(context.ReadUint64(kMaxSizeOffset)),
      mojo::PendingRemote<ImageDecoderClient>(std::move(client)));
  return true;
}

}  // namespace data_decoder::mojom
