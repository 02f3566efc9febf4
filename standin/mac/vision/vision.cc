/*
 * Plays back one scripted outcome, a list of observations and an optional error, shared by the
 * whole process. performRequests() copies it, hands it to each request in turn and runs that
 * request's completion handler before it returns. The settings made on a request are only logged
 * and do not change the results.
 */
#include "mac/vision/vision.h"

#include <algorithm>
#include <mutex>

#include "base/no_destructor.h"
#include "mac/os_version.h"

namespace {

struct Script {
  std::mutex lock;
  std::vector<VNRecognizedTextObservation> observations;
  std::optional<NSError> error;
};

Script& Get() {
  static base::NoDestructor<Script> script;
  return *script;
}

}  // namespace

// Clamped to what is there: asking for 5 of 2 candidates returns 2, and an empty observation
// returns none.
std::vector<VNRecognizedText> VNRecognizedTextObservation::topCandidates(
    size_t count) const {
  return std::vector<VNRecognizedText>(
      candidates.begin(),
      candidates.begin() + std::min(count, candidates.size()));
}

VNRecognizeTextRequest::VNRecognizeTextRequest(CompletionHandler handler)
    : handler_(std::move(handler)) {
  mac::TouchNewerSymbol({"VNRecognizeTextRequest", 10, 15});
  mac::RecordCall("VNRecognizeTextRequest()");
}

void VNRecognizeTextRequest::setRecognitionLevel(
    VNRequestTextRecognitionLevel level) {
  // The level is logged as its number, so the fast level reads "setRecognitionLevel:(1)".
  mac::RecordCall("setRecognitionLevel:(" + std::to_string(level) + ")");
}

void VNRecognizeTextRequest::setUsesLanguageCorrection(bool uses) {
  mac::RecordCall(std::string("setUsesLanguageCorrection:(") +
                  (uses ? "YES" : "NO") + ")");
}

void VNRecognizeTextRequest::setRecognitionLanguages(
    std::vector<std::string> languages) {
  std::string text;
  for (const std::string& language : languages) {
    // The comma is left out while the text is empty, so "en" and "de" give "en,de".
    text += (text.empty() ? "" : ",") + language;
  }
  mac::RecordCall("setRecognitionLanguages:(" + text + ")");
}

void VNRecognizeTextRequest::setAutomaticallyDetectsLanguage(bool detects) {
  mac::TouchNewerSymbol({"setAutomaticallyDetectsLanguage:", 13, 0});
  mac::RecordCall(std::string("setAutomaticallyDetectsLanguage:(") +
                  (detects ? "YES" : "NO") + ")");
}

VNImageRequestHandler::VNImageRequestHandler(CGImageRef image,
                                             const void* options) {
  mac::TouchNewerSymbol({"VNImageRequestHandler", 10, 15});
  mac::RecordCall("VNImageRequestHandler()");
}

bool VNImageRequestHandler::performRequests(
    const std::vector<VNRecognizeTextRequest*>& requests,
    NSError* error) {
  mac::RecordCall("performRequests:error:()");
  std::vector<VNRecognizedTextObservation> observations;
  std::optional<NSError> scripted_error;
  {
    // The outcome is copied and the lock released before any handler runs. A handler can then
    // script new results without deadlocking, and the requests of one call all get the same
    // outcome. The script is not used up, so later calls repeat it.
    Script& script = Get();
    std::lock_guard guard(script.lock);
    observations = script.observations;
    scripted_error = script.error;
  }
  for (VNRecognizeTextRequest* request : requests) {
    // Stored before the handler runs, since the handler may read results() from the request. With
    // a scripted error it gets both the observations and the error.
    request->results_ = observations;
    request->handler_(request, scripted_error);
  }
  // Comes after the loop, so the handlers have already run when the call reports failure. A null
  // `error` is allowed and leaves just the false result.
  if (scripted_error) {
    if (error) {
      *error = *scripted_error;
    }
    return false;
  }
  return true;
}

namespace mac {

void SetVisionResultsForTesting(
    std::vector<VNRecognizedTextObservation> observations,
    std::optional<NSError> error) {
  Script& script = Get();
  std::lock_guard guard(script.lock);
  // Both parts are replaced together, so passing no error clears one set earlier.
  script.observations = std::move(observations);
  script.error = std::move(error);
}

}  // namespace mac
