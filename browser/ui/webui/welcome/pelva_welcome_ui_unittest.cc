#include "browser/ui/webui/welcome/pelva_welcome_ui.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "base/strings/utf_string_conversions.h"
#include "base/values.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "browser/ui/webui/settings/pelva_import_data_handler.h"
#include "browser/ui/webui/settings/pelva_search_engines_handler.h"
#include "browser/ui/webui/welcome/pelva_welcome_dom_handler.h"
#include "chrome/browser/prefs/browser_prefs.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/webui/settings/settings_default_browser_handler.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_browser_process.h"
#include "components/constants/pref_names.h"
#include "components/country_codes/country_codes.h"
#include "components/prefs/pref_service.h"
#include "components/prefs/testing_pref_service.h"
#include "content/public/browser/gpu_data_manager.h"
#include "content/public/browser/url_data_source.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_data_source.h"
#include "mac/app_kit/ns_workspace.h"
#include "services/network/public/mojom/content_security_policy.mojom-shared.h"
#include "ui/base/test/scoped_test_strings.h"

namespace {

struct CountryCase {
  int id;
  const char* expected;
};

class WelcomeCountryStringTest : public testing::TestWithParam<CountryCase> {};

TEST_P(WelcomeCountryStringTest, IsTwoCapitalsOrZZ) {
  EXPECT_EQ(GetParam().expected, WelcomeCountryString(GetParam().id));
}

// 21843 is 85 * 256 + 83, which unpacks to 'U' and 'S'. One lower-case letter is enough to spoil a
// pair. 65536 is the first value past the range, and 65536 + 21843 has the same low 16 bits as
// "US", so that row fails if high bits are masked off instead of rejected.
INSTANTIATE_TEST_SUITE_P(
    Ids,
    WelcomeCountryStringTest,
    testing::Values(CountryCase{0, "ZZ"},
                    CountryCase{21843, "US"},
                    CountryCase{('u' << 8) | 's', "ZZ"},
                    CountryCase{('U' << 8) | 's', "ZZ"},
                    CountryCase{65536, "ZZ"},
                    CountryCase{65536 + 21843, "ZZ"},
                    CountryCase{-1, "ZZ"}));

// The match is exact: the prefix "dev" counts as little as an empty or unrelated name.
TEST(WelcomeDeveloperChannelTest, OnlyTheDeveloperChannel) {
  EXPECT_TRUE(IsWelcomeDeveloperChannel("developer"));
  for (const char* name : {"", "release", "dev", "beta", "nightly", "unknown"}) {
    EXPECT_FALSE(IsWelcomeDeveloperChannel(name)) << name;
  }
}

// A name as the system reports it, and the name the handler must keep for it.
struct NameCase {
  const char16_t* reported;
  const char16_t* stored;
};

class WelcomeBrowserNameTest : public testing::TestWithParam<NameCase> {
 protected:
  base::test::TaskEnvironment task_environment_;
  // Translated channel names that differ from the English ones, so a row using them passes only if
  // the handler compares with the localized text and still stores the fixed English name.
  ui::ScopedTestStrings strings_{
      {{IDS_PELVA_WELCOME_BETA_BROWSER_NAME, "Google Chrome bêta"},
       {IDS_PELVA_WELCOME_DEV_BROWSER_NAME,
        "Google Chrome para desarrolladores"}}};
};

// Runs outside the fixture, with no ScopedTestStrings in place: an empty report must not be taken
// for a channel name when the channel texts are not supplied.
TEST(WelcomeBrowserNameWithoutTextsTest, AnEmptyNameStaysEmpty) {
  base::test::TaskEnvironment task_environment;
  PelvaWelcomeDOMHandler handler(nullptr);
  handler.OnGetDefaultBrowser(u"");
  EXPECT_EQ(u"", handler.default_browser_name());
}

TEST_P(WelcomeBrowserNameTest, StoresTheShownName) {
  PelvaWelcomeDOMHandler handler(nullptr);
  handler.OnGetDefaultBrowser(GetParam().reported);
  EXPECT_EQ(GetParam().stored, handler.default_browser_name());
}

// Every ".app" goes, not just a final one: "X.a.appp" loses the four characters at index 3 and the
// rest joins up as "X.ap". The channel is matched with the suffix gone, so "Google Chrome
// bêta.app" is first "Google Chrome bêta" and then "Google Chrome Beta". Plain "Google Chrome"
// matches no channel and passes through.
INSTANTIATE_TEST_SUITE_P(
    Names,
    WelcomeBrowserNameTest,
    testing::Values(
        NameCase{u"Safari.app", u"Safari"},
        NameCase{u"X.app.app", u"X"},
        NameCase{u"X.a.appp", u"X.ap"},
        NameCase{u"Google Chrome (beta).app", u"Google Chrome Beta"},
        NameCase{u"Chrome Beta", u"Google Chrome Beta"},
        NameCase{u"Google Chrome (unstable).app", u"Google Chrome Dev"},
        NameCase{u"Chrome Dev", u"Google Chrome Dev"},
        NameCase{u"Google Chrome bêta.app", u"Google Chrome Beta"},
        NameCase{u"Google Chrome para desarrolladores", u"Google Chrome Dev"},
        NameCase{u"Google Chrome", u"Google Chrome"},
        NameCase{u"", u""}));

// Send dereferences page_, which is null until LoadPage has run, so each test loads the page
// before it sends a message.
class PelvaWelcomeUITest : public BrowserWindowTestBase {
 protected:
  void SetUp() override {
    BrowserWindowTestBase::SetUp();
    mac::ResetWorkspaceForTesting();
    // Hardware rendering is the starting point; a test that needs another mode sets it before
    // LoadPage.
    content::GpuDataManager::GetInstance()->SetGpuModeForTesting(
        gpu::GpuMode::kHardwareGL);
  }
  void TearDown() override {
    // The WebUI was built over contents_, so it goes while the base fixture's windows and profile
    // still stand.
    page_.reset();
    BrowserWindowTestBase::TearDown();
    mac::ResetWorkspaceForTesting();
  }

