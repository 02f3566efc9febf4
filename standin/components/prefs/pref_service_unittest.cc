/*
 * Exercises PrefService's reads, writes, observer notices and scoped updates on a test service
 * whose user, managed and extension layers can be set directly. SetUp registers keys of the
 * various types with known defaults; the tests then change layers and check what the service
 * reads. Setters such as SetInteger go through the service's type checks, while SetUserPref plants
 * a raw value in the user layer, which is how wrongly typed stored values are produced. Notices
 * are counted with RecordingObserver.
 */
#include "components/prefs/pref_service.h"

#include <stdint.h>

#include <limits>
#include <string>

#include <gtest/gtest.h>
#include "base/time/time.h"
#include "base/values.h"
#include "components/prefs/pref_observer.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/scoped_user_pref_update.h"
#include "components/prefs/testing_pref_service.h"

namespace {

constexpr char kBool[] = "test.bool";
constexpr char kInt[] = "test.int";
constexpr char kDouble[] = "test.double";
constexpr char kString[] = "test.nested.string";
constexpr char kList[] = "test.list";
constexpr char kDict[] = "test.dict";
constexpr char kCounter[] = "test.counter";
constexpr char kTime[] = "test.time";

class PrefServiceTest : public testing::Test {
 protected:
  void SetUp() override {
    PrefRegistrySimple* registry = prefs_.registry();
    // The integer and string defaults are distinctive, so reading 7 or "default" shows that no
    // layer answered. Another registration here would break the count in
    // RegistryKeepsRegistrationOrder.
    registry->RegisterBooleanPref(kBool, true);
    registry->RegisterIntegerPref(kInt, 7);
    registry->RegisterDoublePref(kDouble, 1.5);
    registry->RegisterStringPref(kString, "default");
    registry->RegisterListPref(kList);
    base::Value::Dict dict;
    dict.Set("type", "pelva");
    dict.Set("random", false);
    registry->RegisterDictionaryPref(kDict, std::move(dict));
    registry->RegisterUint64Pref(kCounter, 0);
    registry->RegisterTimePref(kTime, base::Time());
  }

