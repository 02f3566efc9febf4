/*
 * Checks ownership and lifetime of data attached to an object. Tracked counts destructions through
 * a pointer to a local of the test, so each step can tell what died and when. It can also call
 * back into its owner while dying, which exercises teardown.
 */
#include "base/supports_user_data.h"

#include <memory>

#include <gtest/gtest.h>

namespace base {
namespace {

// Makes the protected ClearAllUserData() callable from the tests.
class Holder : public SupportsUserData {
 public:
  using SupportsUserData::ClearAllUserData;
};

// Only the addresses serve as keys; the equal values do not matter.
const char kKeyA = 0;
const char kKeyB = 0;

// Records its destruction and, optionally, looks at its owner meanwhile.
class Tracked : public SupportsUserData::Data {
 public:
  Tracked(int value, int* destroyed, Holder* owner = nullptr)
      : value(value), destroyed_(destroyed), owner_(owner) {}
  ~Tracked() override {
    ++*destroyed_;
    if (owner_) {
      // The owner's data is being torn down; lookups must be safe.
      seen_during_teardown = owner_->GetUserData(&kKeyB);
      // The new data gets no owner, so it sets nothing when it dies; otherwise the owner's
      // clearing loop would never find its map empty.
      owner_->SetUserData(&kKeyB, std::make_unique<Tracked>(0, destroyed_));
    }
  }
  std::unique_ptr<Data> Clone() override {
    // The added 100 tells a clone from its original.
    return std::make_unique<Tracked>(value + 100, destroyed_);
  }

  int value;
  // Static, because the object that records it is gone when the test reads it.
  static inline Data* seen_during_teardown = nullptr;

 private:
  int* destroyed_;
  Holder* owner_;
};

// Keeps the default Clone(), which returns null, so CloneDataFrom() skips it.
class Uncloned : public SupportsUserData::Data {};

// The cast needs a Tracked under `key`; -1 means no data.
int ValueOf(const Holder& holder, const void* key) {
  auto* data = static_cast<Tracked*>(holder.GetUserData(key));
  return data ? data->value : -1;
}

TEST(SupportsUserDataTest, SetReplaceTakeRemove) {
  int destroyed = 0;
  Holder holder;
  EXPECT_EQ(holder.GetUserData(&kKeyA), nullptr);
  holder.SetUserData(&kKeyA, std::make_unique<Tracked>(1, &destroyed));
  holder.SetUserData(&kKeyB, std::make_unique<Tracked>(2, &destroyed));
  EXPECT_EQ(ValueOf(holder, &kKeyA), 1);
  holder.SetUserData(&kKeyA, std::make_unique<Tracked>(3, &destroyed));
  EXPECT_EQ(destroyed, 1);  // The replaced one.
  EXPECT_EQ(ValueOf(holder, &kKeyA), 3);

  std::unique_ptr<SupportsUserData::Data> taken = holder.TakeUserData(&kKeyA);
  EXPECT_EQ(static_cast<Tracked*>(taken.get())->value, 3);
  EXPECT_EQ(holder.GetUserData(&kKeyA), nullptr);
  EXPECT_EQ(holder.TakeUserData(&kKeyA), nullptr);
  holder.SetUserData(&kKeyB, nullptr);  // Removes.
  // Values 1 (replaced) and 2 (removed) are dead; 3 lives on in `taken`.
  EXPECT_EQ(destroyed, 2);
  holder.RemoveUserData(&kKeyB);
  EXPECT_EQ(destroyed, 2);
}

TEST(SupportsUserDataTest, CloneCopiesWhatCanBeCloned) {
  int destroyed = 0;
  Holder from, to;
  from.SetUserData(&kKeyA, std::make_unique<Tracked>(1, &destroyed));
  from.SetUserData(&kKeyB, std::make_unique<Uncloned>());
  to.CloneDataFrom(from);
  EXPECT_EQ(ValueOf(to, &kKeyA), 101);
  EXPECT_EQ(to.GetUserData(&kKeyB), nullptr);
}

TEST(SupportsUserDataTest, DataDestroyedWithItsOwnerMayTouchTheOwner) {
  int destroyed = 0;
  {
    Holder holder;
    holder.SetUserData(&kKeyA,
                       std::make_unique<Tracked>(1, &destroyed, &holder));
    holder.SetUserData(&kKeyB, std::make_unique<Tracked>(2, &destroyed));
    // A non-null start makes the null afterwards prove that the lookup ran and found nothing,
    // though kKeyB held data when teardown began.
    static Uncloned sentinel;
    Tracked::seen_during_teardown = &sentinel;  // Overwritten by the lookup.
  }
  EXPECT_EQ(Tracked::seen_during_teardown, nullptr);
  EXPECT_EQ(destroyed, 3);  // Both, and the one set during teardown.

  Holder holder;
  holder.SetUserData(&kKeyA, std::make_unique<Tracked>(1, &destroyed));
  holder.ClearAllUserData();
  // Three from the block above plus this one.
  EXPECT_EQ(destroyed, 4);
  EXPECT_EQ(holder.GetUserData(&kKeyA), nullptr);
}

}  // namespace
}  // namespace base