  // The page loaded in a new tab of `browser`, or in a tab of no window.
  void LoadPage(Browser* browser) {
    if (browser) {
      contents_ = AddTab(browser, "chrome://welcome/");
    } else {
      owned_contents_ = content::WebContents::Create(
          content::WebContents::CreateParams(profile_.get()));
      contents_ = owned_contents_.get();
    }
    // The controller's constructor takes the WebUI it will belong to, so page_ has to exist before
    // PelvaWelcomeUI is made.
    page_ = std::make_unique<content::WebUI>(contents_);
    page_->SetController(
        std::make_unique<PelvaWelcomeUI>(page_.get(), "welcome"));
  }
  content::WebUIDataSource* source() {
    // The lookup returns the base type; the cast relies on the page having registered a
    // WebUIDataSource under "welcome".
    return static_cast<content::WebUIDataSource*>(
        content::URLDataSource::Find(profile_.get(), "welcome"));
  }
  PelvaWelcomeDOMHandler* handler() {
    return static_cast<PelvaWelcomeDOMHandler*>(
        page_->GetHandlersForTesting()[0].get());
  }
  // Sends the message and returns the page's calls.
  std::vector<content::WebUI::JavascriptCall> Send(const char* message,
                                                   base::Value::List args) {
    page_->ProcessWebUIMessage(message, std::move(args));
    // Replies that depend on posted tasks must arrive before the calls are collected. Taking the
    // calls also clears them, so one Send does not report another's.
    base::RunLoop().RunUntilIdle();
    return page_->TakeJavascriptCalls();
  }
  PrefService* local_state() { return browser_process_.local_state(); }

