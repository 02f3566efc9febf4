// The sync chain's notices in the first window's active tab, on the real
// chain service of a profile.

#include "browser/sync/pelva_sync_alerts_service.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/test/task_environment.h"
#include "browser/infobars/sync_account_deleted_infobar_delegate.h"
#include "browser/infobars/sync_failed_decrypt_seed_infobar_delegate.h"
#include "browser/sync/pelva_sync_alerts_service_factory.h"
#include "browser/test/browser_process_fixture.h"
#include "browser/ui/views/infobars/pelva_confirm_infobar_variant.h"
#include "chrome/browser/ui/views/infobars/confirm_infobar.h"
#include "chrome/browser/policy/chrome_browser_policy_connector.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/sync/sync_service_factory.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "components/infobars/content/content_infobar_manager.h"
#include "components/infobars/core/infobar.h"
#include "components/pelva_sync/pref_names.h"
#include "components/prefs/pref_service.h"
#include "components/sync/service/pelva_sync_service_impl.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/test/open_url_recorder.h"
#include "ui/events/event.h"
#include "content/public/test/web_contents_tester.h"
#include "url/gurl.h"

namespace {

// This one URL is the page that holds the account-deleted notice back, the target of that notice's
// link, and the page that the decrypt notice's OK button opens.
constexpr char kSyncSetup[] = "chrome://settings/pelvaSync/setup";
// Base64 of bytes that no key decrypts.
constexpr char kUnreadableSeed[] = "dHMxbm90IGEgc2VlZCBhdCBhbGw=";

// Gives each test a profile with its real sync service and one tab that can show infobars. A test
// sets preferences, calls NotifyObservers() on the sync service to stand for a change in it, and
// reads the result from the tab's infobar manager.
class PelvaSyncAlertsServiceTest : public testing::Test {
 protected:
  void SetUp() override {
    // Creates the factory singleton before the browser process and the profile exist, the order in
    // which a keyed-service factory can take part in a profile's creation.
    PelvaSyncAlertsServiceFactory::GetInstance();
    ASSERT_NO_FATAL_FAILURE(browser_process_.SetUp());
    // Policies have to be in place before GetProfile(), because the profile loads with them.
    // SetUp() runs after construction, so this virtual call reaches a subclass's Policies().
    browser_process_.process()->browser_policy_connector()->SetPolicies(
        Policies());
    profile_ = browser_process_.GetProfile("Default");
    ASSERT_NE(PelvaSyncAlertsServiceFactory::GetForProfile(profile_), nullptr);
    // The cast is unchecked: it relies on the factory building the chain's service, and the
    // assertion below catches a null service but not one of another type.
    sync_ = static_cast<syncer::PelvaSyncServiceImpl*>(
        SyncServiceFactory::GetForProfile(profile_));
    ASSERT_NE(sync_, nullptr);
    // The encryptor comes from the OS-crypt service, through a worker.
    task_environment_.RunUntilIdle();
    // Without the encryptor a stored seed reads as "not ready" and not as undecryptable, so the
    // decrypt tests would have nothing to show.
    ASSERT_NE(sync_->encryptor(), nullptr);

    browser_ = std::make_unique<Browser>(profile_);
    auto contents = content::WebContentsTester::CreateTestWebContents(profile_);
    // FromWebContents() in manager() gives null unless a manager was created for these contents,
    // so this comes before any notice can be looked for.
    infobars::ContentInfoBarManager::CreateForWebContents(contents.get());
    browser_->tab_strip_model()->InsertWebContentsAt(-1, std::move(contents),
                                                     AddTabTypes::ADD_ACTIVE);
    // In place of the window: the links opened are kept.
    tab()->SetDelegate(&opened_);
    // The browser is listed last, when its tab already has an infobar manager and a delegate, so
    // whatever finds it through the list finds it complete.
    BrowserList::AddBrowser(browser_.get());
  }

  // The policies the profile loads with.
  virtual policy::PolicyMap Policies() { return {}; }

  void TearDown() override {
    // TearDown() also runs when an assertion ended SetUp() early, and then there may be no browser
    // yet.
    if (browser_) {
      // The order matters: the tab lets go of the recorder, the browser leaves the list, and it is
      // destroyed while the profile it was made for still exists. The browser process goes last.
      tab()->SetDelegate(nullptr);
      BrowserList::RemoveBrowser(browser_.get());
      browser_.reset();
    }
    browser_process_.TearDown();
  }

