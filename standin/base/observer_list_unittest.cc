/*
 * Tests ObserverList when it is changed, re-entered or destroyed while a loop runs over it, then
 * its checked failures and two scoped observation helpers. Counter observers act from inside
 * OnEvent, so the change happens while an iterator is live, and the call counts show who was
 * reached. The order of AddObserver calls matters, because it is the order of notification.
 */
#include "base/observer_list.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/scoped_multi_source_observation.h"
#include "base/scoped_observation.h"
#include "base/test/gtest_util.h"

namespace base {
namespace {

class Observer : public CheckedObserver {
 public:
  virtual void OnEvent(ObserverList<Observer>* list) = 0;
};

// Counts calls and runs an optional action on each.
class Counter : public Observer {
 public:
  using Action = void (*)(Counter* self, ObserverList<Observer>* list);
  explicit Counter(Action action = nullptr) : action_(action) {}
  void OnEvent(ObserverList<Observer>* list) override {
    // Counted before the action runs, so an action can tell its first call from later ones.
    ++calls;
    if (action_) {
      action_(this, list);
    }
  }
  int calls = 0;
  // The observer that an action adds or removes. Actions are plain function pointers, so their
  // lambdas cannot capture it.
  Observer* other = nullptr;

 private:
  Action action_;
};

void Notify(ObserverList<Observer>& list) {
  for (Observer& o : list) {
    o.OnEvent(&list);
  }
}

// The slots are removed_early 0, removes_self 1, removes_next 2, removes_earlier 3 and
// removed_late 4. The first pass empties slots 1, 4 and 0 in that order without shifting the
// others, so 2 and 3 still get their turn and 4 is skipped. The list is compacted when the loop's
// iterator goes, leaving two observers for the second pass.
TEST(ObserverListTest, RemovalDuringIteration) {
  ObserverList<Observer> list;
  Counter removes_self([](Counter* self, ObserverList<Observer>* l) {
    l->RemoveObserver(self);
  });
  Counter removes_next([](Counter* self, ObserverList<Observer>* l) {
    l->RemoveObserver(self->other);
  });
  Counter removed_early;
  Counter removes_earlier([](Counter* self, ObserverList<Observer>* l) {
    l->RemoveObserver(self->other);
  });
  Counter removed_late;
  removes_next.other = &removed_late;
  removes_earlier.other = &removed_early;
  list.AddObserver(&removed_early);
  list.AddObserver(&removes_self);
  list.AddObserver(&removes_next);
  list.AddObserver(&removes_earlier);
  list.AddObserver(&removed_late);

  Notify(list);
  EXPECT_EQ(removes_self.calls, 1);
  EXPECT_EQ(removed_early.calls, 1);  // Already notified when removed.
  EXPECT_EQ(removes_earlier.calls, 1);
  EXPECT_EQ(removed_late.calls, 0);  // Removed before its turn.
  EXPECT_FALSE(list.HasObserver(&removes_self));
  EXPECT_FALSE(removes_self.IsInObserverList());
  EXPECT_TRUE(removes_next.IsInObserverList());

  Notify(list);
  EXPECT_EQ(removes_self.calls, 1);
  EXPECT_EQ(removes_next.calls, 2);
  EXPECT_EQ(removed_early.calls, 1);
}

// The iterator compares its index with the current size at each step, so `added`, appended at
// index 1 while index 0 is being notified, is reached in the same pass.
TEST(ObserverListTest, AdditionDuringIterationIsNotified) {
  ObserverList<Observer> list;
  Counter added;
  Counter adder([](Counter* self, ObserverList<Observer>* l) {
    if (!l->HasObserver(self->other)) {
      l->AddObserver(self->other);
    }
  });
  adder.other = &added;
  list.AddObserver(&adder);
  Notify(list);
  EXPECT_EQ(added.calls, 1);
}

TEST(ObserverListTest, ClearDuringIterationAndNestedIteration) {
  ObserverList<Observer> list;
  Counter clears([](Counter*, ObserverList<Observer>* l) { l->Clear(); });
  Counter after;
  Counter nests([](Counter* self, ObserverList<Observer>* l) {
    // Without this condition the nested Notify would recurse endlessly. The inner pass calls
    // `nests` and `after`, then the outer pass goes on to `after`, giving two calls apiece.
    if (self->calls == 1) {
      Notify(*l);  // Reentrant notification reaches everyone once more.
    }
  });
  list.AddObserver(&nests);
  list.AddObserver(&after);
  Notify(list);
  EXPECT_EQ(nests.calls, 2);
  EXPECT_EQ(after.calls, 2);

  list.AddObserver(&clears);
  list.RemoveObserver(&nests);
  // Taken out and added again so that `clears` comes before it.
  list.RemoveObserver(&after);
  list.AddObserver(&after);
  Notify(list);
  EXPECT_EQ(after.calls, 2);  // Cleared before its turn.
  EXPECT_TRUE(list.empty());
  EXPECT_FALSE(after.IsInObserverList());
}

// The list's destructor nulls the running iterator's list pointer, so the loop's next step sees
// the end and does not read the freed entries.
TEST(ObserverListTest, ListDestroyedDuringIterationEndsIt) {
  struct Owner {
    ObserverList<Observer> list;
  };
  auto owner = std::make_unique<Owner>();
  // Static, so that the captureless lambda below can reach the owner.
  static std::unique_ptr<Owner>* owner_slot = nullptr;
  owner_slot = &owner;
  Counter destroys_owner(
      [](Counter*, ObserverList<Observer>*) { owner_slot->reset(); });
  Counter after;
  owner->list.AddObserver(&destroys_owner);
  owner->list.AddObserver(&after);
  for (Observer& o : owner->list) {
    o.OnEvent(nullptr);
  }
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(destroys_owner.calls, 1);
  EXPECT_EQ(after.calls, 0);
  EXPECT_FALSE(after.IsInObserverList());
}

TEST(ObserverListTest, RemovingAnAbsentObserverDoesNothing) {
  ObserverList<Observer> list;
  Counter a;
  list.RemoveObserver(&a);
  list.RemoveObserver(nullptr);
  EXPECT_TRUE(list.empty());
  EXPECT_FALSE(list.HasObserver(nullptr));
}

TEST(ObserverListDeathTest, ContractBreaches) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  {
    ObserverList<Observer> list;
    Counter a;
    list.AddObserver(&a);
    EXPECT_CHECK_DEATH(list.AddObserver(&a));
    list.RemoveObserver(&a);
  }
  auto notify_destroyed = [] {
    ObserverList<Observer> list;
    auto gone = std::make_unique<Counter>();
    list.AddObserver(gone.get());
    // The list's weak reference expires here, so Notify fails on dereferencing the iterator,
    // before OnEvent is called.
    gone.reset();
    Notify(list);
  };
  EXPECT_CHECK_DEATH(notify_destroyed());
  auto destroy_non_empty = [] {
    Counter a;
    ObserverList<Observer, /*check_empty=*/true> list;
    list.AddObserver(&a);
  };
  EXPECT_CHECK_DEATH(destroy_non_empty());
  auto reenter = [] {
    ObserverList<Observer, false, /*allow_reentrancy=*/false> list;
    Counter a;
    // One observer is needed for the outer body to run; the inner begin() then finds a live
    // iterator and fails.
    list.AddObserver(&a);
    for (Observer& o : list) {
      for (Observer& inner : list) {
        (void)o;
        (void)inner;
      }
    }
  };
  EXPECT_CHECK_DEATH(reenter());
}

// A plain observer interface, not a CheckedObserver.
struct PlainObserver {
  int calls = 0;
};

class Source {
 public:
  void AddObserver(PlainObserver* o) { observers_.AddObserver(o); }
  void RemoveObserver(PlainObserver* o) { observers_.RemoveObserver(o); }
  bool HasObserver(PlainObserver* o) const { return observers_.HasObserver(o); }

