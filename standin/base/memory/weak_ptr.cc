/*
 * Implements the shared validity flag behind weak pointers. An owner and the references it hands
 * out hold the same ref-counted Flag, so the flag outlives the owner for as long as a reference
 * remains. Invalidating sets the flag once, and no code here clears it.
 */
#include "base/memory/weak_ptr.h"

namespace base::internal {

WeakReference::Flag::Flag() {
  // Bound by the first dereference or invalidation, not by creation.
  DETACH_FROM_SEQUENCE(sequence_checker_);
}

WeakReference::Flag::~Flag() = default;

void WeakReference::Flag::Invalidate() {
  // With one reference left, no weak pointer can observe the flag, so the sequence does not
  // matter.
  DCHECK(sequence_checker_.CalledOnValidSequence() || HasOneRef())
      << "WeakPtrs must be invalidated on the sequence they are used on";
  // Pairs with the acquire loads in IsValid() and MaybeValid().
  invalidated_.store(true, std::memory_order_release);
}

bool WeakReference::Flag::IsValid() const {
  DCHECK(sequence_checker_.CalledOnValidSequence())
      << "WeakPtrs must be checked on the sequence they are bound to";
  return !invalidated_.load(std::memory_order_acquire);
}

bool WeakReference::Flag::MaybeValid() const {
  return !invalidated_.load(std::memory_order_acquire);
}

WeakReference::WeakReference() = default;
WeakReference::WeakReference(const scoped_refptr<Flag>& flag) : flag_(flag) {}
WeakReference::WeakReference(const WeakReference& other) = default;
WeakReference::WeakReference(WeakReference&& other) noexcept = default;
WeakReference& WeakReference::operator=(const WeakReference& other) = default;
WeakReference& WeakReference::operator=(WeakReference&& other) noexcept =
    default;
WeakReference::~WeakReference() = default;

void WeakReference::Reset() {
  flag_ = nullptr;
}

bool WeakReference::IsValid() const {
  return flag_ && flag_->IsValid();
}

bool WeakReference::MaybeValid() const {
  return flag_ && flag_->MaybeValid();
}

WeakReferenceOwner::WeakReferenceOwner() = default;

WeakReferenceOwner::~WeakReferenceOwner() {
  if (flag_) {
    flag_->Invalidate();
  }
}

WeakReference WeakReferenceOwner::GetRef() const {
  // Created on first use, so an owner that never hands out a reference allocates no flag.
  if (!flag_) {
    flag_ = MakeRefCounted<WeakReference::Flag>();
  }
  return WeakReference(flag_);
}

bool WeakReferenceOwner::HasRefs() const {
  // The owner itself holds one reference, so a count of 2 means one outstanding.
  return flag_ && !flag_->HasOneRef();
}

void WeakReferenceOwner::Invalidate() {
  if (flag_) {
    flag_->Invalidate();
    // Old references keep the invalidated flag, and the next GetRef() makes a new one.
    flag_ = nullptr;
  }
}

}  // namespace base::internal