  // Uses index 0 and not the active tab, so it still means the first tab after a notice has opened
  // a second one.
  content::WebContents* tab() {
    return browser_->tab_strip_model()->GetWebContentsAt(0);
  }
  infobars::ContentInfoBarManager* manager() {
    return infobars::ContentInfoBarManager::FromWebContents(tab());
  }
  // The infobar with `id` in the tab; null when it shows none.
  infobars::InfoBar* FindInfoBar(int id) {
    for (infobars::InfoBar* infobar : manager()->infobars()) {
      if (infobar->delegate()->GetIdentifier() == id) {
        return infobar;
      }
    }
    return nullptr;
  }
  // The cast is unchecked, so pass an id whose infobar is a ConfirmInfoBar. Null passes through
  // when the tab shows no such notice.
  ConfirmInfoBar* Notice(int id) {
    return static_cast<ConfirmInfoBar*>(FindInfoBar(id));
  }
  // The account-deleted notice is the system's variant of its own infobar.
  PelvaConfirmInfoBarVariant* AccountDeletedNotice() {
    // The result is null both when the notice is absent and when it has another class, so a null
    // check on it covers the two.
    return dynamic_cast<PelvaConfirmInfoBarVariant*>(
        FindInfoBar(SyncAccountDeletedInfoBarDelegate::kIdentifier));
  }
  PrefService* prefs() { return profile_->GetPrefs(); }
  bool Pending() {
    return prefs()->GetBoolean(
        pelva_sync::prefs::kSyncAccountDeletedNoticePending);
  }
  bool Dismissed() {
    return prefs()->GetBoolean(
        pelva_sync::prefs::kSyncFailedDecryptSeedNoticeDismissed);
  }

  // Declared first and so destroyed last: the process fixture below holds a pointer to it.
  base::test::TaskEnvironment task_environment_;
  pelva::test::BrowserProcessFixture browser_process_{&task_environment_};
  // Neither pointer owns its object: both come from the browser process fixture and must not be
  // used after its TearDown().
  Profile* profile_ = nullptr;
  syncer::PelvaSyncServiceImpl* sync_ = nullptr;
  content::OpenURLRecorder opened_;
  std::unique_ptr<Browser> browser_;
};

TEST_F(PelvaSyncAlertsServiceTest, AccountDeletedNotOnTheSyncSettingsPage) {
  prefs()->SetBoolean(pelva_sync::prefs::kSyncAccountDeletedNoticePending,
                      true);
  tab()->GetController().LoadURL(GURL(kSyncSetup));
  sync_->NotifyObservers();
  EXPECT_TRUE(manager()->infobars().empty());

  // The flag is not set again here, so the notice that now appears shows that the settings page
  // held it back without using it up.
  tab()->GetController().LoadURL(GURL("https://site.example/"));
  sync_->NotifyObservers();
  ASSERT_EQ(manager()->infobars().size(), 1u);
  PelvaConfirmInfoBarVariant* notice = AccountDeletedNotice();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->GetDelegate()->GetButtons(),
            infobars::ConfirmInfoBarDelegate::BUTTON_OK);
  EXPECT_EQ(notice->delegate()->GetLinkURL(), GURL(kSyncSetup));
  // The flag is still pending and the notice still open, so this checks that a further change does
  // not add a second infobar.
  sync_->NotifyObservers();
  EXPECT_EQ(manager()->infobars().size(), 1u) << "shown once";
}

// Each of the three answers clears the pending flag and closes the notice.
TEST_F(PelvaSyncAlertsServiceTest, AccountDeletedAnswers) {
  // The lambdas capture nothing, so they convert to plain function pointers and the table can be
  // constexpr.
  static constexpr struct {
    const char* name;
    void (*press)(PelvaConfirmInfoBar*);
    bool opens_link;
  } kAnswers[] = {
      {"OK", [](PelvaConfirmInfoBar* notice) { notice->OkButtonPressed(); },
       false},
      {"link",
       [](PelvaConfirmInfoBar* notice) { notice->LinkClicked(ui::Event()); },
       true},
      {"close",
       [](PelvaConfirmInfoBar* notice) { notice->CloseButtonPressed(); },
       false},
  };
  for (const auto& answer : kAnswers) {
    SCOPED_TRACE(answer.name);
    // The recorder and the flag carry over from the previous answer: old links would spoil the
    // count, and without the flag no new notice would come.
    opened_.opened.clear();
    prefs()->SetBoolean(pelva_sync::prefs::kSyncAccountDeletedNoticePending,
                        true);
    sync_->NotifyObservers();
    PelvaConfirmInfoBarVariant* notice = AccountDeletedNotice();
    ASSERT_NE(notice, nullptr);
    // The answer takes the infobar out of the tab, so `notice` must not be used after this call.
    answer.press(notice);
    EXPECT_FALSE(Pending());
    EXPECT_TRUE(manager()->infobars().empty());
    ASSERT_EQ(opened_.opened.size(), answer.opens_link ? 1u : 0u);
    if (answer.opens_link) {
      EXPECT_EQ(opened_.opened[0].url, GURL(kSyncSetup));
    }
  }
}

