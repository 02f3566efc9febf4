// One permission question a site asks, as a prompt shows it. The prompt's
// answer reaches the asker through the decided callback; the finished
// callback runs once the request manager is done with the request.
//
//   PermissionRequest request(origin, RequestType::kGeolocation,
//                             base::BindRepeating(&OnDecided),
//                             base::DoNothing());
//   request.PermissionGranted(/*is_one_time=*/false);
//
// The embedder's fields `chosen_lifetime` and `dont_ask_again` ride on every
// request: the prompt sets them before the user decides.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_PERMISSIONS_PERMISSION_REQUEST_H_
#define STANDIN_COMPONENTS_PERMISSIONS_PERMISSION_REQUEST_H_

#include <optional>
#include <string>

#include "base/functional/callback.h"
#include "base/time/time.h"
#include "components/permissions/request_type.h"
#include "url/gurl.h"

namespace permissions {

// The user's answer. Only kAllow and kDeny are kept beyond the page.
enum class PermissionDecision {
  kAllow,
  kAllowThisTime,
  kDeny,
  kNone,  // dismissed or ignored
};

// What a site asks, as a request is built from it.
struct PermissionRequestData {
  RequestType request_type = RequestType::kGeolocation;
  bool user_gesture = false;
  GURL requesting_origin;
  // Empty: the request's frame is the page's main frame.
  GURL embedding_origin;
};

class PermissionRequest {
 public:
  using DecidedCallback = base::RepeatingCallback<void(PermissionDecision)>;

  PermissionRequest(const GURL& requesting_origin,
                    RequestType request_type,
                    DecidedCallback decided,
                    base::OnceClosure finished);
  // `uses_automatic_embargo`: repeated dismissals embargo the origin.
  PermissionRequest(const PermissionRequestData& data,
                    DecidedCallback decided,
                    base::OnceClosure finished,
                    bool uses_automatic_embargo);
  PermissionRequest(const PermissionRequest&) = delete;
  PermissionRequest& operator=(const PermissionRequest&) = delete;
  virtual ~PermissionRequest();

  RequestType request_type() const { return request_type_; }
  const GURL& requesting_origin() const { return requesting_origin_; }
  bool has_gesture() const { return has_gesture_; }
  const GURL& embedding_origin() const { return embedding_origin_; }
  bool uses_automatic_embargo() const { return uses_automatic_embargo_; }

  // Same kind from the same origin: the manager shows one prompt for both.
  virtual bool IsDuplicateOf(const PermissionRequest* other) const;
  // The text the prompt shows for this request.
  virtual std::u16string GetMessageTextFragment() const;

  void PermissionGranted(bool is_one_time);
  void PermissionDenied();
  void Cancelled();
  // Runs the finished callback; the request may be deleted after it.
  void RequestFinished();

  // Absent: permanent; zero: until the site's tabs close; else a duration.
  const std::optional<base::TimeDelta>& chosen_lifetime() const {
    return chosen_lifetime_;
  }
  void SetChosenLifetime(std::optional<base::TimeDelta> lifetime) {
    chosen_lifetime_ = lifetime;
  }
  bool dont_ask_again() const { return dont_ask_again_; }
  void set_dont_ask_again(bool dont_ask_again) {
    dont_ask_again_ = dont_ask_again;
  }

 private:
  void Decide(PermissionDecision decision);

  const GURL requesting_origin_;
  const RequestType request_type_;
  const bool has_gesture_ = false;
  const GURL embedding_origin_;
  const bool uses_automatic_embargo_ = true;
  DecidedCallback decided_;
  base::OnceClosure finished_;
  std::optional<base::TimeDelta> chosen_lifetime_;
  bool dont_ask_again_ = false;
};

}  // namespace permissions

#endif  // STANDIN_COMPONENTS_PERMISSIONS_PERMISSION_REQUEST_H_
