/*
 * Builds one accurate, language-corrected Vision request, runs it synchronously on the bitmap and
 * gathers the best candidate of each observation.
 */
#include "components/text_recognition/browser/text_recognition.h"

#include "base/logging.h"
#include "base/threading/scoped_blocking_call.h"
#include "mac/vision/vision.h"
#include "platform/mac/base/mac/mac_util.h"
#include "skia/ext/skia_utils_mac.h"

namespace text_recognition {

std::pair<bool, std::vector<std::string>> GetTextFromImage(
    const SkBitmap& image) {
  base::ScopedBlockingCall blocking(FROM_HERE, base::BlockingType::MAY_BLOCK);
  if (!IsPlatformVersionAtLeast(kPlatformMacOS, 10, 15, 0)) {
    return {false, {}};
  }
  std::vector<std::string> lines;
  // Capturing `lines` by reference works because performRequests() runs this handler before it
  // returns.
  VNRecognizeTextRequest request(
      [&lines](VNRecognizeTextRequest* request, const std::optional<NSError>&) {
        for (const VNRecognizedTextObservation& observation :
             request->results()) {
          std::vector<VNRecognizedText> top = observation.topCandidates(1);
          // An observation without candidates adds an empty line, keeping one line per
          // observation.
          lines.push_back(top.empty() ? std::string() : top.front().string);
        }
      });
  request.setRecognitionLevel(VNRequestTextRecognitionLevelAccurate);
  request.setUsesLanguageCorrection(true);
  request.setRecognitionLanguages(std::vector<std::string>(
      std::begin(kRecognitionLanguages), std::end(kRecognitionLanguages)));
  // Automatic language detection exists from macOS 13 on.
  if (IsPlatformVersionAtLeast(kPlatformMacOS, 13, 0, 0)) {
    request.setAutomaticallyDetectsLanguage(true);
  }
  CGImageRef cg_image = skia::SkCreateCGImageRef(image);
  NSError error;
  if (!VNImageRequestHandler(cg_image, nullptr)
           .performRequests({&request}, &error)) {
    LOG(ERROR) << error.localizedDescription();
  }
  // The created image is owned here; with no early return above, it is released after a failed
  // request too.
  CGImageRelease(cg_image);
  return {true, std::move(lines)};
}

}  // namespace text_recognition