// Closing and cancelling differ in the dismissed preference: closing leaves it false and the next
// change shows the notice again, while cancelling sets it and keeps the notice away.
TEST_F(PelvaSyncAlertsServiceTest, DecryptNoticeClosedComesBackCancelStops) {
  prefs()->SetString(pelva_sync::prefs::kSyncV2Seed, kUnreadableSeed);
  sync_->NotifyObservers();
  ConfirmInfoBar* notice =
      Notice(SyncFailedDecryptSeedInfoBarDelegate::kIdentifier);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->buttons(), infobars::ConfirmInfoBarDelegate::BUTTON_OK |
                                   infobars::ConfirmInfoBarDelegate::BUTTON_CANCEL);

  notice->CloseButtonPressed();
  EXPECT_FALSE(Dismissed());
  sync_->NotifyObservers();
  // Looked up again, because the closed infobar is gone and the old pointer with it.
  notice = Notice(SyncFailedDecryptSeedInfoBarDelegate::kIdentifier);
  ASSERT_NE(notice, nullptr) << "back at the next change";

  notice->CancelButtonPressed();
  EXPECT_TRUE(Dismissed());
  sync_->NotifyObservers();
  EXPECT_TRUE(manager()->infobars().empty());
}

TEST_F(PelvaSyncAlertsServiceTest, DecryptNoticeOkOpensSyncSettingsOnce) {
  prefs()->SetString(pelva_sync::prefs::kSyncV2Seed, kUnreadableSeed);
  sync_->NotifyObservers();
  ASSERT_NE(Notice(SyncFailedDecryptSeedInfoBarDelegate::kIdentifier),
            nullptr);
  // OK closes the notice without setting the dismissed preference. The setup page is added to the
  // tab strip as a second, active tab, whereas the account-deleted link goes through the first
  // tab's delegate.
  Notice(SyncFailedDecryptSeedInfoBarDelegate::kIdentifier)->OkButtonPressed();
  EXPECT_TRUE(manager()->infobars().empty());
  EXPECT_FALSE(Dismissed());
  TabStripModel* tabs = browser_->tab_strip_model();
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->GetActiveWebContents()->GetVisibleURL(), GURL(kSyncSetup));
}

// An empty seed means that there is no chain, which has to be told apart from a seed that is there
// but cannot be decrypted.
TEST_F(PelvaSyncAlertsServiceTest, EmptySeedNeverGivesTheDecryptNotice) {
  prefs()->SetString(pelva_sync::prefs::kSyncV2Seed, "");
  sync_->NotifyObservers();
  EXPECT_TRUE(manager()->infobars().empty());
  // Also not through the notice's own check.
  SyncFailedDecryptSeedInfoBarDelegate::MaybeCreate(manager(), browser_.get());
  EXPECT_TRUE(manager()->infobars().empty());
}

// Changes only the policies; the base SetUp() applies them before the profile loads, and the rest
// of the fixture stays the same.
class PelvaSyncAlertsServiceSyncDisabledByPolicyTest
    : public PelvaSyncAlertsServiceTest {
 protected:
  policy::PolicyMap Policies() override {
    policy::PolicyMap policies;
    policies.Set(policy::key::kSyncDisabled, base::Value(true));
    return policies;
  }
};

// The service is there but disabled: both notices would otherwise show.
TEST_F(PelvaSyncAlertsServiceSyncDisabledByPolicyTest, ObservesNothing) {
  // Null although SetUp() got a sync service for this profile: the check looks at whether sync is
  // allowed, not just at whether the service exists.
  EXPECT_EQ(GetPelvaSyncServiceIfAllowed(profile_), nullptr);
  prefs()->SetBoolean(pelva_sync::prefs::kSyncAccountDeletedNoticePending,
                      true);
  prefs()->SetString(pelva_sync::prefs::kSyncV2Seed, kUnreadableSeed);
  sync_->NotifyObservers();
  EXPECT_TRUE(manager()->infobars().empty());
}

}  // namespace
