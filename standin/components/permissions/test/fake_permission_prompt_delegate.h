// A prompt delegate for tests: it owns one request per kind it is given,
// all from one origin, with callbacks that do nothing.
//
//   permissions::FakePermissionPromptDelegate delegate(
//       {RequestType::kCameraStream, RequestType::kMicStream});
//
// Threading: the test's thread.

#ifndef STANDIN_COMPONENTS_PERMISSIONS_TEST_FAKE_PERMISSION_PROMPT_DELEGATE_H_
#define STANDIN_COMPONENTS_PERMISSIONS_TEST_FAKE_PERMISSION_PROMPT_DELEGATE_H_

#include <memory>
#include <vector>

#include "base/functional/callback_helpers.h"
#include "components/permissions/permission_prompt.h"
#include "components/permissions/permission_request.h"
#include "url/gurl.h"

namespace permissions {

class FakePermissionPromptDelegate : public PermissionPrompt::Delegate {
 public:
  explicit FakePermissionPromptDelegate(
      const std::vector<RequestType>& types,
      const GURL& origin = GURL("https://a.test/")) {
    for (RequestType type : types) {
      owned_.push_back(std::make_unique<PermissionRequest>(
          origin, type, PermissionRequest::DecidedCallback(),
          base::DoNothing()));
      requests_.push_back(owned_.back().get());
    }
  }
  const std::vector<PermissionRequest*>& Requests() override {
    return requests_;
  }

 private:
  std::vector<std::unique_ptr<PermissionRequest>> owned_;
  std::vector<PermissionRequest*> requests_;
};

}  // namespace permissions

#endif  // STANDIN_COMPONENTS_PERMISSIONS_TEST_FAKE_PERMISSION_PROMPT_DELEGATE_H_
