// The VideoToolbox encode accelerator, as far as the system changes it:
// the H.264 uses of VideoToolbox keys from macOS 11.3 (low-latency rate
// control, per-frame quantiser, two temporal layers, external rate control
// and L1T2 in the profiles) and the HDR metadata insertion of 11.0 are
// guarded; below their bounds the accelerator offers or does less, and a
// two-layer request fails with the platform's message.
//
//   media::VTVideoEncodeAccelerator encoder;
//   if (!encoder.Initialize(config)) LOG(ERROR) << encoder.error_message();
//
// Threading: one encoder thread.

#ifndef PLATFORM_MAC_MEDIA_GPU_MAC_VT_VIDEO_ENCODE_ACCELERATOR_MAC_H_
#define PLATFORM_MAC_MEDIA_GPU_MAC_VT_VIDEO_ENCODE_ACCELERATOR_MAC_H_

#include <stdint.h>

#include <optional>
#include <string>
#include <vector>

#include "mac/video_toolbox/video_toolbox.h"
#include "media/base/video_codecs.h"

namespace media {

// Rate-control modes as bits.
enum RateControlMode : uint32_t {
  kConstantMode = 1,
  kVariableMode = 2,
  kExternalMode = 4,
};

enum class SVCScalabilityMode { kL1T2 };

struct SupportedEncodeProfile {
  VideoCodecProfile profile;
  uint32_t rate_control_modes;
  std::vector<SVCScalabilityMode> scalability_modes;
};

inline constexpr char kSvcNotSupportedMessage[] =
    "SVC encoding is not supported on this OS version or hardware, or SW "
    "encoding was selected";

class VTVideoEncodeAccelerator {
 public:
  enum class HardwareRequest { kRequired, kPreferred, kSoftware };

  struct Config {
    VideoCodecProfile profile = H264PROFILE_MAIN;
    HardwareRequest hardware = HardwareRequest::kPreferred;
    bool low_latency = false;
    bool external_rate_control = false;
    int num_temporal_layers = 1;
    bool has_hdr_metadata = false;
  };

  VTVideoEncodeAccelerator();
  VTVideoEncodeAccelerator(const VTVideoEncodeAccelerator&) = delete;
  VTVideoEncodeAccelerator& operator=(const VTVideoEncodeAccelerator&) = delete;
  ~VTVideoEncodeAccelerator();

  static std::vector<SupportedEncodeProfile> GetSupportedProfiles();

  // Creates and configures the session; false with error_message() set
  // when the configuration is unsupported (no session is kept then).
  bool Initialize(const Config& config);
  const std::string& error_message() const { return error_message_; }
  const VTCompressionSessionRef& session() const { return session_; }

  // Encodes one frame (the pixel buffer is not modelled); `qp` is the
  // frame's quantiser in external rate-control mode.
  void EncodeWithPixelBuffer(std::optional<int> qp);
  // The quantisers kept with the encoded frames' metadata.
  const std::vector<int>& frame_qps() const { return frame_qps_; }

 private:
  VTDictionary CreateEncoderSpecification() const;
  bool ConfigureCompressionSession();
  void ConfigureHdrMetadata();
  bool IsH264() const;

  Config config_;
  VTCompressionSessionRef session_;
  std::string error_message_;
  std::vector<int> frame_qps_;
};

}  // namespace media

#endif  // PLATFORM_MAC_MEDIA_GPU_MAC_VT_VIDEO_ENCODE_ACCELERATOR_MAC_H_
