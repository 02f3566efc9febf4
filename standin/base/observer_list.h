// A list of observers that may be changed while it is being iterated.
//
//   base::ObserverList<Observer> observers_;
//   observers_.AddObserver(&observer);
//   for (Observer& o : observers_) o.OnChanged();
//
// Adding an observer twice CHECKs; removing one that is absent does nothing.
// An observer removed during iteration is skipped from then on; one added
// during iteration is notified by the iterations already running. Observers
// deriving from base::CheckedObserver are also checked for being destroyed
// while still in the list. The list may be destroyed by an observer during
// iteration; the iteration then ends. With `check_empty` the list CHECKs at
// destruction that every observer has been removed; without
// `allow_reentrancy` a nested iteration CHECKs.
//
// Threading: used on one sequence, not thread-safe.

#ifndef BASE_OBSERVER_LIST_H_
#define BASE_OBSERVER_LIST_H_

#include <stddef.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/check.h"
#include "base/observer_list_types.h"

namespace base {

template <typename ObserverType,
          bool check_empty = false,
          bool allow_reentrancy = true>
class ObserverList {
  static constexpr bool kChecked =
      std::is_base_of_v<CheckedObserver, ObserverType>;

  struct Entry {
    ObserverType* observer;
    // Set for checked observers only.
    std::weak_ptr<int> alive;
  };

 public:
  // The same list, for observers that are not CheckedObservers.
  using Unchecked = ObserverList<ObserverType, check_empty, allow_reentrancy>;

  class Iter {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = ObserverType;
    using difference_type = ptrdiff_t;
    using pointer = ObserverType*;
    using reference = ObserverType&;

    Iter() = default;
    explicit Iter(const ObserverList* list) : list_(list) {
      CHECK(allow_reentrancy || list_->live_iters_.empty())
          << "re-entrant iteration of a non-reentrant ObserverList";
      Attach();
      SkipRemoved();
    }
    Iter(const Iter& other) : list_(other.list_), index_(other.index_) {
      Attach();
    }
    Iter& operator=(const Iter& other) {
      if (this != &other) {
        Detach();
        list_ = other.list_;
        index_ = other.index_;
        Attach();
      }
      return *this;
    }
    ~Iter() { Detach(); }

    bool operator==(const Iter& other) const {
      return AtEnd() == other.AtEnd() &&
             (AtEnd() || (list_ == other.list_ && index_ == other.index_));
    }

    Iter& operator++() {
      ++index_;
      SkipRemoved();
      return *this;
    }

    ObserverType& operator*() const {
      CHECK(!AtEnd());
      const Entry& entry = list_->entries_[index_];
      if constexpr (kChecked) {
        CHECK(!entry.alive.expired())
            << "an observer was destroyed while still in an ObserverList";
      }
      return *entry.observer;
    }
    ObserverType* operator->() const { return &**this; }

   private:
    friend class ObserverList;

    bool AtEnd() const { return !list_ || index_ >= list_->entries_.size(); }
    void SkipRemoved() {
      while (!AtEnd() && !list_->entries_[index_].observer) {
        ++index_;
      }
    }
    void Attach() {
      if (list_) {
        list_->live_iters_.push_back(this);
      }
    }
    void Detach() {
      if (list_) {
        std::vector<Iter*>& iters = list_->live_iters_;
        iters.erase(std::find(iters.rbegin(), iters.rend(), this).base() - 1);
        if (iters.empty()) {
          list_->Compact();
        }
      }
      list_ = nullptr;
    }

    // Null at the end, and once the list is destroyed.
    const ObserverList* list_ = nullptr;
    size_t index_ = 0;
  };

  using iterator = Iter;
  using const_iterator = Iter;

  ObserverList() = default;
  ObserverList(const ObserverList&) = delete;
  ObserverList& operator=(const ObserverList&) = delete;
  ~ObserverList() {
    // An observer may destroy the list's owner while being notified; the
    // running iterations then end without touching it again.
    for (Iter* iter : live_iters_) {
      iter->list_ = nullptr;
    }
    live_iters_.clear();
    if constexpr (check_empty) {
      CHECK(empty()) << "ObserverList destroyed with observers still in it";
    }
    for (Entry& entry : entries_) {
      OnRemoved(entry);
    }
  }

  // REQUIRES: `observer` is not null and not already in the list (checked).
  void AddObserver(ObserverType* observer) {
    CHECK(observer);
    CHECK(!HasObserver(observer)) << "observer added twice to an ObserverList";
    Entry entry{observer, {}};
    if constexpr (kChecked) {
      const CheckedObserver* checked = observer;
      entry.alive = checked->alive_;
      ++*checked->alive_;
    }
    entries_.push_back(std::move(entry));
  }

  void RemoveObserver(const ObserverType* observer) {
    auto it = Find(observer);
    if (it == entries_.end()) {
      return;
    }
    OnRemoved(*it);
    if (!live_iters_.empty()) {
      // Running iterators hold indices; the slot is dropped when they finish.
      it->observer = nullptr;
    } else {
      entries_.erase(it);
    }
  }

  bool HasObserver(const ObserverType* observer) const {
    return observer && Find(observer) != entries_.end();
  }

  void Clear() {
    for (Entry& entry : entries_) {
      OnRemoved(entry);
      entry.observer = nullptr;
    }
    if (live_iters_.empty()) {
      entries_.clear();
    }
  }

  bool empty() const {
    return std::none_of(entries_.begin(), entries_.end(),
                        [](const Entry& e) { return e.observer != nullptr; });
  }

  Iter begin() const { return Iter(this); }
  Iter end() const { return Iter(); }

 private:
  auto Find(const ObserverType* observer) {
    return std::find_if(
        entries_.begin(), entries_.end(),
        [observer](const Entry& e) { return e.observer == observer; });
  }
  auto Find(const ObserverType* observer) const {
    return std::find_if(
        entries_.begin(), entries_.end(),
        [observer](const Entry& e) { return e.observer == observer; });
  }

  static void OnRemoved(Entry& entry) {
    if constexpr (kChecked) {
      if (std::shared_ptr<int> alive = entry.alive.lock()) {
        --*alive;
      }
      entry.alive.reset();
    }
  }

  void Compact() const {
    std::erase_if(entries_, [](const Entry& e) { return !e.observer; });
  }

  // Mutable so that const iteration can drop removed slots when it ends.
  mutable std::vector<Entry> entries_;
  // Iterators in use; removed slots are dropped when the last one ends.
  mutable std::vector<Iter*> live_iters_;
};

}  // namespace base

#endif  // BASE_OBSERVER_LIST_H_
