// Names one permission request of a frame: the frame's process and routing
// ids and a number the frame counts up.
//
//   PermissionRequestID id(/*render_process_id=*/1, /*render_frame_id=*/2,
//                          /*request_local_id=*/3);
//   id.ToString();  // "1,2,3"
//
// Threading: a value; any thread.

#ifndef STANDIN_COMPONENTS_PERMISSIONS_PERMISSION_REQUEST_ID_H_
#define STANDIN_COMPONENTS_PERMISSIONS_PERMISSION_REQUEST_ID_H_

#include <cstdint>
#include <string>

namespace permissions {

class PermissionRequestID {
 public:
  PermissionRequestID(int render_process_id,
                      int render_frame_id,
                      int64_t request_local_id);

  int render_process_id() const { return render_process_id_; }
  int render_frame_id() const { return render_frame_id_; }
  int64_t request_local_id() const { return request_local_id_; }

  // "%d,%d,%lld": the key pending requests are kept under.
  std::string ToString() const;

  bool operator==(const PermissionRequestID&) const = default;

 private:
  int render_process_id_;
  int render_frame_id_;
  int64_t request_local_id_;
};

}  // namespace permissions

#endif  // STANDIN_COMPONENTS_PERMISSIONS_PERMISSION_REQUEST_ID_H_
