// What a document asks for in one permission request.
//
// Threading: a value; any thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_PERMISSION_REQUEST_DESCRIPTION_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_PERMISSION_REQUEST_DESCRIPTION_H_

#include <vector>

#include "third_party/blink/public/common/permissions/permission_utils.h"

namespace content {

struct PermissionRequestDescription {
  explicit PermissionRequestDescription(blink::PermissionType permission,
                                        bool user_gesture = false)
      : permissions{permission}, user_gesture(user_gesture) {}

  std::vector<blink::PermissionType> permissions;
  // The user's action started the request.
  bool user_gesture;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_PERMISSION_REQUEST_DESCRIPTION_H_
