// VideoToolbox, as far as the accelerators ask: the supplemental-decoder
// registration (macOS 11.0) and the hardware-decode question, compression
// sessions with their supported and set properties, and the keys of the
// encoder specification, frame options and session properties. Keys that
// appeared after 10.14 are newer symbols (mac/os_version.h): reading one with
// .get() below its version fails the test. Every call is recorded with its
// arguments.
//
//   mac::SetVideoDecodeSupportForTesting(kCMVideoCodecType_VP9, false, true);
//   VTRegisterSupplementalVideoDecoderIfAvailable(kCMVideoCodecType_VP9);
//   VTIsHardwareDecodeSupported(kCMVideoCodecType_VP9);  // true
//
// Threading: any thread; set the answers in a test's set-up.

#ifndef STANDIN_MAC_VIDEO_TOOLBOX_VIDEO_TOOLBOX_H_
#define STANDIN_MAC_VIDEO_TOOLBOX_VIDEO_TOOLBOX_H_

#include <stdint.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "mac/os_version.h"

using CMVideoCodecType = uint32_t;
inline constexpr CMVideoCodecType kCMVideoCodecType_H264 = 0x61766331;  // 'avc1'
inline constexpr CMVideoCodecType kCMVideoCodecType_VP9 = 0x76703039;  // 'vp09'

// Key to value text ("1" for true, "0.5", "Auto").
using VTDictionary = std::map<std::string, std::string>;

inline constexpr mac::NewerConstant
    kVTVideoEncoderSpecification_EnableLowLatencyRateControl{
        {"EnableLowLatencyRateControl", 11, 3}};
inline constexpr mac::NewerConstant
    kVTVideoEncoderSpecification_RequireHardwareAcceleratedVideoEncoder{
        {"RequireHardwareAcceleratedVideoEncoder", 10, 9}};
inline constexpr mac::NewerConstant kVTEncodeFrameOptionKey_BaseFrameQP{
    {"BaseFrameQP", 11, 3}};
inline constexpr mac::NewerConstant
    kVTCompressionPropertyKey_BaseLayerFrameRateFraction{
        {"BaseLayerFrameRateFraction", 11, 3}};
inline constexpr mac::NewerConstant
    kVTCompressionPropertyKey_HDRMetadataInsertionMode{
        {"HDRMetadataInsertionMode", 11, 0}};
inline constexpr mac::NewerConstant kVTHDRMetadataInsertionMode_Auto{
    {"Auto", 11, 0}};
inline constexpr mac::NewerConstant
    kVTCompressionPropertyKey_MasteringDisplayColorVolume{
        {"MasteringDisplayColorVolume", 10, 13}};
inline constexpr mac::NewerConstant
    kVTCompressionPropertyKey_ContentLightLevelInfo{
        {"ContentLightLevelInfo", 10, 13}};

// REQUIRES: macOS 11.0 (a newer symbol).
void VTRegisterSupplementalVideoDecoderIfAvailable(CMVideoCodecType codec);
bool VTIsHardwareDecodeSupported(CMVideoCodecType codec);

// A compression session: the properties it supports and those set on it.
struct VTCompressionSession {
  VTDictionary specification;
  std::set<std::string> supported_properties;
  VTDictionary properties;
};
using VTCompressionSessionRef = std::shared_ptr<VTCompressionSession>;

// A session with `specification`, supporting the properties that
// mac::SetSupportedSessionPropertiesForTesting named.
VTCompressionSessionRef VTCompressionSessionCreate(
    const VTDictionary& specification);
std::set<std::string> VTSessionCopySupportedPropertyDictionary(
    const VTCompressionSessionRef& session);
// 0 (noErr); -12900 (unsupported property) when the session lacks `key`.
int32_t VTSessionSetProperty(const VTCompressionSessionRef& session,
                             const std::string& key,
                             const std::string& value);
int32_t VTCompressionSessionEncodeFrame(const VTCompressionSessionRef& session,
                                        const VTDictionary& frame_options);

namespace mac {
// Whether hardware decodes `codec` without, and with, the supplemental
// decoder registered.
void SetVideoDecodeSupportForTesting(CMVideoCodecType codec,
                                     bool without_supplemental,
                                     bool with_supplemental);
void SetSupportedSessionPropertiesForTesting(std::set<std::string> keys);
// Forgets the registrations and the scripted answers.
void ResetVideoToolboxForTesting();
}  // namespace mac

#endif  // STANDIN_MAC_VIDEO_TOOLBOX_VIDEO_TOOLBOX_H_
