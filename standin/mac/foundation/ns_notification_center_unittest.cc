/*
 * Registers observers whose callbacks append "tag:status" to one vector, posts notifications and
 * compares the whole vector, so one check catches a missing, extra or misordered delivery. The
 * fixture's helpers wrap registration and posting, and senders and observers are told apart by
 * address. The last test needs no center: it copies a notification and compares the fields.
 */
#include "mac/foundation/ns_notification_center.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/functional/bind.h"

namespace {

constexpr char kName[] = "StatusNotification";

class NSNotificationCenterTest : public testing::Test {
 protected:
  // Observes `name` from `object` and records "<tag>:<status>".
  void Observe(const void* observer,
               const char* tag,
               std::string name,
               const void* object) {
    center_.AddObserver(
        observer, std::move(name), object,
        base::BindRepeating(
            [](std::vector<std::string>* seen, const char* tag,
               const NSNotification& notification) {
              // A notification without an integer "status" is recorded as -1, so lost user info
              // still shows in the comparison.
              seen->push_back(
                  std::string(tag) + ":" +
                  std::to_string(
                      notification.UserInfo().FindInt("status").value_or(-1)));
            },
            &seen_, tag));
  }

  void Post(const void* sender, int status, const char* name = kName) {
    center_.PostNotification(NSNotification(
        name, sender, base::Value::Dict().Set("status", status)));
  }

  NSNotificationCenter center_;
  std::vector<std::string> seen_;
  // All four are zero because only their addresses matter; as separate members they have distinct
  // ones.
  const int sender_a_ = 0;
  const int sender_b_ = 0;
  const int observer_1_ = 0;
  const int observer_2_ = 0;
};

TEST_F(NSNotificationCenterTest, DeliversByNameAndSenderInOrder) {
  Observe(&observer_1_, "any", kName, nullptr);
  Observe(&observer_2_, "onlyA", kName, &sender_a_);
  Observe(&observer_2_, "other", "OtherName", nullptr);

  Post(&sender_a_, 1);
  // Sender B matches the "any" registration but not "onlyA", so this post adds just "any:2".
  Post(&sender_b_, 2);
  Post(&sender_b_, 3, "OtherName");
  EXPECT_EQ(seen_,
            (std::vector<std::string>{"any:1", "onlyA:1", "any:2", "other:3"}));
}

TEST_F(NSNotificationCenterTest, RemovalStopsEveryRegistrationOfTheObserver) {
  Observe(&observer_1_, "one", kName, nullptr);
  Observe(&observer_2_, "two", kName, nullptr);
  Observe(&observer_2_, "two-again", kName, &sender_a_);
  // Drops both observer_2_ registrations, with and without a sender, so three become one.
  center_.RemoveObserver(&observer_2_);
  EXPECT_EQ(center_.ObserverCountForTesting(), 1u);
  Post(&sender_a_, 4);
  EXPECT_EQ(seen_, (std::vector<std::string>{"one:4"}));
}

TEST_F(NSNotificationCenterTest, ObserverRemovedDuringAPostIsNotCalled) {
  // Registered first so that it removes the second observer while the same post is still being
  // delivered; in the other order "removed:5" would already be recorded.
  center_.AddObserver(
      &observer_1_, kName, nullptr,
      base::BindRepeating(
          [](NSNotificationCenter* center, const void* other,
             const NSNotification&) { center->RemoveObserver(other); },
          &center_, &observer_2_));
  Observe(&observer_2_, "removed", kName, nullptr);
  Post(&sender_a_, 5);
  EXPECT_TRUE(seen_.empty());
}

TEST(NSNotificationTest, CopiesCarryTheUserInfo) {
  const int sender = 0;
  NSNotification original("N", &sender,
                          base::Value::Dict().Set("version", "1.2"));
  NSNotification copy = original;
  EXPECT_EQ(copy.Name(), "N");
  EXPECT_EQ(copy.Object(), &sender);
  EXPECT_EQ(copy.UserInfo(), original.UserInfo());
}

}  // namespace
