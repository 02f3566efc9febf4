// Base class for observers kept in a base::ObserverList: the list then notices
// an observer that was destroyed without removing itself and CHECKs instead of
// calling into freed memory.
//
//   class Observer : public base::CheckedObserver { ... };
//   base::ObserverList<Observer> observers_;
//
// Threading: an observer and the lists that hold it are used on one sequence.

#ifndef BASE_OBSERVER_LIST_TYPES_H_
#define BASE_OBSERVER_LIST_TYPES_H_

#include <memory>

namespace base {

class CheckedObserver {
 public:
  CheckedObserver();
  CheckedObserver(const CheckedObserver&) = delete;
  CheckedObserver& operator=(const CheckedObserver&) = delete;

  // Whether some ObserverList holds this observer.
  bool IsInObserverList() const;

 protected:
  virtual ~CheckedObserver();

 private:
  template <typename, bool, bool>
  friend class ObserverList;

  // Lives as long as the observer; lists keep weak references to it.
  std::shared_ptr<int> alive_;
};

}  // namespace base

#endif  // BASE_OBSERVER_LIST_TYPES_H_
