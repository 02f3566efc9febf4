/*
 * Joins the three ids of a request into one comma-separated text; two ids give the same text only
 * when all three numbers match.
 */
#include "components/permissions/permission_request_id.h"

#include "base/strings/stringprintf.h"

namespace permissions {

PermissionRequestID::PermissionRequestID(int render_process_id,
                                         int render_frame_id,
                                         int64_t request_local_id)
    : render_process_id_(render_process_id),
      render_frame_id_(render_frame_id),
      request_local_id_(request_local_id) {}

std::string PermissionRequestID::ToString() const {
  // The cast fits int64_t to %lld, as its underlying type differs by platform.
  return base::StringPrintf("%d,%d,%lld", render_process_id_, render_frame_id_,
                            static_cast<long long>(request_local_id_));
}

}  // namespace permissions
