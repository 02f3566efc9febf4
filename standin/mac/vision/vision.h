// The Vision framework's text recognizer (macOS 10.15) as a scripted
// model: a request records its settings (level, language correction,
// languages and, from macOS 13, automatic language detection); performing
// it through an image request handler hands the observations a test set to
// the request's completion handler, synchronously, and then reports the
// error a test set, if any (after the observations, as a failure part-way
// through).
//
//   mac::SetVisionResultsForTesting({{{"Hello"}}, {{"World"}}}, std::nullopt);
//   VNRecognizeTextRequest request(handler);
//   VNImageRequestHandler(image).performRequests({&request}, &error);
//
// Threading: a sequence that may block; the handler runs inside
// performRequests.

#ifndef STANDIN_MAC_VISION_VISION_H_
#define STANDIN_MAC_VISION_VISION_H_

#include <stddef.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mac/core_graphics/cg_image.h"
#include "mac/foundation/ns_error.h"

enum VNRequestTextRecognitionLevel {
  VNRequestTextRecognitionLevelAccurate = 0,
  VNRequestTextRecognitionLevelFast = 1,
};

struct VNRecognizedText {
  std::string string;
};

// The candidates of one observation, best first.
struct VNRecognizedTextObservation {
  std::vector<VNRecognizedText> candidates;
  std::vector<VNRecognizedText> topCandidates(size_t count) const;
};

class VNRecognizeTextRequest {
 public:
  using CompletionHandler = std::function<void(VNRecognizeTextRequest* request,
                                               const std::optional<NSError>&)>;

  // macOS 10.15.
  explicit VNRecognizeTextRequest(CompletionHandler handler);

  void setRecognitionLevel(VNRequestTextRecognitionLevel level);
  void setUsesLanguageCorrection(bool uses);
  void setRecognitionLanguages(std::vector<std::string> languages);
  // macOS 13.0.
  void setAutomaticallyDetectsLanguage(bool detects);

  const std::vector<VNRecognizedTextObservation>& results() const {
    return results_;
  }

 private:
  friend class VNImageRequestHandler;

  CompletionHandler handler_;
  std::vector<VNRecognizedTextObservation> results_;
};

class VNImageRequestHandler {
 public:
  // macOS 10.15. The image is borrowed for the handler's life.
  VNImageRequestHandler(CGImageRef image, const void* options);
  // False with `error` set when Vision reports one.
  bool performRequests(const std::vector<VNRecognizeTextRequest*>& requests,
                       NSError* error);
};

namespace mac {
void SetVisionResultsForTesting(
    std::vector<VNRecognizedTextObservation> observations,
    std::optional<NSError> error);
}  // namespace mac

#endif  // STANDIN_MAC_VISION_VISION_H_
