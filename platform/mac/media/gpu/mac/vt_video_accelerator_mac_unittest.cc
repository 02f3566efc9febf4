/*
 * Runs the VideoToolbox accelerators under chosen system versions on either side of the 11.0 and
 * 11.3 bounds. The tests compare what the accelerators offer with the VideoToolbox calls and
 * session properties recorded on the way, so a key used below its bound shows up even when the
 * result looks right.
 */
#include <gtest/gtest.h>

#include "mac/os_version.h"
#include "mac/test/scoped_os_version.h"
#include "mac/video_toolbox/video_toolbox.h"
#include "platform/mac/media/gpu/mac/vt_video_decode_accelerator_mac.h"
#include "platform/mac/media/gpu/mac/vt_video_encode_accelerator_mac.h"

namespace media {
namespace {

// Looking for profile 0 is enough, because the decode accelerator adds profiles 0 and 2 together.
bool HasVp9(const std::vector<VideoCodecProfile>& profiles) {
  return std::find(profiles.begin(), profiles.end(), VP9PROFILE_PROFILE0) !=
         profiles.end();
}

class VTVideoAcceleratorTest : public testing::Test {
 protected:
  // Support answers set by one test must not reach the next.
  void TearDown() override { mac::ResetVideoToolboxForTesting(); }
};

// The 11.0 row fixes the order of calls: the hardware alone cannot decode VP9, yet it is offered,
// which works only if the supplemental decoder is registered before support is queried.
TEST_F(VTVideoAcceleratorTest, Vp9SupplementalDecoderFrom11) {
  struct {
    const char* version;
    bool hardware_alone;
    bool registered;
    bool offered;
  } cases[] = {
      {"10.15.7", false, false, false}, {"10.15.7", true, false, true},
      {"11.0", false, true, true},      {"13.0", true, true, true},
  };
  for (const auto& c : cases) {
    // Setting a version also drops the decoder's stored answer; without that, the second row would
    // still see the first row's false.
    mac::test::ScopedOSVersion os(c.version);
    mac::ResetVideoToolboxForTesting();
    mac::SetVideoDecodeSupportForTesting(kCMVideoCodecType_VP9,
                                         c.hardware_alone, true);
    EXPECT_EQ(HasVp9(VTVideoDecodeAccelerator::GetSupportedProfiles()),
              c.offered)
        << c.version;
    // The answer is taken once per process.
    EXPECT_EQ(HasVp9(VTVideoDecodeAccelerator::GetSupportedProfiles()),
              c.offered);
    EXPECT_EQ(
        mac::CountRecordedCalls("VTRegisterSupplementalVideoDecoderIfAvailable"),
        c.registered ? 1u : 0u)
        << c.version;
    // Two profile queries above, one hardware query: the second was served from the stored answer.
    EXPECT_EQ(mac::CountRecordedCalls("VTIsHardwareDecodeSupported"), 1u);
  }
}

TEST_F(VTVideoAcceleratorTest, EncodeProfilesAndTemporalLayers) {
  using Accelerator = VTVideoEncodeAccelerator;
  for (const char* version : {"11.2", "11.3"}) {
    mac::test::ScopedOSVersion os(version);
    bool newer = std::string_view(version) == "11.3";
    for (const SupportedEncodeProfile& p :
         Accelerator::GetSupportedProfiles()) {
      // HEVC is the one entry that is not H.264 and acts as the control. On 11.3 an H.264 entry
      // has modes 1 | 2 | 4 = 7 and HEVC 1 | 2 = 3; on 11.2 all have 3.
      bool h264 = p.profile != HEVCPROFILE_MAIN;
      EXPECT_EQ(p.rate_control_modes,
                kConstantMode | kVariableMode |
                    (newer && h264 ? kExternalMode : 0u))
          << version;
      EXPECT_EQ(p.scalability_modes.size(), newer && h264 ? 1u : 0u)
          << version;
    }
    Accelerator encoder;
    bool ok = encoder.Initialize({.num_temporal_layers = 2});
    EXPECT_EQ(ok, newer) << version;
    EXPECT_EQ(encoder.error_message(), newer ? "" : kSvcNotSupportedMessage);
    // On 11.3 the single property is the base layer fraction. The HDR insertion mode would make it
    // two, so this count also relies on that key not being listed as supported here.
    EXPECT_EQ(mac::CountRecordedCalls("VTSessionSetProperty"),
              newer ? 1u : 0u);
    // Other codecs and software sessions never get two layers.
    EXPECT_FALSE(Accelerator().Initialize(
        {.profile = HEVCPROFILE_MAIN, .num_temporal_layers = 2}));
    EXPECT_FALSE(Accelerator().Initialize(
        {.hardware = Accelerator::HardwareRequest::kSoftware,
         .num_temporal_layers = 2}));
  }
}

TEST_F(VTVideoAcceleratorTest, LowLatencyAndFrameQuantiser) {
  using Accelerator = VTVideoEncodeAccelerator;
  for (const char* version : {"11.2", "11.3"}) {
    mac::test::ScopedOSVersion os(version);
    bool newer = std::string_view(version) == "11.3";
    Accelerator encoder;
    // Must succeed on both versions: below 11.3 these two options are dropped silently, whereas a
    // two-layer request fails.
    ASSERT_TRUE(encoder.Initialize(
        {.low_latency = true, .external_rate_control = true}));
    EXPECT_EQ(encoder.session()->specification.contains(
                  "EnableLowLatencyRateControl"),
              newer)
        << version;
    encoder.EncodeWithPixelBuffer(23);
    EXPECT_EQ(encoder.frame_qps(), newer ? std::vector<int>{23}
                                         : std::vector<int>{})
        << version;
    // Checks that the quantiser reached the frame options as well as the encoder's own list.
    EXPECT_EQ(mac::RecordedCalls().back(),
              newer ? "VTCompressionSessionEncodeFrame(BaseFrameQP=23)"
                    : "VTCompressionSessionEncodeFrame()");
  }
}

TEST_F(VTVideoAcceleratorTest, HdrMetadataInsertionFrom11) {
  // The insertion mode is set only when the session lists it, so it is declared here for both
  // versions. Its absence on 10.15.7 is then due to the version alone.
  mac::SetSupportedSessionPropertiesForTesting(
      {"HDRMetadataInsertionMode", "MasteringDisplayColorVolume",
       "ContentLightLevelInfo"});
  for (const char* version : {"10.15.7", "11.0"}) {
    mac::test::ScopedOSVersion os(version);
    bool newer = std::string_view(version) == "11.0";
    VTVideoEncodeAccelerator encoder;
    ASSERT_TRUE(encoder.Initialize({.has_hdr_metadata = true}));
    const VTDictionary& set = encoder.session()->properties;
    EXPECT_EQ(set.contains("HDRMetadataInsertionMode"), newer) << version;
    if (newer) {
      EXPECT_EQ(set.at("HDRMetadataInsertionMode"), "Auto");
    }
    EXPECT_TRUE(set.contains("MasteringDisplayColorVolume")) << version;
    EXPECT_TRUE(set.contains("ContentLightLevelInfo")) << version;
  }
}

}  // namespace
}  // namespace media
