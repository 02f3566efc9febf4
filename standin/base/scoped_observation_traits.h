// How a scoped observation adds itself to and removes itself from a source.
// The default calls AddObserver/RemoveObserver; a source whose calls are named
// otherwise specialises the traits beside its own declaration.

#ifndef BASE_SCOPED_OBSERVATION_TRAITS_H_
#define BASE_SCOPED_OBSERVATION_TRAITS_H_

namespace base {

template <class Source, class Observer>
struct ScopedObservationTraits {
  static void AddObserver(Source* source, Observer* observer) {
    source->AddObserver(observer);
  }
  static void RemoveObserver(Source* source, Observer* observer) {
    source->RemoveObserver(observer);
  }
};

}  // namespace base

#endif  // BASE_SCOPED_OBSERVATION_TRAITS_H_
