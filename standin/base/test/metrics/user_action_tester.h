// Counts the user actions recorded while it lives.
//
//   base::UserActionTester actions;
//   ...
//   EXPECT_EQ(1, actions.GetActionCount("CloseWindow"));
//
// Threading: the test's thread.

#ifndef BASE_TEST_METRICS_USER_ACTION_TESTER_H_
#define BASE_TEST_METRICS_USER_ACTION_TESTER_H_

#include <map>
#include <string>

#include "base/metrics/user_metrics.h"

namespace base {

class UserActionTester {
 public:
  UserActionTester();
  UserActionTester(const UserActionTester&) = delete;
  UserActionTester& operator=(const UserActionTester&) = delete;
  ~UserActionTester();

  int GetActionCount(const std::string& name) const;

 private:
  void OnUserAction(const std::string& name);

  std::map<std::string, int> counts_;
  ActionCallback callback_;
};

}  // namespace base

#endif  // BASE_TEST_METRICS_USER_ACTION_TESTER_H_
