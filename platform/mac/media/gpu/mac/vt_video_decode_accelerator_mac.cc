#include "platform/mac/media/gpu/mac/vt_video_decode_accelerator_mac.h"

#include <mutex>

#include "mac/os_version.h"
#include "mac/video_toolbox/video_toolbox.h"
#include "platform/mac/base/mac/mac_util.h"

namespace media {
namespace {

// The platform keeps the hardware answer in a once-only static; a test that
// sets another system version starts from a fresh one.
struct Vp9Answer {
  std::once_flag once;
  bool supported = false;
};

Vp9Answer*& GetVp9Answer() {
  static Vp9Answer* answer = new Vp9Answer;
  return answer;
}

void ForgetVp9Answer() {
  delete GetVp9Answer();
  GetVp9Answer() = new Vp9Answer;
}

bool IsVp9HardwareDecodeSupported() {
  Vp9Answer* answer = GetVp9Answer();
  std::call_once(answer->once, [answer] {
    ::mac::internal::AddVersionCacheResetHook(&ForgetVp9Answer);
    if (IsPlatformVersionAtLeast(kPlatformMacOS, 11, 0, 0)) {
      VTRegisterSupplementalVideoDecoderIfAvailable(kCMVideoCodecType_VP9);
    }
    answer->supported = VTIsHardwareDecodeSupported(kCMVideoCodecType_VP9);
  });
  return answer->supported;
}

}  // namespace

// static
std::vector<VideoCodecProfile> VTVideoDecodeAccelerator::GetSupportedProfiles() {
  std::vector<VideoCodecProfile> profiles = {
      H264PROFILE_BASELINE, H264PROFILE_MAIN, H264PROFILE_HIGH};
  if (IsVp9HardwareDecodeSupported()) {
    profiles.push_back(VP9PROFILE_PROFILE0);
    profiles.push_back(VP9PROFILE_PROFILE2);
  }
  return profiles;
}

}  // namespace media
