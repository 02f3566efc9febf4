// Observes several sources of one kind, removing itself from each that is
// still observed on destruction.
//
//   base::ScopedMultiSourceObservation<Remover, Remover::Observer>
//   removers_{this}; removers_.AddObservation(remover);
//
// Each source must outlive its observation (or RemoveObservation first).
// Threading: used on the sources' sequence.

#ifndef BASE_SCOPED_MULTI_SOURCE_OBSERVATION_H_
#define BASE_SCOPED_MULTI_SOURCE_OBSERVATION_H_

#include <stddef.h>

#include <algorithm>
#include <vector>

#include "base/check.h"
#include "base/scoped_observation_traits.h"

namespace base {

template <class Source, class Observer>
class ScopedMultiSourceObservation {
 public:
  explicit ScopedMultiSourceObservation(Observer* observer)
      : observer_(observer) {}
  ScopedMultiSourceObservation(const ScopedMultiSourceObservation&) = delete;
  ScopedMultiSourceObservation& operator=(const ScopedMultiSourceObservation&) =
      delete;
  ~ScopedMultiSourceObservation() { RemoveAllObservations(); }

  // REQUIRES: `source` is not observed yet (checked).
  void AddObservation(Source* source) {
    CHECK(source);
    CHECK(!IsObservingSource(source)) << "source observed twice";
    sources_.push_back(source);
    ScopedObservationTraits<Source, Observer>::AddObserver(source, observer_);
  }

  // REQUIRES: `source` is observed (checked).
  void RemoveObservation(Source* source) {
    auto it = std::find(sources_.begin(), sources_.end(), source);
    CHECK(it != sources_.end()) << "removing a source that is not observed";
    sources_.erase(it);
    ScopedObservationTraits<Source, Observer>::RemoveObserver(source,
                                                              observer_);
  }

  void RemoveAllObservations() {
    std::vector<Source*> sources;
    sources.swap(sources_);
    for (Source* source : sources) {
      ScopedObservationTraits<Source, Observer>::RemoveObserver(source,
                                                                observer_);
    }
  }

  bool IsObservingSource(const Source* source) const {
    return std::find(sources_.begin(), sources_.end(), source) !=
           sources_.end();
  }
  bool IsObservingAnySource() const { return !sources_.empty(); }
  size_t GetSourcesCount() const { return sources_.size(); }
  const std::vector<Source*>& sources() const { return sources_; }

 private:
  Observer* const observer_;
  std::vector<Source*> sources_;
};

}  // namespace base

#endif  // BASE_SCOPED_MULTI_SOURCE_OBSERVATION_H_
