// Observes one source for as long as it lives, removing itself on destruction.
//
//   base::ScopedObservation<BrowserList, BrowserListObserver>
//   observation_{this}; observation_.Observe(BrowserList::GetInstance());
//
// The source must outlive the observation (or Reset() must come first).
// Threading: used on the source's sequence.

#ifndef BASE_SCOPED_OBSERVATION_H_
#define BASE_SCOPED_OBSERVATION_H_

#include "base/check.h"
#include "base/scoped_observation_traits.h"

namespace base {

template <class Source, class Observer>
class ScopedObservation {
 public:
  explicit ScopedObservation(Observer* observer) : observer_(observer) {}
  ScopedObservation(const ScopedObservation&) = delete;
  ScopedObservation& operator=(const ScopedObservation&) = delete;
  ~ScopedObservation() { Reset(); }

  // REQUIRES: not observing already (checked).
  void Observe(Source* source) {
    CHECK(source);
    CHECK(!source_) << "ScopedObservation already observes a source";
    source_ = source;
    ScopedObservationTraits<Source, Observer>::AddObserver(source_, observer_);
  }

  // Stops observing; does nothing when not observing.
  void Reset() {
    if (source_) {
      Source* source = source_;
      source_ = nullptr;
      ScopedObservationTraits<Source, Observer>::RemoveObserver(source,
                                                                observer_);
    }
  }

  bool IsObserving() const { return source_ != nullptr; }
  bool IsObservingSource(const Source* source) const {
    CHECK(source);
    return source_ == source;
  }
  Source* GetSource() { return source_; }
  const Source* GetSource() const { return source_; }

 private:
  Observer* const observer_;
  Source* source_ = nullptr;
};

}  // namespace base

#endif  // BASE_SCOPED_OBSERVATION_H_
