// The name of a user action, written where the action is recorded so that
// the names can be found in the source.
//
//   base::RecordAction(base::UserMetricsAction("CloseWindow"));

#ifndef BASE_METRICS_USER_METRICS_ACTION_H_
#define BASE_METRICS_USER_METRICS_ACTION_H_

namespace base {

struct UserMetricsAction {
  // `action` outlives the record (a literal).
  constexpr explicit UserMetricsAction(const char* action) : str_(action) {}
  const char* str_;
};

}  // namespace base

#endif  // BASE_METRICS_USER_METRICS_ACTION_H_
