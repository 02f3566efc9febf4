// Weak pointers: non-owning pointers that become null when the object goes
// away (or calls InvalidateWeakPtrs()). Callbacks bound to a WeakPtr receiver
// are cancelled: running them does nothing once the pointer is invalid.
//
//   class Loader {
//     void Start() {
//       runner_->PostTask(FROM_HERE, base::BindOnce(&Loader::OnDone,
//                                                   weak_factory_.GetWeakPtr()));
//     }
//     base::WeakPtrFactory<Loader> weak_factory_{this};  // Last member.
//   };
//
// Threading: a weak pointer may be copied and passed to any thread, but it is
// dereferenced (get(), ->, bool) and invalidated only on one sequence: the one
// where that first happens (checked). MaybeValid() may be asked anywhere; it
// can say "maybe" for an object already gone on its own sequence, never the
// reverse.

#ifndef BASE_MEMORY_WEAK_PTR_H_
#define BASE_MEMORY_WEAK_PTR_H_

#include <stddef.h>

#include <atomic>
#include <concepts>
#include <utility>

#include "base/check.h"
#include "base/memory/ref_counted.h"
#include "base/sequence_checker.h"

namespace base {

template <typename T>
class WeakPtr;

namespace internal {

class WeakReference {
 public:
  class Flag : public RefCountedThreadSafe<Flag> {
   public:
    Flag();
    void Invalidate();
    bool IsValid() const;
    bool MaybeValid() const;

   private:
    friend class RefCountedThreadSafe<Flag>;
    ~Flag();

    SequenceChecker sequence_checker_;
    std::atomic<bool> invalidated_{false};
  };

  WeakReference();
  explicit WeakReference(const scoped_refptr<Flag>& flag);
  WeakReference(const WeakReference& other);
  WeakReference(WeakReference&& other) noexcept;
  WeakReference& operator=(const WeakReference& other);
  WeakReference& operator=(WeakReference&& other) noexcept;
  ~WeakReference();

  void Reset();
  // REQUIRES: called on the flag's sequence (checked).
  bool IsValid() const;
  bool MaybeValid() const;

 private:
  scoped_refptr<const Flag> flag_;
};

class WeakReferenceOwner {
 public:
  WeakReferenceOwner();
  ~WeakReferenceOwner();

  WeakReference GetRef() const;
  bool HasRefs() const;
  void Invalidate();

 private:
  mutable scoped_refptr<WeakReference::Flag> flag_;
};

}  // namespace internal

template <typename T>
class WeakPtr {
 public:
  WeakPtr() = default;
  WeakPtr(std::nullptr_t) {}  // NOLINT
  template <typename U>
    requires std::convertible_to<U*, T*>
  WeakPtr(const WeakPtr<U>& other)  // NOLINT
      : ref_(other.ref_), ptr_(other.ptr_) {}
  template <typename U>
    requires std::convertible_to<U*, T*>
  WeakPtr(WeakPtr<U>&& other) noexcept  // NOLINT
      : ref_(std::move(other.ref_)), ptr_(std::exchange(other.ptr_, nullptr)) {}

  T* get() const { return ref_.IsValid() ? ptr_ : nullptr; }
  T& operator*() const {
    T* p = get();
    CHECK(p) << "dereferenced an invalid WeakPtr";
    return *p;
  }
  T* operator->() const {
    T* p = get();
    CHECK(p) << "dereferenced an invalid WeakPtr";
    return p;
  }
  explicit operator bool() const { return get() != nullptr; }

  void reset() {
    ref_.Reset();
    ptr_ = nullptr;
  }

  // See the header comment: thread-safe, may be a false "maybe".
  bool MaybeValid() const { return ref_.MaybeValid(); }
  // True when this pointed at an object that is gone; false for a null one.
  bool WasInvalidated() const { return ptr_ && !ref_.IsValid(); }

  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  template <typename U>
  friend class WeakPtr;
  template <typename U>
  friend class WeakPtrFactory;
  friend class WeakPtrFactoryBase;

  WeakPtr(internal::WeakReference&& ref, T* ptr)
      : ref_(std::move(ref)), ptr_(ptr) {}

  internal::WeakReference ref_;
  T* ptr_ = nullptr;
};

// Hands out weak pointers to one object. Declare it as the last member, so
// it is destroyed (invalidating the pointers) before the other members.
template <class T>
class WeakPtrFactory {
 public:
  explicit WeakPtrFactory(T* ptr) : ptr_(ptr) {}
  WeakPtrFactory(const WeakPtrFactory&) = delete;
  WeakPtrFactory& operator=(const WeakPtrFactory&) = delete;
  ~WeakPtrFactory() = default;

  WeakPtr<T> GetWeakPtr() { return WeakPtr<T>(owner_.GetRef(), ptr_); }
  WeakPtr<const T> GetWeakPtr() const
    requires(!std::is_const_v<T>)
  {
    return WeakPtr<const T>(owner_.GetRef(), ptr_);
  }
  WeakPtr<T> GetMutableWeakPtr() const {
    return WeakPtr<T>(owner_.GetRef(), ptr_);
  }

  // Invalidates every pointer handed out so far; new ones may follow.
  void InvalidateWeakPtrs() { owner_.Invalidate(); }
  bool HasWeakPtrs() const { return owner_.HasRefs(); }

 private:
  internal::WeakReferenceOwner owner_;
  T* const ptr_;
};

}  // namespace base

#endif  // BASE_MEMORY_WEAK_PTR_H_
