/*
 * Tests the registrar and the pref members against an in-process pref service with one boolean and
 * one string key. Changes are made in both the user and the managed layer, because observers
 * follow the value the service answers and not one layer.
 */
#include "components/prefs/pref_change_registrar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"
#include "base/values.h"
#include "components/prefs/pref_member.h"
#include "components/prefs/testing_pref_service.h"

namespace {

constexpr char kFlag[] = "test.flag";
constexpr char kName[] = "test.name";

class PrefChangeRegistrarTest : public testing::Test {
 protected:
  void SetUp() override {
    prefs_.registry()->RegisterBooleanPref(kFlag, false);
    prefs_.registry()->RegisterStringPref(kName, "");
  }

  static void Record(std::vector<std::string>* out, const std::string& name) {
    out->push_back(name);
  }

  TestingPrefServiceSimple prefs_;
};

TEST_F(PrefChangeRegistrarTest, RunsTheKeysCallbackUntilRemoved) {
  std::vector<std::string> changes;
  int closure_runs = 0;
  {
    PrefChangeRegistrar registrar;
    registrar.Init(&prefs_);
    registrar.Add(kFlag, base::BindRepeating(&Record, &changes));
    registrar.Add(
        kName, base::BindRepeating([](int* runs) { ++*runs; }, &closure_runs));
    EXPECT_TRUE(registrar.IsObserved(kFlag));
    prefs_.SetBoolean(kFlag, true);
    prefs_.SetString(kName, "a");
    // The managed false overrides the user's true, so the answered value flips again and kFlag is
    // recorded a second time.
    prefs_.SetManagedPref(kFlag, base::Value(false));
    EXPECT_EQ((std::vector<std::string>{kFlag, kFlag}), changes);
    EXPECT_EQ(1, closure_runs);

    registrar.Remove(kName);
    prefs_.SetString(kName, "b");
    EXPECT_EQ(1, closure_runs);
  }
  // Gone with the registrar.
  prefs_.RemoveManagedPref(kFlag);
  // Dropping the managed value brings back the user's true, a real change, yet the count stays at
  // 2 because the registrar's destructor unregistered it.
  EXPECT_EQ(2u, changes.size());
}

TEST_F(PrefChangeRegistrarTest, CallbackMayRemoveItsOwnObserver) {
  PrefChangeRegistrar registrar;
  registrar.Init(&prefs_);
  int runs = 0;
  registrar.Add(kFlag, base::BindRepeating(
                           [](PrefChangeRegistrar* r, int* runs) {
                             ++*runs;
                             r->RemoveAll();
                           },
                           &registrar, &runs));
  // The first change runs the callback, which empties the registrar from inside its own call; the
  // second finds nobody registered, so runs stays 1.
  prefs_.SetBoolean(kFlag, true);
  prefs_.SetBoolean(kFlag, false);
  EXPECT_EQ(1, runs);
  EXPECT_TRUE(registrar.IsEmpty());
}

TEST_F(PrefChangeRegistrarTest, AddingAKeyTwiceChecks) {
  PrefChangeRegistrar registrar;
  registrar.Init(&prefs_);
  // DoNothing() converts to either callback type, so the closure type is spelled out to select one
  // Add() overload.
  registrar.Add(kFlag, base::RepeatingClosure(base::DoNothing()));
  EXPECT_DEATH(registrar.Add(kFlag, base::RepeatingClosure(base::DoNothing())),
               "Already registered");
}

TEST_F(PrefChangeRegistrarTest, MembersFollowTheirKey) {
  BooleanPrefMember flag;
  int runs = 0;
  flag.Init(kFlag, &prefs_,
            base::BindRepeating([](int* runs) { ++*runs; }, &runs));
  // Init() has already filled the cache with the registered default, without running the callback.
  EXPECT_FALSE(*flag);
  prefs_.SetBoolean(kFlag, true);
  EXPECT_TRUE(flag.GetValue());
  EXPECT_EQ(1, runs);

  flag.SetValue(false);
  EXPECT_FALSE(prefs_.GetBoolean(kFlag));
  EXPECT_FALSE(*flag);
  prefs_.SetManagedPref(kFlag, base::Value(true));
  EXPECT_TRUE(*flag);
  EXPECT_TRUE(flag.IsManaged());

  StringPrefMember name;
  name.Init(kName, &prefs_);
  prefs_.SetString(kName, "guid");
  EXPECT_EQ("guid", *name);

  flag.Destroy();
  prefs_.RemoveManagedPref(kFlag);
  // The three runs are the user's true, the member's false and the managed true. Removing the
  // managed value comes after Destroy() and adds none.
  EXPECT_EQ(3, runs);
}

}  // namespace
