// scoped_refptr<T>: an owning pointer to a reference-counted object (one that
// has AddRef() and Release(), usually by deriving from base::RefCounted or
// base::RefCountedThreadSafe in ref_counted.h).
//
//   scoped_refptr<Foo> foo = base::MakeRefCounted<Foo>(args);
//
// Threading: the pointer itself is a plain value; whether the count may be
// touched from several threads is the pointee's business.

#ifndef BASE_MEMORY_SCOPED_REFPTR_H_
#define BASE_MEMORY_SCOPED_REFPTR_H_

#include <stddef.h>

#include <compare>
#include <concepts>
#include <functional>
#include <iosfwd>
#include <utility>

template <class T>
class scoped_refptr;

namespace base {

template <typename T, typename... Args>
scoped_refptr<T> MakeRefCounted(Args&&... args);

// Adopts a pointer whose count is already 1 (from `new` on a type that
// starts its count at one); rarely needed.
template <typename T>
scoped_refptr<T> AdoptRef(T* obj);

template <typename T>
scoped_refptr<T> WrapRefCounted(T* t) {
  return scoped_refptr<T>(t);
}

}  // namespace base

template <class T>
class scoped_refptr {
 public:
  using element_type = T;

  constexpr scoped_refptr() = default;
  constexpr scoped_refptr(std::nullptr_t) {}  // NOLINT
  // Takes a new reference to `p`.
  scoped_refptr(T* p) : ptr_(p) {  // NOLINT
    if (ptr_) {
      ptr_->AddRef();
    }
  }
  scoped_refptr(const scoped_refptr& r) : scoped_refptr(r.ptr_) {}
  template <typename U>
    requires std::convertible_to<U*, T*>
  scoped_refptr(const scoped_refptr<U>& r) : scoped_refptr(r.get()) {}  // NOLINT
  scoped_refptr(scoped_refptr&& r) noexcept : ptr_(std::exchange(r.ptr_, nullptr)) {}
  template <typename U>
    requires std::convertible_to<U*, T*>
  scoped_refptr(scoped_refptr<U>&& r) noexcept  // NOLINT
      : ptr_(r.release()) {}

  ~scoped_refptr() {
    if (ptr_) {
      ptr_->Release();
    }
  }

  T* get() const { return ptr_; }
  T& operator*() const { return *ptr_; }
  T* operator->() const { return ptr_; }
  explicit operator bool() const { return ptr_ != nullptr; }

  scoped_refptr& operator=(std::nullptr_t) {
    reset();
    return *this;
  }
  scoped_refptr& operator=(T* p) { return *this = scoped_refptr(p); }
  scoped_refptr& operator=(scoped_refptr r) noexcept {
    swap(r);
    return *this;
  }

  void reset() { scoped_refptr().swap(*this); }
  // Gives up the reference without releasing it.
  [[nodiscard]] T* release() { return std::exchange(ptr_, nullptr); }
  void swap(scoped_refptr& r) noexcept { std::swap(ptr_, r.ptr_); }

  template <typename U>
  bool operator==(const scoped_refptr<U>& rhs) const {
    return ptr_ == rhs.get();
  }
  bool operator==(std::nullptr_t) const { return ptr_ == nullptr; }
  template <typename U>
  bool operator==(const U* rhs) const {
    return ptr_ == rhs;
  }
  template <typename U>
  bool operator<(const scoped_refptr<U>& rhs) const {
    return ptr_ < rhs.get();
  }

 private:
  template <typename U, typename... Args>
  friend scoped_refptr<U> base::MakeRefCounted(Args&&... args);
  template <typename U>
  friend scoped_refptr<U> base::AdoptRef(U* obj);

  struct AdoptTag {};
  scoped_refptr(T* p, AdoptTag) : ptr_(p) {}

  T* ptr_ = nullptr;
};

namespace base {

template <typename T>
scoped_refptr<T> AdoptRef(T* obj) {
  return scoped_refptr<T>(obj, typename scoped_refptr<T>::AdoptTag());
}

template <typename T, typename... Args>
scoped_refptr<T> MakeRefCounted(Args&&... args) {
  return scoped_refptr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace base

template <typename T>
struct std::hash<scoped_refptr<T>> {
  size_t operator()(const scoped_refptr<T>& p) const {
    return std::hash<T*>()(p.get());
  }
};

#endif  // BASE_MEMORY_SCOPED_REFPTR_H_
