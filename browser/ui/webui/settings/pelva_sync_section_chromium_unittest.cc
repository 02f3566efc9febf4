// The settings page's sync section as a user sees it: Debian's headless
// chromium shows the page from the page bridge, over a profile of the
// system's browser process whose chain's sync service talks to the loopback
// sync server.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/command_line.h"
#include "base/strings/utf_string_conversions.h"
#include "base/test/task_environment.h"
#include "browser/test/browser_process_fixture.h"
#include "browser/ui/webui/settings/pelva_sync_handler.h"
#include "browser/ui/webui/test/chromium_page_fixture.h"
#include "browser/ui/webui/test/page_in_chromium.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/sync/sync_service_factory.h"
#include "components/static_redirect_helper/pelva_service_key_helper.h"
#include "components/sync/base/command_line_switches.h"
#include "components/sync/service/pelva_sync_service_impl.h"
#include "components/sync/test/pelva_sync_test_server.h"
#include "ui/base/l10n/l10n_util.h"

namespace {

using pelva::test::ChromiumPageFixture;
using pelva::test::PageInChromium;

// Every test drives the page by running JavaScript in it and waits for the page to show the
// outcome, because a click returns before the sync service has finished its work.
class PelvaSyncSectionChromiumTest : public testing::Test {
 protected:
  void SetUp() override {
    // This may skip the test or fail it, so the check below stops before a server or browser
    // process is started. GoogleTest calls TearDown() even then, so whatever TearDown() calls has
    // to cope with parts that were never set up.
    pages_.SetUp("the sync section is not shown in a real browser");
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    ASSERT_TRUE(server_.Start());
    // The address is known only once the server has started. The switch has to be in place before
    // the first profile is made, so that the profile's sync service can find it from the
    // beginning.
    base::CommandLine::ForCurrentProcess()->AppendSwitchASCII(
        syncer::kSyncServiceURL, server_.sync_url().spec());
    ASSERT_NO_FATAL_FAILURE(browser_process_.SetUp());
    profile_ = browser_process_.GetProfile("Default");
    ChromiumPageFixture::Tab* tab = pages_.OpenTab(profile_);
    ASSERT_TRUE(tab);
    // Borrowed from the tab, not owned. The two-device test keeps using it after a second
    // OpenTab(), so opening another tab must not move the first.
    page_ = &tab->page;
  }

  void TearDown() override {
    // The pages go before the browser process, since their tabs were opened over its profiles. The
    // switch belongs to the whole process and would otherwise carry this server's address into
    // later tests.
    pages_.TearDown();
    base::CommandLine::ForCurrentProcess()->RemoveSwitch(
        syncer::kSyncServiceURL);
    browser_process_.TearDown();
  }

  std::string Evaluate(const std::string& expression) {
    return page_->Evaluate(expression);
  }

  // A second profile's settings page, in a browser of its own: `page_b_`,
  // which stays null when that browser did not start.
  Profile* OpenSecondPage() {
    Profile* profile = browser_process_.GetProfile("Second");
    ChromiumPageFixture::Tab* tab = pages_.OpenTab(profile);
    // An ASSERT cannot be used in a function that returns a value, so a missing tab is only
    // recorded here. Callers have to check `page_b_` before they use it; the profile is returned
    // either way.
    EXPECT_TRUE(tab);
    if (tab) {
      page_b_ = &tab->page;
      EXPECT_TRUE(page_b_->Open("settings")) << page_b_->Log();
    }
    return profile;
  }

  // The chain's seed can be read and stored only once the OS-crypt service
  // answered the profile's sync service; a click before that finds none.
  bool WaitForSeedStore(Profile* profile) {
    auto* sync = static_cast<syncer::PelvaSyncServiceImpl*>(
        SyncServiceFactory::GetForProfile(profile));
    // `page_` only lends its waiting loop. The condition looks at the service of `profile`, so the
    // same call serves the second profile too.
    return page_->WaitUntilBrowser(
        [sync] { return sync->encryptor() != nullptr; });
  }

  // Each page's list of device names, as shown.
  static constexpr char kDeviceNames[] =
      "[...document.querySelectorAll('#sync-devices .name')].map((name) =>"
      " name.textContent).join('|')";