  TestingPrefServiceSimple prefs_;
};

// Records every change notice it gets.
class RecordingObserver : public PrefObserver {
 public:
  // Adds one entry per call, so the size of the list counts the notices and an unwanted one shows
  // up as an extra.
  void OnPreferenceChanged(PrefService* service,
                           const std::string& pref_name) override {
    names.push_back(pref_name);
  }
  std::vector<std::string> names;
};

// One Preference pointer serves throughout because it asks the service anew on each call. The key
// reads 7, then the user's 8, then policy's 9, and 7 again once both are gone.
TEST_F(PrefServiceTest, LayersAnswerInOrderPolicyUserDefault) {
  const PrefService::Preference* pref = prefs_.FindPreference(kInt);
  ASSERT_TRUE(pref);
  EXPECT_EQ(7, prefs_.GetInteger(kInt));
  EXPECT_TRUE(pref->IsDefaultValue());
  EXPECT_FALSE(pref->HasUserSetting());
  EXPECT_FALSE(prefs_.HasPrefPath(kInt));

  prefs_.SetInteger(kInt, 8);
  EXPECT_EQ(8, prefs_.GetInteger(kInt));
  EXPECT_FALSE(pref->IsDefaultValue());
  EXPECT_TRUE(pref->IsUserControlled());
  EXPECT_TRUE(prefs_.HasPrefPath(kInt));

  prefs_.SetManagedPref(kInt, base::Value(9));
  EXPECT_EQ(9, prefs_.GetInteger(kInt));
  EXPECT_TRUE(pref->IsManaged());
  EXPECT_TRUE(pref->HasUserSetting());

  // Clearing removes only the user's value; policy still answers.
  prefs_.ClearPref(kInt);
  EXPECT_EQ(9, prefs_.GetInteger(kInt));
  EXPECT_FALSE(pref->HasUserSetting());
  prefs_.RemoveManagedPref(kInt);
  EXPECT_EQ(7, prefs_.GetInteger(kInt));
  EXPECT_TRUE(pref->IsDefaultValue());
}

TEST_F(PrefServiceTest, AnExtensionsValueWinsOverTheUsersNotPolicy) {
  const PrefService::Preference* pref = prefs_.FindPreference(kInt);
  RecordingObserver observer;
  prefs_.AddPrefObserver(kInt, &observer);
  prefs_.SetInteger(kInt, 8);
  prefs_.SetExtensionPref(kInt, base::Value(10));
  EXPECT_EQ(10, prefs_.GetInteger(kInt));
  EXPECT_TRUE(pref->IsExtensionControlled());
  EXPECT_FALSE(pref->IsUserModifiable());
  EXPECT_EQ(2u, observer.names.size());
  // Hidden under the extension's value: no change shows.
  prefs_.SetInteger(kInt, 5);
  EXPECT_EQ(2u, observer.names.size());

  prefs_.SetManagedPref(kInt, base::Value(9));
  EXPECT_EQ(9, prefs_.GetInteger(kInt));
  EXPECT_TRUE(pref->IsManaged());
  EXPECT_FALSE(pref->IsExtensionControlled());
  prefs_.SetExtensionPref(kInt, base::Value(11));
  EXPECT_EQ(3u, observer.names.size());

  // Removing policy uncovers the extension's 11, and removing that uncovers the user's 5, written
  // while hidden, so the count goes from three to five.
  prefs_.RemoveManagedPref(kInt);
  prefs_.RemoveExtensionPref(kInt);
  EXPECT_EQ(5, prefs_.GetInteger(kInt));
  EXPECT_TRUE(pref->IsUserModifiable());
  EXPECT_EQ(5u, observer.names.size());
  prefs_.RemovePrefObserver(kInt, &observer);
}

// An explicit true equals the registered default but is kept, so the user's choice would survive a
// later change of the default.
TEST_F(PrefServiceTest, SettingTheDefaultValueStillStoresAUserValue) {
  prefs_.SetBoolean(kBool, true);
  EXPECT_TRUE(prefs_.FindPreference(kBool)->HasUserSetting());
  EXPECT_FALSE(prefs_.FindPreference(kBool)->IsDefaultValue());
}

TEST_F(PrefServiceTest, StoredValueOfTheWrongTypeIsIgnored) {
  // SetBoolean and SetString fix the type of what they write, so these mismatched values have to
  // be planted in the store.
  prefs_.SetUserPref(kBool, base::Value("yes"));
  prefs_.SetUserPref(kString, base::Value(3));
  EXPECT_TRUE(prefs_.GetBoolean(kBool));
  EXPECT_EQ("default", prefs_.GetString(kString));
  EXPECT_TRUE(prefs_.FindPreference(kBool)->IsDefaultValue());
  EXPECT_EQ(nullptr, prefs_.GetUserPrefValue(kBool));
  // A JSON integer may stand for a double.
  prefs_.SetUserPref(kDouble, base::Value(2));
  EXPECT_EQ(2.0, prefs_.GetDouble(kDouble));
}

TEST_F(PrefServiceTest, CountersAndTimesAreStoredAsDecimalText) {
  // This is 18446744073709551614, which neither an int nor a double holds exactly, so reading it
  // back intact depends on the text form.
  const uint64_t big = std::numeric_limits<uint64_t>::max() - 1;
  prefs_.SetUint64(kCounter, big);
  EXPECT_EQ(big, prefs_.GetUint64(kCounter));
  ASSERT_TRUE(prefs_.GetUserPref(kCounter)->is_string());
  EXPECT_EQ("18446744073709551614", prefs_.GetUserPref(kCounter)->GetString());
  EXPECT_EQ("0", prefs_.GetDefaultPrefValue(kCounter)->GetString());

  const base::Time time = base::Time::FromDeltaSinceWindowsEpoch(
      base::TimeDelta::FromMicroseconds(13300000000123456));
  prefs_.SetTime(kTime, time);
  EXPECT_EQ(time, prefs_.GetTime(kTime));
  EXPECT_EQ("13300000000123456", prefs_.GetUserPref(kTime)->GetString());

  // Text that is no number reads as zero and the null time.
  prefs_.SetUserPref(kCounter, base::Value("many"));
  prefs_.SetUserPref(kTime, base::Value("soon"));
  EXPECT_EQ(0u, prefs_.GetUint64(kCounter));
  EXPECT_EQ(base::Time(), prefs_.GetTime(kTime));
}

TEST_F(PrefServiceTest, DefaultOverrideKeepsTypeAndFlags) {
  prefs_.registry()->RegisterBooleanPref("test.flagged", true,
                                         PrefRegistry::LOSSY_PREF);
  // Replaces the default alone; the flags given at registration must stay.
  prefs_.registry()->SetDefaultPrefValue("test.flagged", base::Value(false));
  EXPECT_FALSE(prefs_.GetBoolean("test.flagged"));
  EXPECT_EQ(PrefRegistry::LOSSY_PREF,
            prefs_.FindPreference("test.flagged")->registration_flags());
  // A stored value still wins over the new default.
  prefs_.SetBoolean("test.flagged", true);
  EXPECT_TRUE(prefs_.GetBoolean("test.flagged"));
}

TEST_F(PrefServiceTest, RegistryKeepsRegistrationOrder) {
  const std::vector<std::string>& order = prefs_.registry()->registered_paths();
  // Eight matches the registrations in SetUp, with kBool first and kTime last.
  ASSERT_EQ(8u, order.size());
  EXPECT_EQ(kBool, order.front());
  EXPECT_EQ(kTime, order.back());
}

using PrefServiceDeathTest = PrefServiceTest;

// EXPECT_DEATH runs its statement in a child process, so the failed CHECKs leave prefs_ here
// untouched. The patterns match part of the message, which tells one CHECK from another.
// FindPreference differs: it answers null for an unknown key instead of dying.
TEST_F(PrefServiceDeathTest, ProgrammingErrorsCheck) {
  EXPECT_DEATH(prefs_.registry()->RegisterIntegerPref(kInt, 1),
               "previously registered pref: test.int");
  EXPECT_DEATH(
      prefs_.registry()->SetDefaultPrefValue("test.unknown", base::Value(1)),
      "unregistered pref: test.unknown");
  EXPECT_DEATH(prefs_.registry()->SetDefaultPrefValue(kInt, base::Value("1")),
               "Wrong type");
  EXPECT_DEATH(prefs_.GetBoolean("test.unknown"),
               "read an unregistered pref: test.unknown");
  EXPECT_DEATH(prefs_.SetBoolean("test.unknown", true),
               "write an unregistered pref: test.unknown");
  EXPECT_DEATH(prefs_.ClearPref("test.unknown"),
               "clear an unregistered pref: test.unknown");
  EXPECT_DEATH(prefs_.SetString(kInt, "8"), "Trying to set pref test.int");
  EXPECT_DEATH(prefs_.GetString(kInt), "is not a string");
  EXPECT_EQ(nullptr, prefs_.FindPreference("test.unknown"));
}

TEST_F(PrefServiceTest, ObserversHearRealChangesOnly) {
  RecordingObserver observer;
  prefs_.AddPrefObserver(kInt, &observer);
  prefs_.SetInteger(kInt, 8);
  prefs_.SetInteger(kInt, 8);       // unchanged
  prefs_.SetBoolean(kBool, false);  // another key
  prefs_.ClearPref(kInt);
  prefs_.ClearPref(kInt);  // nothing to clear
  // The first write of 8 and the first clear count; the repeats change nothing, and the boolean is
  // another key.
  EXPECT_EQ(2u, observer.names.size());

  // Under a policy value a user change does not change what the key reads.
  prefs_.SetManagedPref(kInt, base::Value(1));
  EXPECT_EQ(3u, observer.names.size());
  prefs_.SetInteger(kInt, 5);
  EXPECT_EQ(3u, observer.names.size());
  // Removed before policy goes, since that moves the read from 1 to 5 and would add a fourth
  // notice.
  prefs_.RemovePrefObserver(kInt, &observer);
  prefs_.RemoveManagedPref(kInt);
  EXPECT_EQ(3u, observer.names.size());
}

TEST_F(PrefServiceTest, ScopedDictUpdateStartsFromTheDefaultAndNotifiesOnce) {
  RecordingObserver observer;
  prefs_.AddPrefObserver(kDict, &observer);
  {
    ScopedDictPrefUpdate update(&prefs_, kDict);
    update->Set("type", "custom_image");
    update->Set("selected_value", "photo.png");
    // Edits go into the stored dictionary silently; the single report comes when the update leaves
    // its scope.
    EXPECT_TRUE(observer.names.empty());
  }
  EXPECT_EQ(1u, observer.names.size());
  const base::Value::Dict& dict = prefs_.GetDict(kDict);
  EXPECT_EQ("custom_image", *dict.FindString("type"));
  // The update did not set this entry, so it came from the copied default.
  EXPECT_EQ(false, dict.FindBool("random"));
  EXPECT_EQ("photo.png", *dict.FindString("selected_value"));
  // The default is untouched.
  EXPECT_EQ("pelva",
            *prefs_.GetDefaultPrefValue(kDict)->GetDict().FindString("type"));
  prefs_.RemovePrefObserver(kDict, &observer);
}

TEST_F(PrefServiceTest, ScopedUpdateNeverCopiesPolicyIntoTheUserLayer) {
  base::Value::List managed;
  managed.Append("[*.]example.com");
  prefs_.SetManagedPref(kList, base::Value(std::move(managed)));
  {
    ScopedListPrefUpdate update(&prefs_, kList);
    update->Append("user.example");
  }
  const base::Value::List& user = prefs_.GetUserPref(kList)->GetList();
  // Had the update started from what the key reads, the policy pattern would be here too and would
  // remain as the user's own after policy is removed.
  ASSERT_EQ(1u, user.size());
  EXPECT_EQ("user.example", user[0].GetString());
  // Policy still answers.
  EXPECT_EQ("[*.]example.com", prefs_.GetList(kList)[0].GetString());
}

// Merely creating the update must not fetch the mutable value, since GetMutableUserPref stores a
// copy of the default when the user layer has none. Such a copy would pin the key to the present
// default.
TEST_F(PrefServiceTest, UnusedScopedUpdateWritesNothing) {
  { ScopedDictPrefUpdate update(&prefs_, kDict); }
  EXPECT_FALSE(prefs_.FindPreference(kDict)->HasUserSetting());
  EXPECT_FALSE(prefs_.user_prefs_store()->has_pending_write());
}

}  // namespace