  TestingBrowserProcess browser_process_;
  // The initializer registers the local-state prefs while the fixture is being constructed, ahead
  // of SetUp. It must stay below browser_process_, because members are initialized in declaration
  // order and the lambda uses that one. The bool only gives the lambda something to initialize.
  const bool local_state_registered_ = [this] {
    chrome::RegisterLocalState(
        browser_process_.testing_local_state()->registry());
    return true;
  }();
  std::unique_ptr<content::WebContents> owned_contents_;
  content::WebContents* contents_ = nullptr;
  std::unique_ptr<content::WebUI> page_;
};

TEST_F(PelvaWelcomeUITest, LoadsItsHandlersStringsAndValues) {
  // The country and the GPU mode are both set before the load, and the mode differs from the one
  // SetUp chose, so the values checked below show what the page read.
  profile_->GetPrefs()->SetInteger(country_codes::kCountryIDAtInstall, 21843);
  content::GpuDataManager::GetInstance()->SetGpuModeForTesting(
      gpu::GpuMode::kSwiftShader);
  // Shows that the flag checked at the end is turned on by loading the page.
  ASSERT_FALSE(profile_->GetPrefs()->GetBoolean(kHasSeenPelvaWelcomePage));
  LoadPage(AddWindow());

  const auto& handlers = page_->GetHandlersForTesting();
  ASSERT_EQ(4u, handlers.size());
  // These casts pin the order of the handlers as well as their types.
  EXPECT_TRUE(dynamic_cast<PelvaWelcomeDOMHandler*>(handlers[0].get()));
  EXPECT_TRUE(dynamic_cast<PelvaBulkImportDataHandler*>(handlers[1].get()));
  EXPECT_TRUE(
      dynamic_cast<settings::DefaultBrowserHandler*>(handlers[2].get()));
  EXPECT_TRUE(dynamic_cast<PelvaSearchEnginesHandler*>(handlers[3].get()));

  content::WebUIDataSource* data = source();
  ASSERT_TRUE(data);
  const std::vector<std::string>& keys = data->load_time_keys();
  // The key's position in load_time_keys(), or keys.size() when it is absent.
  auto at = [&](const char* key) {
    return std::find(keys.begin(), keys.end(), key) - keys.begin();
  };
  const char* const kStrings[] = {
      "headerText", "pelvaWelcomeTitle", "pelvaWelcomeDesc",
      "pelvaWelcomeImportSettingsTitle", "pelvaWelcomeImportSettingsDesc",
      "pelvaWelcomeSelectProfileLabel", "pelvaWelcomeSelectProfileDesc",
      "pelvaWelcomeImportButtonLabel", "pelvaWelcomeImportProfilesButtonLabel",
      "pelvaWelcomeSkipButtonLabel", "pelvaWelcomeBackButtonLabel",
      "pelvaWelcomeNextButtonLabel", "pelvaWelcomeFinishButtonLabel",
      "pelvaWelcomeSetDefaultButtonLabel", "pelvaWelcomeSelectAllButtonLabel",
      "pelvaWelcomeHelpImprovePelvaTitle", "pelvaWelcomeSendReportsLabel",
      "pelvaWelcomeSendInsightsLabel", "pelvaWelcomeSetupCompleteLabel",
      "pelvaWelcomeChangeSettingsNote", "pelvaWelcomePrivacyPolicyNote",
      "pelvaWelcomeSelectThemeLabel", "pelvaWelcomeSelectThemeNote",
      "pelvaWelcomeSelectThemeSystemLabel",
      "pelvaWelcomeSelectThemeLightLabel", "pelvaWelcomeSelectThemeDarkLabel",
      "countryString", "tessalDesarrollo",
      "hardwareAccelerationEnabledAtStartup"};
  // Each key must be present and come after the one before it. Starting at 1 still covers
  // "headerText": if absent, its position would be keys.size(), which is not below any other.
  for (size_t i = 1; i < std::size(kStrings); ++i) {
    ASSERT_LT(at(kStrings[i]), static_cast<long>(keys.size())) << kStrings[i];
    EXPECT_LT(at(kStrings[i - 1]), at(kStrings[i])) << kStrings[i];
  }
  const base::Value::Dict& values = data->GetLoadTimeData();
  EXPECT_EQ("US", *values.FindString("countryString"));
  // FindBool returns an optional, so a missing key is unequal to false and fails here too.
  EXPECT_EQ(false, values.FindBool("tessalDesarrollo"));
  EXPECT_EQ(false, values.FindBool("hardwareAccelerationEnabledAtStartup"));
  EXPECT_EQ(kWelcomeWorkerSrc,
            data->GetContentSecurityPolicyOverride(
                network::mojom::CSPDirectiveName::kWorkerSrc));
  EXPECT_EQ(IDR_PELVA_WELCOME_BUNDLE_JS,
            data->GetResourceIdForPath("pelva_welcome.bundle.js"));
  EXPECT_EQ(IDR_PELVA_WELCOME_HTML, data->GetResourceIdForPath(""));
  EXPECT_TRUE(profile_->GetPrefs()->GetBoolean(kHasSeenPelvaWelcomePage));
}

TEST_F(PelvaWelcomeUITest, HardwareModesAccelerate) {
  for (gpu::GpuMode mode :
       {gpu::GpuMode::kHardwareGL, gpu::GpuMode::kHardwareVulkan,
        gpu::GpuMode::kHardwareGraphite}) {
    content::GpuDataManager::GetInstance()->SetGpuModeForTesting(mode);
    // The mode is read at load, so each one needs a fresh page and data source.
    LoadPage(nullptr);
    EXPECT_EQ(true, source()->GetLoadTimeData().FindBool(
                        "hardwareAccelerationEnabledAtStartup"));
    // No install country is written in this test, which leaves the fallback.
    EXPECT_EQ("ZZ", *source()->GetLoadTimeData().FindString("countryString"));
  }
}

TEST_F(PelvaWelcomeUITest, DefaultBrowserIsEmptyUntilTheCheckAnswers) {
  mac::SetDefaultApplicationForSchemeForTesting(
      "https", "file:///Applications/Google Chrome (beta).app/");
  LoadPage(nullptr);
  base::Value::List args;
  args.Append("cb1");
  // Delivered without Send, which would drain the task queue and let the pending check finish
  // before the reply is read.
  page_->ProcessWebUIMessage("getDefaultBrowser", std::move(args));
  std::vector<content::WebUI::JavascriptCall> calls =
      page_->TakeJavascriptCalls();
  ASSERT_EQ(1u, calls.size());
  // The reply comes at once, with an empty name as its third argument.
  EXPECT_EQ("", *calls[0].args[2].GetIfString());

  base::RunLoop().RunUntilIdle();
  base::Value::List again;
  again.Append("cb2");
  calls = Send("getDefaultBrowser", std::move(again));
  ASSERT_EQ(1u, calls.size());
  // "Google Chrome (beta).app", the last part of the URL, has gone through the cleanup that the
  // name tests cover.
  EXPECT_EQ("Google Chrome Beta", *calls[0].args[2].GetIfString());
  // A call without its callback id answers nothing.
  EXPECT_TRUE(Send("getDefaultBrowser", base::Value::List()).empty());
}

TEST_F(PelvaWelcomeUITest, MetricsReportingFollowsABooleanUnlessManaged) {
  LoadPage(nullptr);
  // Starts from false, so the true that follows is the message's doing.
  local_state()->SetBoolean(prefs::kMetricsReportingEnabled, false);
  base::Value::List on;
  on.Append(true);
  Send("setMetricsReportingEnabled", on.Clone());
  EXPECT_TRUE(local_state()->GetBoolean(prefs::kMetricsReportingEnabled));

  // The integer 0, the string "false" and a null could each be read as "off". The pref is on at
  // this point, so any such coercion would show as a change.
  for (int bad = 0; bad < 3; ++bad) {
    base::Value::List args;
    if (bad == 0) {
      args.Append(0);
    } else if (bad == 1) {
      args.Append("false");
    } else {
      args.Append(base::Value());
    }
    Send("setMetricsReportingEnabled", std::move(args));
    EXPECT_TRUE(local_state()->GetBoolean(prefs::kMetricsReportingEnabled));
  }
  Send("setMetricsReportingEnabled", base::Value::List());
  EXPECT_TRUE(local_state()->GetBoolean(prefs::kMetricsReportingEnabled));

  // A managed value outranks the user's, so even a proper boolean false leaves the effective pref
  // true.
  browser_process_.testing_local_state()->SetManagedPref(
      prefs::kMetricsReportingEnabled, base::Value(true));
  base::Value::List off;
  off.Append(false);
  Send("setMetricsReportingEnabled", std::move(off));
  EXPECT_TRUE(local_state()->GetBoolean(prefs::kMetricsReportingEnabled));
}

TEST_F(PelvaWelcomeUITest, OpensSettingsInItsWindowOrNowhere) {
  Browser* browser = AddWindow();
  LoadPage(browser);
  Send("openSettingsPage", base::Value::List());
  // An ASSERT, because the tab at index 1 is read below; the welcome tab is at index 0.
  ASSERT_EQ(2, browser->tab_strip_model()->count());
  // A background tab: the welcome page stays in front.
  EXPECT_EQ(contents_, browser->tab_strip_model()->GetActiveWebContents());
  EXPECT_EQ(GURL(kWelcomePrivacySettingsURL),
            browser->tab_strip_model()->GetWebContentsAt(1)->GetVisibleURL());

  // Unlike the settings message above, this one leaves the settings tab in front. The visible URL
  // is compared because it also covers a navigation that has not committed yet.
  Send("importNowRequested", base::Value::List());
  EXPECT_EQ("chrome://settings/importData",
            browser->tab_strip_model()->GetActiveWebContents()
                ->GetVisibleURL().spec());
}

TEST_F(PelvaWelcomeUITest, ImportNowOutsideAnyWindowDoesNothing) {
  // This window exists but does not hold the page, so a fallback to some other window would show
  // up as an extra tab.
  Browser* other = AddWindow();
  LoadPage(nullptr);
  const int tabs = other->tab_strip_model()->count();
  Send("importNowRequested", base::Value::List());
  EXPECT_EQ(tabs, other->tab_strip_model()->count());
}

}  // namespace