 private:
  // PlainObserver is not a CheckedObserver, so the list keeps no weak reference and cannot notice
  // a destroyed observer.
  ObserverList<PlainObserver>::Unchecked observers_;
};

TEST(ScopedObservationTest, ObservesUntilResetOrDestroyed) {
  Source source;
  PlainObserver observer;
  {
    ScopedObservation<Source, PlainObserver> observation(&observer);
    EXPECT_FALSE(observation.IsObserving());
    observation.Observe(&source);
    EXPECT_TRUE(source.HasObserver(&observer));
    EXPECT_TRUE(observation.IsObservingSource(&source));
    EXPECT_EQ(observation.GetSource(), &source);
    observation.Reset();
    EXPECT_FALSE(source.HasObserver(&observer));
    observation.Reset();  // Harmless when not observing.
    // Left observing, so the end of the scope has to remove the observer.
    observation.Observe(&source);
  }
  EXPECT_FALSE(source.HasObserver(&observer));
}

TEST(ScopedObservationTest, MultiSource) {
  Source a, b;
  PlainObserver observer;
  {
    ScopedMultiSourceObservation<Source, PlainObserver> observations(&observer);
    observations.AddObservation(&a);
    observations.AddObservation(&b);
    EXPECT_EQ(observations.GetSourcesCount(), 2u);
    EXPECT_TRUE(a.HasObserver(&observer));
    // `a` is removed by hand, while `b` is left for the end of the scope.
    observations.RemoveObservation(&a);
    EXPECT_FALSE(a.HasObserver(&observer));
    EXPECT_FALSE(observations.IsObservingSource(&a));
    EXPECT_TRUE(observations.IsObservingAnySource());
    EXPECT_CHECK_DEATH(observations.AddObservation(&b));
    EXPECT_CHECK_DEATH(observations.RemoveObservation(&a));
  }
  EXPECT_FALSE(b.HasObserver(&observer));
}

}  // namespace
}  // namespace base
