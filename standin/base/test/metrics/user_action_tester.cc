/*
 * Counts user actions by name, from the moment the constructor registers the callback until the
 * destructor removes it.
 */
#include "base/test/metrics/user_action_tester.h"

#include "base/functional/bind.h"

namespace base {

UserActionTester::UserActionTester()
    : callback_(BindRepeating(&UserActionTester::OnUserAction,
                              Unretained(this))) {
  AddActionCallback(callback_);
}

UserActionTester::~UserActionTester() {
  // The callback holds an unretained pointer to this object, so it must not outlive it.
  RemoveActionCallback(callback_);
}

int UserActionTester::GetActionCount(const std::string& name) const {
  auto it = counts_.find(name);
  return it == counts_.end() ? 0 : it->second;
}

void UserActionTester::OnUserAction(const std::string& name) {
  ++counts_[name];
}

}  // namespace base
