/*
 * Answers VideoToolbox calls from one locked record that tests fill in. Registering a decoder
 * switches which of two scripted answers the decode query gives. A new session copies the property
 * names scripted at that moment, and later property writes are checked against that copy. The VT
 * functions log their calls, while the functions for tests do not.
 */
#include "mac/video_toolbox/video_toolbox.h"

#include <mutex>
#include <string>
#include <utility>

namespace {

// `lock` guards the other three fields. A `decode` pair holds the answer without the supplemental
// decoder first, then the one with it.
struct Answers {
  std::mutex lock;
  std::set<CMVideoCodecType> registered;
  std::map<CMVideoCodecType, std::pair<bool, bool>> decode;
  std::set<std::string> session_properties;
};

Answers& GetAnswers() {
  // Never deleted, so it stays usable while other static objects are destroyed at exit.
  static Answers* answers = new Answers;
  return *answers;
}

// The map is ordered by key, so the text does not depend on insertion order: b=2 added before a=1
// still gives "a=1,b=2".
std::string Join(const VTDictionary& dictionary) {
  std::string text;
  for (const auto& [key, value] : dictionary) {
    if (!text.empty()) {
      text += ",";
    }
    text += key + "=" + value;
  }
  return text;
}

}  // namespace

void VTRegisterSupplementalVideoDecoderIfAvailable(CMVideoCodecType codec) {
  mac::TouchNewerSymbol(
      {"VTRegisterSupplementalVideoDecoderIfAvailable", 11, 0});
  mac::RecordCall("VTRegisterSupplementalVideoDecoderIfAvailable(" +
                  std::to_string(codec) + ")");
  // Locked only after the logging, so the lock is not held during calls into the version code.
  Answers& answers = GetAnswers();
  std::lock_guard guard(answers.lock);
  answers.registered.insert(codec);
}

bool VTIsHardwareDecodeSupported(CMVideoCodecType codec) {
  mac::RecordCall("VTIsHardwareDecodeSupported(" + std::to_string(codec) +
                  ")");
  Answers& answers = GetAnswers();
  std::lock_guard guard(answers.lock);
  auto it = answers.decode.find(codec);
  // A codec without a scripted answer counts as unsupported, even when it is registered.
  if (it == answers.decode.end()) {
    return false;
  }
  // With {false, true} scripted, the answer is false before registration and true after it.
  return answers.registered.contains(codec) ? it->second.second
                                            : it->second.first;
}

VTCompressionSessionRef VTCompressionSessionCreate(
    const VTDictionary& specification) {
  mac::RecordCall("VTCompressionSessionCreate(" + Join(specification) + ")");
  auto session = std::make_shared<VTCompressionSession>();
  session->specification = specification;
  Answers& answers = GetAnswers();
  std::lock_guard guard(answers.lock);
  // A copy, so scripting other names or resetting later leaves this session unchanged.
  session->supported_properties = answers.session_properties;
  return session;
}

std::set<std::string> VTSessionCopySupportedPropertyDictionary(
    const VTCompressionSessionRef& session) {
  mac::RecordCall("VTSessionCopySupportedPropertyDictionary()");
  return session->supported_properties;
}

int32_t VTSessionSetProperty(const VTCompressionSessionRef& session,
                             const std::string& key,
                             const std::string& value) {
  mac::RecordCall("VTSessionSetProperty(" + key + "=" + value + ")");
  // A refused write is logged but not stored in `properties`.
  if (!session->supported_properties.contains(key)) {
    return -12900;
  }
  session->properties[key] = value;
  return 0;
}

int32_t VTCompressionSessionEncodeFrame(const VTCompressionSessionRef& session,
                                        const VTDictionary& frame_options) {
  mac::RecordCall("VTCompressionSessionEncodeFrame(" + Join(frame_options) +
                  ")");
  return 0;
}

namespace mac {

void SetVideoDecodeSupportForTesting(CMVideoCodecType codec,
                                     bool without_supplemental,
                                     bool with_supplemental) {
  Answers& answers = GetAnswers();
  std::lock_guard guard(answers.lock);
  // Replaces an earlier pair for the codec; a registration already made still counts.
  answers.decode[codec] = {without_supplemental, with_supplemental};
}

void SetSupportedSessionPropertiesForTesting(std::set<std::string> keys) {
  Answers& answers = GetAnswers();
  std::lock_guard guard(answers.lock);
  answers.session_properties = std::move(keys);
}

void ResetVideoToolboxForTesting() {
  Answers& answers = GetAnswers();
  std::lock_guard guard(answers.lock);
  // Registrations are dropped too, so a codec scripted again starts with its first answer.
  answers.registered.clear();
  answers.decode.clear();
  answers.session_properties.clear();
}

}  // namespace mac
