/*
 * Checks the two autofill answers for tabs of different profile types, with the private-windows
 * preference off and on. Each case builds a profile, sets the preference on the original one and
 * asks the client attached to a test tab. A second test turns off the platform's own preferences
 * in a regular profile to show that they still count.
 */
#include "browser/ui/autofill/pelva_autofill_client.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/test/task_environment.h"
#include "chrome/test/base/testing_profile.h"
#include "components/autofill/core/common/autofill_prefs.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "content/public/test/web_contents_tester.h"

namespace {

using profile_metrics::BrowserProfileType;

class PelvaAutofillClientTest : public testing::Test {
 protected:
  // The client the tab's set-up makes for a tab of `profile`.
  std::pair<bool, bool> Answers(Profile* profile) {
    // The tab lives only for this call and the answers are returned by value, so nothing refers to
    // the profile when the caller destroys it.
    std::unique_ptr<content::WebContents> contents =
        content::WebContentsTester::CreateTestWebContents(profile);
    // Goes through the platform's factory instead of constructing PelvaAutofillClient, so the
    // answers also depend on which client a tab really gets.
    autofill::ChromeAutofillClient::CreateForWebContents(contents.get());
    autofill::ChromeAutofillClient* client =
        autofill::ChromeAutofillClient::FromWebContents(contents.get());
    return {client->IsAutofillEnabled(), client->IsAutofillProfileEnabled()};
  }

  base::test::TaskEnvironment task_environment_;
};

TEST_F(PelvaAutofillClientTest, PrivateWindowsNeedTheUsersChoice) {
  struct Case {
    BrowserProfileType type;
    bool private_windows;
    bool autofill;
    bool address;
  } const kCases[] = {
      {BrowserProfileType::kRegular, false, true, true},
      {BrowserProfileType::kGuest, false, true, true},
      {BrowserProfileType::kIncognito, false, false, false},
      {BrowserProfileType::kIncognito, true, true, true},
      {BrowserProfileType::kIsolated, false, false, false},
      {BrowserProfileType::kIsolated, true, true, true},
      // Address autofill keeps the plain rule here.
      {BrowserProfileType::kOtherOffTheRecordProfile, false, false, true},
      {BrowserProfileType::kOtherOffTheRecordProfile, true, true, true},
  };
  for (const Case& c : kCases) {
    TestingProfile::Builder builder;
    // These two types are made from an original profile, so the builder makes a regular one and
    // the private one is taken from it below. Guest and isolated profiles are built directly with
    // their type.
    const bool off_the_record =
        c.type == BrowserProfileType::kIncognito ||
        c.type == BrowserProfileType::kOtherOffTheRecordProfile;
    builder.SetProfileType(off_the_record ? BrowserProfileType::kRegular
                                          : c.type);
    std::unique_ptr<TestingProfile> original = builder.Build();
    Profile* profile = original.get();
    if (c.type == BrowserProfileType::kIncognito) {
      profile = original->GetPrimaryOTRProfile(/*create_if_needed=*/true);
    } else if (c.type == BrowserProfileType::kOtherOffTheRecordProfile) {
      profile = original->GetOffTheRecordProfile(
          Profile::OTRProfileID("other"), /*create_if_needed=*/true);
    }
    // Stops the test if the set-up gave another type, since the row's expected answers would then
    // mean nothing.
    ASSERT_EQ(c.type, profile->GetProfileType());
    // Written where the user sets it, in the regular window.
    original->GetPrefs()->SetBoolean(kPelvaAutofillPrivateWindows,
                                     c.private_windows);
    // For the other off-the-record type with the preference off the pair is (false, true): the
    // first answer is held back, the address answer is not.
    EXPECT_EQ(std::make_pair(c.autofill, c.address), Answers(profile))
        << static_cast<int>(c.type) << " private " << c.private_windows;
  }
}

TEST_F(PelvaAutofillClientTest, PlatformSwitchesStillApply) {
  TestingProfile profile;
  profile.GetPrefs()->SetBoolean(autofill::prefs::kAutofillProfileEnabled,
                                 false);
  // With addresses off, cards alone keep autofill as a whole on; once cards are off too, both
  // answers are false.
  EXPECT_EQ(std::make_pair(true, false), Answers(&profile));
  profile.GetPrefs()->SetBoolean(autofill::prefs::kAutofillCreditCardEnabled,
                                 false);
  EXPECT_EQ(std::make_pair(false, false), Answers(&profile));
}

}  // namespace
