// The settings page's sync status over the chain's real sync service, as the
// browser builds it for each profile.

#include "browser/ui/webui/settings/pelva_sync_status.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "browser/test/browser_process_fixture.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/signin/identity_manager_factory.h"
#include "chrome/browser/sync/sync_service_factory.h"
#include "chrome/browser/ui/webui/settings/people_handler.h"
#include "chrome/test/base/testing_profile.h"
#include "components/pelva_sync/pref_names.h"
#include "components/prefs/pref_service.h"
#include "components/signin/public/identity_manager/identity_manager.h"
#include "components/sync/service/pelva_sync_service_impl.h"
#include "components/sync/service/sync_user_settings.h"
#include "content/public/browser/web_ui.h"

namespace {

// The tests read the status as a dictionary and compare it key by key. Most of what they set up
// lives in a profile's prefs and its sync service, so cases that must not affect each other use
// differently named profiles.
class PelvaSyncStatusTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(browser_process_.SetUp()); }
  void TearDown() override { browser_process_.TearDown(); }

  Profile* GetProfile(const std::string& name) {
    return browser_process_.GetProfile(name);
  }
  static syncer::PelvaSyncServiceImpl* ChainService(Profile* profile) {
    return static_cast<syncer::PelvaSyncServiceImpl*>(
        SyncServiceFactory::GetForProfile(profile));
  }
  // Runs the start-up work until the service holds its encryptor.
  static void WaitForEncryptor(Profile* profile) {
    // The profile must have a sync service, as the pointer is used unchecked. One idle run may end
    // before the encryptor has arrived, so the loop repeats until it has.
    while (!ChainService(profile)->encryptor()) {
      base::RunLoop().RunUntilIdle();
    }
  }
  static base::Value::Dict Status(Profile* profile) {
    // A new handler is made for each call and never attached to a page, so nothing but the
    // profile's own state carries over from one status to the next.
    return settings::PeopleHandler(profile).GetSyncStatusDictionary();
  }

  // Declared before the fixture that takes its address, so that it also outlives it.
  base::test::TaskEnvironment task_environment_;
  pelva::test::BrowserProcessFixture browser_process_{&task_environment_};
};

