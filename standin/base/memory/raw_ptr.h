// raw_ptr<T> is a plain T* here: a non-owning pointer whose pointee must
// outlive its use, as the declaration's comment says. The traits argument
// only documents intent at the declaration.
//
//   raw_ptr<PrefService> local_state_;  // Not owned; outlives this.

#ifndef BASE_MEMORY_RAW_PTR_H_
#define BASE_MEMORY_RAW_PTR_H_

namespace base {

enum class RawPtrTraits : unsigned {
  kEmpty = 0,
  // The pointer may outlive its pointee (it is never dereferenced then).
  kMayDangle = 1 << 0,
};

template <typename T, RawPtrTraits Traits = RawPtrTraits::kEmpty>
using raw_ptr = T*;

}  // namespace base

using base::raw_ptr;

inline constexpr base::RawPtrTraits DanglingUntriaged =
    base::RawPtrTraits::kMayDangle;
inline constexpr base::RawPtrTraits DisableDanglingPtrDetection =
    base::RawPtrTraits::kMayDangle;

#endif  // BASE_MEMORY_RAW_PTR_H_
