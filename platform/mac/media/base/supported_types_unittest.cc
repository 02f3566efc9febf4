// The five readers of "TessalSoftwareVp9Av1", with the feature off (the
// default) and on.

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "media/base/media_client.h"
#include "platform/mac/content/renderer/media/render_media_client.h"
#include "platform/mac/media/base/media_switches.h"
#include "platform/mac/media/base/supported_types.h"
#include "platform/mac/third_party/blink/renderer/core/html/media/html_media_element.h"
#include "platform/mac/third_party/blink/renderer/modules/media_capabilities/media_capabilities.h"

namespace media {
namespace {

// Counts the questions that reach the process's media client.
class CountingMediaClient : public MediaClient {
 public:
  // Says yes to every type, so a refusal seen while this client is set must come from the gate in
  // front of it.
  bool IsDecoderSupportedVideoType(const VideoType& type) override {
    ++asked;
    return true;
  }
  int asked = 0;
};

// Runs each test once per feature state; expectations are written in terms of enabled() instead of
// being duplicated.
class SoftwareVp9Av1Test : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    features_.InitWithFeatureState(kTessalSoftwareVp9Av1, GetParam());
  }
  bool enabled() const { return GetParam(); }

  // Keeps the override in force for the life of the fixture and undoes it on destruction, so one
  // state does not leak into the next test.
  base::test::ScopedFeatureList features_;
};

// The two answer columns differ only in rows that name a well-formed VP9 or AV1 string. The "vp8,
// vp9" row shows that one withheld codec refuses the whole type, although VP8 alone is fine. Rows
// with equal columns guard the opposite: the feature must neither disturb other codecs nor make a
// malformed string acceptable.
TEST_P(SoftwareVp9Av1Test, CanPlayType) {
  struct {
    const char* type;
    const char* withheld;  // answer with the feature off
    const char* offered;   // answer with it on
  } cases[] = {
      {"video/webm; codecs=\"vp9\"", "", "probably"},
      {"video/webm; codecs=\"vp09.00.10.08\"", "", "probably"},
      {"video/mp4; codecs=\"av01.0.04M.08\"", "", "probably"},
      {"video/webm; codecs=\"vp8, vp9\"", "", "probably"},
      {"video/webm; codecs=\"vp8\"", "probably", "probably"},
      {"video/mp4; codecs=\"avc1.42E01E\"", "probably", "probably"},
      {"video/mp4; codecs=\"avc1.42E01E, mp4a.40.2\"", "probably", "probably"},
      {"video/mp4; codecs=\"avc1\"", "maybe", "maybe"},
      {"audio/webm; codecs=\"opus\"", "probably", "probably"},
      {"video/webm", "maybe", "maybe"},
      {"VIDEO/WEBM; CODECS=vp8", "probably", "probably"},
      {"video/webm; codecs=\"vp09.04.10.08\"", "", ""},  // no profile 4
      {"video/webm; codecs=\"av01.0.04X.08\"", "", ""},
      {"video/webm; codecs=\"avc1.42E01E\"", "", ""},  // not in WebM
      {"video/x-unknown; codecs=\"vp8\"", "", ""},
      {"", "", ""},
      {";;;codecs=", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(blink::HTMLMediaElement::canPlayType(c.type),
              enabled() ? c.offered : c.withheld)
        << c.type;
  }
}

// Puts the same three types to the client path, the default check and the render client. VP9 and
// AV1 must follow the feature in each of them, while H.264 passes in both states.
TEST_P(SoftwareVp9Av1Test, DecoderSupportChecksAndTheClient) {
  const VideoType vp9{VideoCodec::kVP9, VP9PROFILE_PROFILE0, 10, {}};
  const VideoType av1{VideoCodec::kAV1, AV1PROFILE_PROFILE_MAIN, 4, {}};
  const VideoType h264{VideoCodec::kH264, H264PROFILE_BASELINE, 30, {}};
  CountingMediaClient client;
  SetMediaClient(&client);
  EXPECT_EQ(IsDecoderSupportedVideoType(vp9), enabled());
  EXPECT_EQ(IsDecoderSupportedVideoType(av1), enabled());
  // Read before the H.264 question below, which reaches the client in either state and would turn
  // 2 into 3 and 0 into 1.
  EXPECT_EQ(client.asked, enabled() ? 2 : 0) << "the client is asked only "
                                                "when the feature is on";
  EXPECT_TRUE(IsDecoderSupportedVideoType(h264));
  // The client is a local object, so the process-wide pointer must be cleared before the test
  // ends.
  SetMediaClient(nullptr);

  EXPECT_EQ(IsDefaultDecoderSupportedVideoType(vp9), enabled());
  EXPECT_EQ(IsDefaultDecoderSupportedVideoType(av1), enabled());
  EXPECT_TRUE(IsDefaultDecoderSupportedVideoType(h264));

  content::RenderMediaClient render_client;
  EXPECT_EQ(render_client.IsDecoderSupportedVideoType(vp9), enabled());
  EXPECT_EQ(render_client.IsDecoderSupportedVideoType(av1), enabled());
  EXPECT_TRUE(render_client.IsDecoderSupportedVideoType(h264));
  // Three questions count as three in both states, unlike the counter above, which misses those
  // the gate refuses.
  EXPECT_EQ(render_client.queries(), 3);
}

// A gated row depends on the feature, and its last column is the answer with the feature on. With
// it off, the VP9 row gives true && (false || false), so false; the VP8 row gives true && (false
// || true), so true.
TEST_P(SoftwareVp9Av1Test, MediaCapabilities) {
  struct {
    const char* type;
    bool gated;
    bool supported;
  } cases[] = {
      {"video/webm; codecs=\"vp09.00.10.08\"", true, true},
      {"video/mp4; codecs=\"av01.0.04M.08\"", true, true},
      {"video/mp4; codecs=\"avc1.42E01E\"", false, true},
      {"video/webm; codecs=\"vp8\"", false, true},
      {"video/webm; codecs=\"vp8, vp9\"", false, false},  // one codec only
      {"video/webm", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(blink::MediaCapabilities::decodingInfo({c.type}).supported,
              c.supported && (enabled() || !c.gated))
        << c.type;
  }
}

INSTANTIATE_TEST_SUITE_P(FeatureOffAndOn,
                         SoftwareVp9Av1Test,
                         testing::Bool());

}  // namespace
}  // namespace media
