/*
 * Exercises how a profile relates to its off-the-record profiles: finding and creating them, where
 * preference writes land, and which of the two a keyed-service factory serves. It also checks that
 * the previous session's exit type survives this session's write. Each test starts from its own
 * TestingProfile and gets off-the-record profiles from it. The factory tests ask only for the
 * chosen context, so no service is built.
 */
#include "chrome/browser/profiles/profile.h"

#include <gtest/gtest.h>

#include <memory>

#include "chrome/browser/prefs/pref_service_incognito_allowlist.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"
#include "chrome/test/base/testing_profile.h"
#include "components/prefs/pref_service.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"

namespace {

using profile_metrics::BrowserProfileType;

TEST(ProfileTest, OffTheRecordProfilePointsAtItsOriginal) {
  TestingProfile profile;
  EXPECT_FALSE(profile.HasPrimaryOTRProfile());
  // With false the call only looks and creates nothing; the later call with true makes the profile
  // that the last lookup then finds.
  EXPECT_EQ(nullptr, profile.GetPrimaryOTRProfile(false));
  Profile* otr = profile.GetPrimaryOTRProfile(true);
  ASSERT_NE(nullptr, otr);
  EXPECT_TRUE(otr->IsOffTheRecord());
  EXPECT_TRUE(otr->IsIncognitoProfile());
  EXPECT_EQ(&profile, otr->GetOriginalProfile());
  EXPECT_EQ(otr, profile.GetPrimaryOTRProfile(false));

  // An id of its own gives a second off-the-record profile beside the primary one, and its type is
  // not the incognito one. Together they make the two counted below.
  Profile* other = profile.GetOffTheRecordProfile(
      Profile::OTRProfileID("devtools"), true);
  EXPECT_EQ(BrowserProfileType::kOtherOffTheRecordProfile,
            other->GetProfileType());
  EXPECT_EQ(2u, profile.GetAllOffTheRecordProfiles().size());
}

// A key of the shared list written in a private window is the original's;
// any other key stays in the private window's memory.
TEST(ProfileTest, OffTheRecordWritesStayInMemoryExceptSharedKeys) {
  TestingProfile profile;
  const std::string shared = prefs::GetIncognitoPersistentPrefsAllowlist()[0];
  const char kPrivate[] = "translate.enabled";
  Profile* otr = profile.GetPrimaryOTRProfile(true);

  otr->GetPrefs()->SetBoolean(shared, true);
  otr->GetPrefs()->SetBoolean(kPrivate, false);

  EXPECT_TRUE(profile.GetPrefs()->GetBoolean(shared));
  EXPECT_TRUE(profile.GetPrefs()->GetBoolean(kPrivate));
  EXPECT_FALSE(otr->GetPrefs()->GetBoolean(kPrivate));
  // Null means the original holds no user value, so the true read above is the default. This also
  // catches a write that reached the original but happened to leave the same value there.
  EXPECT_EQ(nullptr, profile.GetTestingPrefService()->GetUserPref(kPrivate));

  // The original's own changes reach the private window unless shadowed.
  profile.GetPrefs()->SetBoolean(shared, false);
  EXPECT_FALSE(otr->GetPrefs()->GetBoolean(shared));
  profile.GetPrefs()->SetBoolean(kPrivate, true);
  // The false written earlier in the private window still shadows the key, even though the
  // original now has an explicit true.
  EXPECT_FALSE(otr->GetPrefs()->GetBoolean(kPrivate));
}

TEST(ProfileTest, LastExitTypeIsReadBeforeThisSessionWritesIt) {
  TestingProfile profile;
  // Plants the value a previous session would have left, before this session's first write.
  // SetExitType() then replaces it with "Normal", so the old value must be captured before the
  // overwrite for kCrashed to be reported.
  profile.GetTestingPrefService()->SetUserPref("profile.exit_type",
                                               base::Value("Crashed"));
  profile.SetExitType(ExitType::kClean);
  EXPECT_EQ(ExitType::kCrashed, profile.GetLastSessionExitType());
  EXPECT_EQ("Normal", profile.GetPrefs()->GetString("profile.exit_type"));
}

// Takes its selections from the test and makes GetBrowserContextToUse() public, so the choice of
// context can be checked directly.
class SelectionFactory : public ProfileKeyedServiceFactory {
 public:
  explicit SelectionFactory(const ProfileSelections& selections)
      : ProfileKeyedServiceFactory("SelectionFactory", selections) {}
  using ProfileKeyedServiceFactory::GetBrowserContextToUse;

 private:
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override {
    // A bare service is enough to satisfy the override, since the tests only ask which context
    // would be used.
    return std::make_unique<KeyedService>();
  }
};

TEST(ProfileKeyedServiceFactoryTest, SelectionsPickTheServingProfile) {
  enum Served { kNoService, kItself, kOriginal };
  struct Case {
    BrowserProfileType original_type;
    bool off_the_record;
    ProfileSelection selection;
    Served expected;
  } const kCases[] = {
      {BrowserProfileType::kRegular, false, ProfileSelection::kOriginalOnly,
       kItself},
      {BrowserProfileType::kRegular, true, ProfileSelection::kOriginalOnly,
       kNoService},
      {BrowserProfileType::kRegular, true,
       ProfileSelection::kRedirectedToOriginal, kOriginal},
      {BrowserProfileType::kRegular, true, ProfileSelection::kOwnInstance,
       kItself},
      {BrowserProfileType::kRegular, false, ProfileSelection::kNone,
       kNoService},
      {BrowserProfileType::kGuest, true, ProfileSelection::kOwnInstance,
       kItself},
      {BrowserProfileType::kSystem, false, ProfileSelection::kOwnInstance,
       kItself},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << "type " << static_cast<int>(c.original_type) << " otr "
                 << c.off_the_record << " selection "
                 << static_cast<int>(c.selection));
    // The selection is set for all three profile types, so a row need not say which setter matches
    // its original_type.
    SelectionFactory factory(ProfileSelections::Builder()
                                 .WithRegular(c.selection)
                                 .WithGuest(c.selection)
                                 .WithSystem(c.selection)
                                 .Build());
    std::unique_ptr<TestingProfile> original =
        TestingProfile::Builder().SetProfileType(c.original_type).Build();
    Profile* asked = c.off_the_record ? original->GetPrimaryOTRProfile(true)
                                      : original.get();
    // kItself means the profile that was asked, which in an off-the-record row is the private one.
    // For example, the kRedirectedToOriginal row asks with the private profile and expects
    // original, while the kOwnInstance row after it expects the private profile back.
    content::BrowserContext* expected =
        c.expected == kNoService ? nullptr
        : c.expected == kItself  ? static_cast<content::BrowserContext*>(asked)
                                 : original.get();
    EXPECT_EQ(expected, factory.GetBrowserContextToUse(asked));
  }
}

// The ready-made selection serves a regular profile's private profile as itself, without
// redirecting it, and gives a system profile no context.
TEST(ProfileKeyedServiceFactoryTest, RegularAndIncognitoLeavesSystemOut) {
  SelectionFactory factory(ProfileSelections::BuildForRegularAndIncognito());
  std::unique_ptr<TestingProfile> system =
      TestingProfile::Builder()
          .SetProfileType(BrowserProfileType::kSystem)
          .Build();
  EXPECT_EQ(nullptr, factory.GetBrowserContextToUse(system.get()));
  TestingProfile regular;
  Profile* otr = regular.GetPrimaryOTRProfile(true);
  EXPECT_EQ(otr, factory.GetBrowserContextToUse(otr));
}

}  // namespace
