/*
 * Drives a VideoToolbox compression session. Initialize() stores the configuration, creates the
 * session from a specification derived from it, then sets layer and HDR properties;
 * EncodeWithPixelBuffer() adds options frame by frame and relies on that session and
 * configuration. Version bounds are tested where a key is used. An unavailable low-latency or
 * quantiser option is left out quietly, while unavailable temporal layers make initialization
 * fail.
 */
#include "platform/mac/media/gpu/mac/vt_video_encode_accelerator_mac.h"

#include "base/logging.h"
#include "platform/mac/base/mac/mac_util.h"

namespace media {
namespace {

bool IsAtLeast11_3() {
  return IsPlatformVersionAtLeast(kPlatformMacOS, 11, 3, 0);
}

bool IsH264Profile(VideoCodecProfile profile) {
  return profile == H264PROFILE_BASELINE || profile == H264PROFILE_MAIN ||
         profile == H264PROFILE_HIGH;
}

}  // namespace

VTVideoEncodeAccelerator::VTVideoEncodeAccelerator() = default;
VTVideoEncodeAccelerator::~VTVideoEncodeAccelerator() = default;

// static
std::vector<SupportedEncodeProfile>
VTVideoEncodeAccelerator::GetSupportedProfiles() {
  std::vector<SupportedEncodeProfile> profiles;
  // External rate control and temporal layers lean on keys of 11.3.
  bool newer = IsAtLeast11_3();
  for (VideoCodecProfile profile :
       {H264PROFILE_BASELINE, H264PROFILE_MAIN, H264PROFILE_HIGH}) {
    SupportedEncodeProfile entry{profile, kConstantMode | kVariableMode, {}};
    // What is offered here has to match the guards further down: below 11.3 a two-layer request is
    // refused and a frame's quantiser is ignored.
    if (newer) {
      entry.rate_control_modes |= kExternalMode;
      entry.scalability_modes.push_back(SVCScalabilityMode::kL1T2);
    }
    profiles.push_back(entry);
  }
  profiles.push_back({HEVCPROFILE_MAIN, kConstantMode | kVariableMode, {}});
  return profiles;
}

bool VTVideoEncodeAccelerator::IsH264() const {
  return IsH264Profile(config_.profile);
}

VTDictionary VTVideoEncodeAccelerator::CreateEncoderSpecification() const {
  VTDictionary specification;
  if (config_.hardware == HardwareRequest::kRequired) {
    specification
        [kVTVideoEncoderSpecification_RequireHardwareAcceleratedVideoEncoder
             .get()] = "1";
  }
  // Low latency is a wish, not a demand: if one condition fails, the key is left out and the
  // session is created without it.
  if (IsH264() && config_.low_latency &&
      config_.hardware != HardwareRequest::kSoftware && IsAtLeast11_3()) {
    specification[kVTVideoEncoderSpecification_EnableLowLatencyRateControl
                      .get()] = "1";
  }
  return specification;
}

bool VTVideoEncodeAccelerator::Initialize(const Config& config) {
  // Stored first, because the steps below read config_ instead of taking arguments. Clearing the
  // quantisers and the message keeps a second call from showing the first one's results.
  config_ = config;
  frame_qps_.clear();
  error_message_.clear();
  session_ = VTCompressionSessionCreate(CreateEncoderSpecification());
  if (!ConfigureCompressionSession()) {
    session_.reset();
    return false;
  }
  ConfigureHdrMetadata();
  return true;
}

bool VTVideoEncodeAccelerator::ConfigureCompressionSession() {
  if (config_.num_temporal_layers == 2) {
    bool hardware_session = config_.hardware != HardwareRequest::kSoftware;
    if (!IsH264() || !hardware_session || !IsAtLeast11_3()) {
      error_message_ = kSvcNotSupportedMessage;
      LOG(ERROR) << error_message_;
      return false;
    }
    // Half of the frames go to the base layer: at 30 frames a second, 15 can be decoded without
    // the other 15.
    VTSessionSetProperty(
        session_, kVTCompressionPropertyKey_BaseLayerFrameRateFraction.get(),
        "0.5");
    // The platform's further layer settings follow here.
  }
  return true;
}

void VTVideoEncodeAccelerator::ConfigureHdrMetadata() {
  // The key is read only inside the version test, and set only if this session lists it as
  // supported. This step does not depend on has_hdr_metadata.
  if (IsPlatformVersionAtLeast(kPlatformMacOS, 11, 0, 0)) {
    std::string key = kVTCompressionPropertyKey_HDRMetadataInsertionMode.get();
    if (VTSessionCopySupportedPropertyDictionary(session_).contains(key)) {
      VTSessionSetProperty(session_, key,
                           kVTHDRMetadataInsertionMode_Auto.get());
    }
  }
  if (config_.has_hdr_metadata) {
    VTSessionSetProperty(
        session_, kVTCompressionPropertyKey_MasteringDisplayColorVolume.get(),
        "present");
    VTSessionSetProperty(session_,
                         kVTCompressionPropertyKey_ContentLightLevelInfo.get(),
                         "present");
  }
}

void VTVideoEncodeAccelerator::EncodeWithPixelBuffer(std::optional<int> qp) {
  VTDictionary frame_options;
  // With external rate control, H.264 and 11.3, a quantiser of 23 becomes the option "23" and is
  // appended to frame_qps_. Otherwise the frame is still encoded but nothing is appended, so the
  // list can be shorter than the number of frames and its indexes need not be frame numbers.
  if (IsH264() && config_.external_rate_control && qp && IsAtLeast11_3()) {
    frame_options[kVTEncodeFrameOptionKey_BaseFrameQP.get()] =
        std::to_string(*qp);
    frame_qps_.push_back(*qp);
  }
  VTCompressionSessionEncodeFrame(session_, frame_options);
}

}  // namespace media