TEST_F(PelvaSyncStatusTest, SetupAndPolicyDecideWhatThePageShows) {
  // Setup counts as in progress only when it was never completed and no policy forbids sync.
  // "Policy" therefore expects false although its setup was never completed, and it still has a
  // service, unlike "NoService".
  static constexpr struct {
    const char* name;
    bool disable_switch;
    bool policy;
    bool setup_completed;
    bool sync_system_enabled;
    bool first_setup_in_progress;
    bool managed;
    bool disabled;
  } kCases[] = {
      // Never set up, nobody signed in: still a setup to begin.
      {"Fresh", false, false, false, true, true, false, false},
      {"SetUp", false, false, true, true, false, false, false},
      {"Policy", false, true, false, true, false, true, true},
      {"NoService", true, false, false, false, false, false, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // This has to come before the profile is made, as it decides what service the profile gets.
    // Each case also needs its own profile: with a shared one, the setup pref stored by "SetUp"
    // would explain the false that "Policy" expects, and the policy would go untested.
    browser_process_.SetSyncDisabled(c.disable_switch, c.policy);
    Profile* profile = GetProfile(c.name);
    if (c.setup_completed) {
      profile->GetPrefs()->SetBoolean(
          syncer::kSyncInitialSyncFeatureSetupComplete, true);
    }
    // "NoService" has no service to wait for, and waiting would use a null pointer.
    if (c.sync_system_enabled) {
      WaitForEncryptor(profile);
    }

    const base::Value::Dict status = Status(profile);
    // FindBool() gives an empty optional for a missing key, which equals neither true nor false,
    // so these checks also prove that each key is present.
    EXPECT_EQ(status.FindBool("syncSystemEnabled"), c.sync_system_enabled);
    EXPECT_EQ(status.FindBool("firstSetupInProgress"),
              c.first_setup_in_progress);
    EXPECT_EQ(status.FindBool("managed"), c.managed);
    EXPECT_EQ(status.FindBool("disabled"), c.disabled);
    EXPECT_EQ(status.FindBool("hasUnrecoverableError"), false);
    EXPECT_EQ(status.FindInt("signedInState"), 0);
    // The chain's keys come with a service, managed or not.
    if (c.sync_system_enabled) {
      // No seed has been stored in these profiles, and that is not a decryption error: only a
      // stored seed that cannot be read counts as one.
      EXPECT_EQ(status.FindBool(kHasSyncWordsDecryptionErrorKey), false);
      EXPECT_EQ(status.FindBool(kIsOsEncryptionAvailableKey), true);
    } else {
      EXPECT_FALSE(status.contains(kHasSyncWordsDecryptionErrorKey));
      EXPECT_FALSE(status.contains(kIsOsEncryptionAvailableKey));
    }
  }
}

TEST_F(PelvaSyncStatusTest, SeedErrorsOnlyOnceTheEncryptorIsReady) {
  Profile* profile = GetProfile("Default");
  // A seed stored under a key this keychain no longer has.
  profile->GetPrefs()->SetString(pelva_sync::prefs::kSyncV2Seed,
                                 "dHMxAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
  // The message loop has not run since the profile was made, so the encryptor is still
  // outstanding. Anything that ran the loop before this point would spoil the state this half of
  // the test needs.
  ASSERT_EQ(ChainService(profile)->encryptor(), nullptr);
  base::Value::Dict status = Status(profile);
  // The bad seed is already stored, but without an encryptor it counts as not ready rather than
  // unreadable.
  EXPECT_EQ(status.FindBool(kHasSyncWordsDecryptionErrorKey), false);
  EXPECT_EQ(status.FindBool(kIsOsEncryptionAvailableKey), false);

  WaitForEncryptor(profile);
  status = Status(profile);
  // The stored seed is the same as before; only the arrival of the encryptor turns the answer to
  // true.
  EXPECT_EQ(status.FindBool(kHasSyncWordsDecryptionErrorKey), true);
  EXPECT_EQ(status.FindBool(kIsOsEncryptionAvailableKey), true);
}

TEST_F(PelvaSyncStatusTest, SignedInStateAsThePageKnowsIt) {
  static constexpr struct {
    const char* name;
    bool signed_in;
    signin::ConsentLevel consent;
    bool auth_error;
    int signed_in_state;
    const char* status_action;
  } kCases[] = {
      {"SignedOut", false, signin::ConsentLevel::kSignin, false, 0,
       "noAction"},
      {"SignedIn", true, signin::ConsentLevel::kSignin, false, 1, "noAction"},
      {"Syncing", true, signin::ConsentLevel::kSync, false, 2,
       "confirmSyncSettings"},
      {"SignInPending", true, signin::ConsentLevel::kSignin, true, 3,
       "noAction"},
      // The page has no paused state: shown as syncing, with the error.
      {"SyncPaused", true, signin::ConsentLevel::kSync, true, 2,
       "reauthenticate"},
  };
  // One profile serves all the rows, because every round sets both the account and its error state
  // anew. The signed-out row does so with an empty account.
  Profile* profile = GetProfile("Default");
  WaitForEncryptor(profile);
  signin::IdentityManager* identity =
      IdentityManagerFactory::GetForProfile(profile);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CoreAccountInfo account;
    if (c.signed_in) {
      account.account_id = CoreAccountId::FromString("A1");
      account.email = "user@example.org";
      account.hosted_domain = "example.org";
    }
    identity->SetPrimaryAccount(account, c.consent);
    identity->SetPrimaryAccountPersistentAuthError(c.auth_error);
    const base::Value::Dict status = Status(profile);
    EXPECT_EQ(status.FindInt("signedInState"), c.signed_in_state);
    EXPECT_EQ(*status.FindString("signedInUsername"), account.email);
    // The key may be missing, which counts as an empty domain. The username and the action are
    // dereferenced unchecked, so those keys have to be present in every row.
    const std::string* domain = status.FindString("domain");
    EXPECT_EQ(domain ? *domain : "", account.hosted_domain);
    EXPECT_EQ(*status.FindString("statusAction"), c.status_action);
    // The error follows sync consent, not `auth_error`: "Syncing" has no auth error and expects
    // true, while "SignInPending" has one and expects false.
    EXPECT_EQ(status.FindBool("hasError"),
              c.consent == signin::ConsentLevel::kSync && c.signed_in);
  }
}

TEST_F(PelvaSyncStatusTest, AGuestSeesNothing) {
  std::unique_ptr<TestingProfile> guest =
      TestingProfile::Builder()
          .SetProfileType(profile_metrics::BrowserProfileType::kGuest)
          .Build();
  // Empty means that even the keys written for a profile without a sync service are left out.
  EXPECT_TRUE(Status(guest.get()).empty());
}

TEST_F(PelvaSyncStatusTest, ThePageHearsOfChangesWhileItMayBeCalled) {
  Profile* profile = GetProfile("Default");
  WaitForEncryptor(profile);
  content::WebUI page(nullptr);
  page.AddMessageHandler(std::make_unique<settings::PeopleHandler>(profile));
  // The page asks first, because a handler may call into a page only once JavaScript has been
  // allowed for it. The change events further down depend on this.
  page.ProcessWebUIMessage(settings::kSyncSetupGetSyncStatusMessage,
                           base::Value::List().Append("cb"));
  std::vector<content::WebUI::JavascriptCall> calls =
      page.TakeJavascriptCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].function, "cr.webUIResponse");
  // The arguments of a response are the callback id, the success flag and the value, so the status
  // is at index 2.
  EXPECT_EQ(calls[0].args[2].GetDict().FindBool("firstSetupInProgress"), true);

  profile->GetPrefs()->SetBoolean(syncer::kSyncInitialSyncFeatureSetupComplete,
                                  true);
  ChainService(profile)->NotifyObservers();
  calls = page.TakeJavascriptCalls();
  // The number of events is left open, since the pref change and the notification may each cause
  // one. All must be the status event, and the last must carry the new state.
  ASSERT_FALSE(calls.empty());
  for (const auto& call : calls) {
    EXPECT_EQ(call.function, "cr.webUIListenerCallback");
    EXPECT_EQ(call.args[0].GetString(), settings::kSyncStatusChangedEvent);
  }
  EXPECT_EQ(calls.back().args[1].GetDict().FindBool("firstSetupInProgress"),
            false);

  page.DisallowJavascriptOnAllHandlers();
  ChainService(profile)->NotifyObservers();
  // The earlier calls were already taken, so an empty list shows that the same notification now
  // sends nothing.
  EXPECT_TRUE(page.TakeJavascriptCalls().empty());
}

}  // namespace