  // Declared first, so it is built before the two fixtures that take its address and destroyed
  // after them.
  base::test::TaskEnvironment task_environment_;
  pelva::test::BrowserProcessFixture browser_process_{&task_environment_};
  syncer::PelvaSyncTestServer server_{GetPelvaServiceKey()};
  Profile* profile_ = nullptr;
  ChromiumPageFixture pages_{&task_environment_};
  PageInChromium* page_ = nullptr;
  PageInChromium* page_b_ = nullptr;
};

TEST_F(PelvaSyncSectionChromiumTest, ANewChainShowsItsWordsAndQrCode) {
  ASSERT_TRUE(page_->Open("settings")) << page_->Log();
  ASSERT_TRUE(
      page_->WaitForPage("document.getElementById('sync-start') !== null"));
  ASSERT_TRUE(WaitForSeedStore(profile_));
  Evaluate("document.getElementById('sync-start').click()");
  EXPECT_TRUE(page_->WaitForPage(
      "document.getElementById('sync-result').textContent === "
      "'This device is in the sync chain.'"))
      << Evaluate("document.getElementById('sync-result').textContent");
  // The words are joined by single spaces, so 25 words give 25 parts. A doubled or trailing space
  // would add an empty part and make it 26.
  EXPECT_EQ("25", Evaluate("document.getElementById('sync-code-words')"
                           ".textContent.split(' ').length"));
  // The image decoded: the page shows a picture, not a broken link.
  EXPECT_TRUE(page_->WaitForPage(
      "(() => { const image = document.getElementById('sync-qr-code');"
      " return !image.hidden && image.complete && image.naturalWidth > 0 &&"
      " image.src.startsWith('data:image/png;base64,'); })()"));
  // This device is now listed, as the current one.
  EXPECT_TRUE(page_->WaitForPage(
      "[...document.querySelectorAll('#sync-devices .name')].some((name) =>"
      " name.textContent.endsWith('(this device)'))"))
      << Evaluate("document.getElementById('sync-devices').textContent");
}

TEST_F(PelvaSyncSectionChromiumTest, AWrongCodeShowsWhyItWasRefused) {
  ASSERT_TRUE(page_->Open("settings")) << page_->Log();
  ASSERT_TRUE(
      page_->WaitForPage("document.getElementById('sync-join') !== null"));
  // There is no wait for the seed store here, unlike in the tests that join a chain: the refusal
  // of this code has to come whether or not the encryptor has arrived.
  Evaluate(
      "document.getElementById('sync-code-input').value = 'two words';"
      "document.getElementById('sync-join').click()");
  const std::string wrong =
      base::UTF16ToUTF8(l10n_util::GetStringUTF16(IDS_PELVA_SYNC_CODE_WRONG));
  // An empty text would equal a result element that has not been filled in yet, and the test would
  // pass without any refusal.
  ASSERT_FALSE(wrong.empty());
  // The text is placed between single quotes in the script, so a message with an apostrophe in it
  // would end the string early.
  EXPECT_TRUE(page_->WaitForPage(
      "document.getElementById('sync-result').textContent === '" + wrong + "'"))
      << Evaluate("document.getElementById('sync-result').textContent");
}

TEST_F(PelvaSyncSectionChromiumTest, TwoDevicesJoinSeeEachOtherAndOneLeaves) {
  ASSERT_TRUE(page_->Open("settings")) << page_->Log();
  ASSERT_TRUE(
      page_->WaitForPage("document.getElementById('sync-start') !== null"));
  ASSERT_TRUE(WaitForSeedStore(profile_));
  Evaluate("document.getElementById('sync-start').click()");
  ASSERT_TRUE(page_->WaitForPage(
      "document.getElementById('sync-result').textContent === "
      "'This device is in the sync chain.'"));
  const std::string words =
      Evaluate("document.getElementById('sync-code-words').textContent");

  Profile* second = OpenSecondPage();
  ASSERT_TRUE(page_b_);
  ASSERT_TRUE(page_b_->WaitForPage(
      "document.getElementById('sync-join') !== null"));
  // Each profile has a sync service and encryptor of its own, so the wait for the first profile
  // says nothing about this one.
  ASSERT_TRUE(WaitForSeedStore(second));
  page_b_->Evaluate("document.getElementById('sync-code-input').value = " +
                    words +
                    ";"
                    "document.getElementById('sync-join').click()");
  ASSERT_TRUE(page_b_->WaitForPage(
      "document.getElementById('sync-result').textContent === "
      "'This device is in the sync chain.'"))
      << page_b_->Evaluate(
             "document.getElementById('sync-result').textContent");

  // Once each device synced again, both pages list both devices.
  auto* sync_a = static_cast<syncer::SyncServiceImpl*>(
      SyncServiceFactory::GetForProfile(profile_));
  auto* sync_b = static_cast<syncer::SyncServiceImpl*>(
      SyncServiceFactory::GetForProfile(second));
  // A page can list the other device only after that device's record has reached the server and
  // its own service has fetched it. One refresh may come too early, so both services are refreshed
  // again on every round until both lists are complete.
  ASSERT_TRUE(page_->WaitUntilBrowser([&] {
    sync_a->TriggerRefresh();
    sync_b->TriggerRefresh();
    // An empty list also gives a length of 1, because splitting an empty string yields one empty
    // part. Waiting for 2 is not affected by that.
    return page_->Evaluate(std::string(kDeviceNames) + ".split('|').length") ==
               "2" &&
           page_b_->Evaluate(std::string(kDeviceNames) +
                             ".split('|').length") == "2";
  })) << page_->Evaluate(kDeviceNames)
      << " / " << page_b_->Evaluate(kDeviceNames);

  // A removes B; B's page follows once B hears of it.
  Evaluate("document.querySelector('#sync-devices button').click()");
  // Only B is refreshed, since A made the change itself. B has left the chain and ends with no
  // entries at all, not even its own.
  EXPECT_TRUE(page_->WaitUntilBrowser([&] {
    sync_b->TriggerRefresh();
    return page_b_->Evaluate(
               "document.querySelectorAll('#sync-devices li').length") == "0";
  })) << page_b_->Evaluate(kDeviceNames);
  // Of the two entries A listed before, its own remains.
  EXPECT_TRUE(page_->WaitForPage(
      "document.querySelectorAll('#sync-devices li').length === 1"));
}

}  // namespace
