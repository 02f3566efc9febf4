#include "base/observer_list_types.h"

namespace base {

// The count is the number of lists holding the observer.
CheckedObserver::CheckedObserver() : alive_(std::make_shared<int>(0)) {}

CheckedObserver::~CheckedObserver() = default;

bool CheckedObserver::IsInObserverList() const {
  return *alive_ > 0;
}

}  // namespace base
