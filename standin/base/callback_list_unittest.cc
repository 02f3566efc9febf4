/*
 * Checks how callback lists and their subscriptions depend on each other: a once-list forgets what
 * it ran, and either side may go first. Callbacks log characters, so the string shows both order
 * and count.
 */
#include "base/callback_list.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/functional/bind.h"

namespace base {
namespace {

void Append(std::string* log, char c) {
  log->push_back(c);
}

TEST(CallbackListTest, OnceListRunsEachCallbackOnceInOrder) {
  OnceClosureList list;
  std::string log;
  CallbackListSubscription a = list.Add(BindOnce(&Append, &log, 'a'));
  CallbackListSubscription b = list.Add(BindOnce(&Append, &log, 'b'));
  list.Notify();
  // The first run emptied the list, so this one adds nothing.
  list.Notify();
  EXPECT_EQ(log, "ab");
  EXPECT_TRUE(list.empty());
}

TEST(CallbackListTest, DroppedSubscriptionRemovesItsCallback) {
  OnceClosureList list;
  std::string log;
  CallbackListSubscription a = list.Add(BindOnce(&Append, &log, 'a'));
  {
    CallbackListSubscription b = list.Add(BindOnce(&Append, &log, 'b'));
  }
  // Assigning an empty subscription runs the removal closure at once.
  a = CallbackListSubscription();
  EXPECT_TRUE(list.empty());
  list.Notify();
  EXPECT_EQ(log, "");
}

TEST(CallbackListTest, SubscriptionOutlivesItsList) {
  auto list = std::make_unique<RepeatingClosureList>();
  CallbackListSubscription sub = list->Add(BindRepeating([] {}));
  list.reset();
  // The subscription still holds its closure, though the weak pointer bound in it is dead.
  EXPECT_TRUE(sub);
  sub = CallbackListSubscription();  // Must not touch the dead list.
  EXPECT_FALSE(sub);
}

TEST(CallbackListTest, RepeatingCallbackMayDropALaterOneWhileRunning) {
  RepeatingClosureList list;
  std::string log;
  CallbackListSubscription second;
  CallbackListSubscription first = list.Add(BindRepeating(
      [](std::string* log, CallbackListSubscription* second) {
        log->push_back('1');
        *second = CallbackListSubscription();
      },
      &log, &second));
  second = list.Add(BindRepeating(&Append, &log, '2'));
  list.Notify();
  list.Notify();
  // Each run logs only "1": the first callback erases the second before its turn, and the lookup
  // by id then misses it.
  EXPECT_EQ(log, "11");
}

}  // namespace
}  // namespace base
