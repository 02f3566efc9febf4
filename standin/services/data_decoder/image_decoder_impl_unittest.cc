/*
 * Checks the decoder at two levels: DecodeImageBytes called directly for formats, bad input and
 * the byte limit, then DecodeImageIsolated end to end through mojo pipes. For the latter, a
 * launcher set by the test puts ImageDecoderImpl in this process in place of a real utility, and a
 * flag makes it refuse to start.
 */
#include "services/data_decoder/image_decoder_impl.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/functional/bind.h"
#include "base/test/task_environment.h"
#include "chrome/utility/importer/test/test_images.h"
#include "content/public/browser/service_process_host.h"
#include "services/data_decoder/public/cpp/decode_image.h"

namespace data_decoder {
namespace {

using importer::test::MakeGif;
using importer::test::MakeJpeg;
using importer::test::MakePng;

TEST(ImageDecoderTest, DecodesEveryFormatToPixels) {
  const std::vector<uint8_t> kImages[] = {
      MakePng(3, 2, {255, 0, 0}), MakeGif(3, 2, {255, 0, 0}),
      MakeJpeg(3, 2, {255, 0, 0})};
  for (const std::vector<uint8_t>& bytes : kImages) {
    SkBitmap bitmap = DecodeImageBytes(bytes, false, 1 << 20);
    ASSERT_EQ(3, bitmap.width());
    ASSERT_EQ(2, bitmap.height());
    // The last pixel of the last row, so a decode that stopped early would show.
    const uint32_t pixel = *bitmap.getAddr32(2, 1);
    EXPECT_EQ(0xFFu, pixel >> 24);
    EXPECT_GT((pixel >> 16) & 0xFF, 0xF0u);  // red, within JPEG's loss
    EXPECT_LT(pixel & 0xFF, 0x10u);
  }
}

TEST(ImageDecoderTest, GarbageAndEmptyGiveAnEmptyBitmap) {
  // The last entry gives its length because a string built from the bare literal would stop at the
  // zero byte.
  const std::string kBad[] = {"", "not an image", "\x89PNG\r\n\x1a\nbroken",
                              std::string("\xff\xd8\xff\x00", 4)};
  for (const std::string& bad : kBad) {
    EXPECT_TRUE(DecodeImageBytes(std::vector<uint8_t>(bad.begin(), bad.end()),
                                 true, 1 << 20)
                    .drawsNothing())
        << bad;
  }
}

TEST(ImageDecoderTest, LargeImagesShrinkToFitOrFail) {
  const std::vector<uint8_t> png = MakePng(1000, 500, {0, 128, 255});
  constexpr int64_t kLimit = 100000;  // 25,000 pixels
  EXPECT_TRUE(DecodeImageBytes(png, false, kLimit).drawsNothing());
  SkBitmap bitmap = DecodeImageBytes(png, true, kLimit);
  ASSERT_FALSE(bitmap.drawsNothing());
  // The decoder arrives at 223 by 111 pixels, 99,012 bytes: under the limit, above nine tenths of
  // it, and with a ratio of about 2.009.
  EXPECT_LE(static_cast<int64_t>(bitmap.computeByteSize()), kLimit);
  EXPECT_GT(static_cast<int64_t>(bitmap.computeByteSize()), kLimit * 9 / 10);
  EXPECT_NEAR(2.0, static_cast<double>(bitmap.width()) / bitmap.height(), 0.05);
  // An area average of one colour is that colour.
  EXPECT_EQ(0xFF0080FFu, *bitmap.getAddr32(bitmap.width() / 2, 0));
}

TEST(ImageDecoderTest, IsolatedDecodeAnswersOnTheCallersSequence) {
  base::test::TaskEnvironment task_environment;
  // Keeps the decoders alive past the launcher's return; destroying one would close its pipe
  // before it answered.
  std::vector<std::unique_ptr<ImageDecoderImpl>> decoders;
  bool refuse = false;
  content::ServiceProcessHost::SetLauncher(base::BindRepeating(
      [](std::vector<std::unique_ptr<ImageDecoderImpl>>* decoders,
         bool* refuse, const std::string& name,
         mojo::internal::PipeEndpoint endpoint) {
        if (*refuse) {
          return false;
        }
        decoders->push_back(ImageDecoderImpl::Create(
            mojo::PendingReceiver<mojom::ImageDecoder>(std::move(endpoint))));
        return true;
      },
      &decoders, &refuse));
  auto decode = [&](std::vector<uint8_t> bytes) {
    // Unset until the callback runs, which tells no answer yet from an answer with an empty
    // bitmap.
    std::optional<SkBitmap> result;
    DecodeImageIsolated(std::move(bytes), mojom::ImageCodec::kDefault, true,
                        1 << 20, gfx::Size(),
                        base::BindOnce(
                            [](std::optional<SkBitmap>* result,
                               const SkBitmap& bitmap) { *result = bitmap; },
                            &result));
    EXPECT_FALSE(result);  // never synchronously
    // Delivers the pipe messages while result, which the callback points to, is still in scope.
    task_environment.RunUntilIdle();
    return result;
  };
  std::optional<SkBitmap> decoded = decode(MakePng(4, 4, {1, 2, 3}));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(4, decoded->width());
  decoded = decode({1, 2, 3});
  ASSERT_TRUE(decoded);
  EXPECT_TRUE(decoded->drawsNothing());
  // A utility that does not start is an empty bitmap too.
  refuse = true;
  // The same good image as in the first call, so the empty bitmap comes from the refused launch
  // and not from the bytes.
  decoded = decode(MakePng(4, 4, {1, 2, 3}));
  ASSERT_TRUE(decoded);
  EXPECT_TRUE(decoded->drawsNothing());
  // The launcher holds pointers to decoders and refuse, which end with this test.
  content::ServiceProcessHost::SetLauncher({});
}

}  // namespace
}  // namespace data_decoder
