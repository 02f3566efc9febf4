// What a permission prompt shows and answers for: the requests it holds.
//
//   for (PermissionRequest* request : delegate->Requests()) ...
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_PERMISSIONS_PERMISSION_PROMPT_H_
#define STANDIN_COMPONENTS_PERMISSIONS_PERMISSION_PROMPT_H_

#include <vector>

namespace permissions {

class PermissionRequest;

class PermissionPrompt {
 public:
  class Delegate {
   public:
    virtual ~Delegate() = default;
    // The requests the prompt shows, in the order they were grouped; they
    // outlive the prompt.
    virtual const std::vector<PermissionRequest*>& Requests() = 0;
  };
};

}  // namespace permissions

#endif  // STANDIN_COMPONENTS_PERMISSIONS_PERMISSION_PROMPT_H_
