/*
 * Builds the settings page inside a testing profile and checks what it registers and answers. The
 * fixture sets up the browser process and the service factories before the profile; LoadPage then
 * makes a page in its own tab, and HandlerOf picks one handler out of it. Results are read back
 * through the WebUI's handler list, its recorded JavaScript calls and the "settings" data source
 * found for the profile. Pages of one test share the profile and local state, so a preference
 * changed for one is seen by a page built later.
 */
#include "browser/ui/webui/settings/pelva_settings_ui.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "browser/ui/commands/accelerator_service_factory.h"
#include "browser/ui/commands/features.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "base/values.h"
#include "browser/ui/webui/settings/pelva_adblock_settings_handler.h"
#include "browser/ui/webui/settings/pelva_import_data_handler.h"
#include "browser/ui/webui/settings/pelva_search_engines_handler.h"
#include "browser/ui/webui/settings/pelva_settings_handlers.h"
#include "browser/ui/webui/settings/pelva_sync_handler.h"
#include "browser/ui/webui/settings/pelva_site_settings_handler.h"
#include "browser/ui/webui/settings/pin_shortcut_handler.h"
#include "browser/ui/webui/settings/widevine_settings_handler.h"
#include "browser/ui/webui/test/service_factories_built.h"
#include "chrome/browser/extensions/api/settings_private/settings_private_message_handler.h"
#include "chrome/browser/ui/webui/settings/metrics_reporting_handler.h"
#include "chrome/browser/ui/webui/settings/people_handler.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/url_data_source.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_data_source.h"
#include "services/network/public/mojom/content_security_policy.mojom-shared.h"
#include "ui/base/test/scoped_test_strings.h"
#include "url/gurl.h"

namespace {

// Members are built top to bottom and destroyed bottom to top: the profile is made last and goes
// away first, while the task environment, browser process and factories still exist.
class PelvaSettingsUITest : public testing::Test {
 protected:
  // Runs once all members are built, so the profile can already be asked for its preferences, and
  // before any LoadPage.
  PelvaSettingsUITest() {
    browser_process_.testing_local_state()->registry()->RegisterBooleanPref(
        kWidevineOptedIn, false);
    // A name may be registered only once, so the key is added only where the profile's services
    // have not done so.
    if (!profile_.GetPrefs()->FindPreference(kPelvaGCMChannelStatus)) {
      profile_.GetTestingPrefService()->registry()->RegisterBooleanPref(
          kPelvaGCMChannelStatus, false);
    }
  }

  // A settings page loaded in a fresh tab.
  struct Page {
    // Declared first so that it is destroyed last: the WebUI and its handlers go away while their
    // tab still exists.
    std::unique_ptr<content::WebContents> contents;
    std::unique_ptr<content::WebUI> web_ui;
  };
  // Returning the struct hands over the two owning pointers; the tab and the WebUI stay at their
  // addresses, so raw pointers to them remain valid.
  Page LoadPage() {
    Page page;
    page.contents = content::WebContents::Create(
        content::WebContents::CreateParams(&profile_));
    page.web_ui = std::make_unique<content::WebUI>(page.contents.get());
    // The argument is evaluated first, so the page is constructed while the WebUI still has no
    // controller.
    page.web_ui->SetController(
        std::make_unique<PelvaSettingsUI>(page.web_ui.get()));
    return page;
  }

  // Returns the first handler that is a T or derives from it, or null if there is none. The page's
  // WebUI keeps ownership, so the pointer must not outlive `page`.
  template <typename T>
  static T* HandlerOf(const Page& page) {
    for (const auto& handler : page.web_ui->GetHandlersForTesting()) {
      if (auto* found = dynamic_cast<T*>(handler.get())) {
        return found;
      }
    }
    return nullptr;
  }

  base::test::TaskEnvironment task_environment_;
  TestingBrowserProcess browser_process_;
  // As the browser does before its first profile: the profile's services
  // register their preferences.
  const pelva::test::ServiceFactoriesBuilt factories_built_;
  // The accelerator service's keys join the profile's.
  bool accelerators_ =
      (commands::AcceleratorServiceFactory::GetInstance(), true);
  // Has to follow factories_built_ and accelerators_, whose preferences join the profile as it is
  // built. The comma expression above calls GetInstance() for its effect; the stored true carries
  // no meaning.
  TestingProfile profile_;
};

TEST_F(PelvaSettingsUITest, AFreshPageHasTheSystemsHandlersInOrder) {
  Page page = LoadPage();
  using content::WebUIMessageHandler;
  using Is = bool (*)(WebUIMessageHandler*);
  // Each entry pairs a type's name, made by #T, with a captureless lambda that converts to the
  // function pointer Is. The dynamic_cast accepts derived classes too, so an entry naming a
  // platform class would also match a subclass of it.
  const struct {
    const char* name;
    Is is;
  } kExpected[] = {
#define ENTRY(T)                                                               \
  {                                                                            \
#T, [](WebUIMessageHandler * h) { return dynamic_cast<T*>(h) != nullptr; } \
  }
      ENTRY(settings::PeopleHandler),
      ENTRY(PelvaImportDataHandler),
      ENTRY(PelvaSearchEnginesHandler),
      ENTRY(PelvaSiteSettingsHandler),
      ENTRY(settings::MetricsReportingHandler),
      ENTRY(PelvaPrivacySettingsHandler),
      ENTRY(PelvaDefaultPalisarHandler),
      ENTRY(WidevineSettingsHandler),
      ENTRY(PelvaAppearanceHandler),
      ENTRY(PelvaSyncHandler),
      ENTRY(PelvaAdblockSettingsHandler),
      ENTRY(PinShortcutHandler),
      ENTRY(extensions::SettingsPrivateMessageHandler),
#undef ENTRY
  };
  const auto& handlers = page.web_ui->GetHandlersForTesting();
  // Fatal on a mismatch, because the loop indexes kExpected by handler position: a 14th handler
  // would read past the 13 entries.
  ASSERT_EQ(handlers.size(), std::size(kExpected));
  for (size_t i = 0; i < handlers.size(); ++i) {
    EXPECT_TRUE(kExpected[i].is(handlers[i].get()))
        << "handler " << i << " should be " << kExpected[i].name;
  }

  // The page reaches the metrics switch's messages, and only registered ones.
  base::Value::List args;
  args.Append(true);
  for (const char* message : {settings::kSetMetricsReportingEnabledMessage,
                              settings::kGetMetricsReportingMessage}) {
    EXPECT_TRUE(page.web_ui->ProcessWebUIMessage(message, args)) << message;
  }
  EXPECT_FALSE(
      page.web_ui->ProcessWebUIMessage("noSuchMessage", base::Value::List()));
  // The sync section's status and its own messages are answered.
  page.web_ui->TakeJavascriptCalls();
  // "sync" sits in argument 0, the callback id's place, so PelvaSyncHandler sees a request without
  // further arguments. Taking the calls after each message leaves just that message's answer to
  // count.
  for (const char* message : {settings::kSyncSetupGetSyncStatusMessage,
                              kSyncSetupGetPureSyncCodeMessage}) {
    EXPECT_TRUE(page.web_ui->ProcessWebUIMessage(
        message, base::Value::List().Append("sync")))
        << message;
    std::vector<content::WebUI::JavascriptCall> answers =
        page.web_ui->TakeJavascriptCalls();
    ASSERT_EQ(answers.size(), 1u) << message;
    EXPECT_EQ(answers[0].function, "cr.webUIResponse");
  }

  // Preferences are served by the system's allowlist.
  constexpr char kSystemKey[] = "pelva.de_amp.enabled";
  if (!profile_.GetPrefs()->FindPreference(kSystemKey)) {
    profile_.GetTestingPrefService()->registry()->RegisterBooleanPref(
        kSystemKey, true);
  }
  // Drops calls left by earlier steps, so that the count of one below covers this request alone.
  page.web_ui->TakeJavascriptCalls();
  page.web_ui->ProcessWebUIMessage(
      extensions::kSettingsPrivateGetPref,
      base::Value::List().Append("cb").Append(kSystemKey));
  std::vector<content::WebUI::JavascriptCall> calls =
      page.web_ui->TakeJavascriptCalls();
  ASSERT_EQ(calls.size(), 1u);
  // In a cr.webUIResponse call argument 1 is the success flag and argument 2 the response, so this
  // checks that the request was resolved, not the preference's value.
  EXPECT_TRUE(calls[0].args[1].GetBool());

  // The page's data holds the system's strings.
  auto* source = static_cast<content::WebUIDataSource*>(
      content::URLDataSource::Find(&profile_, "settings"));
  ASSERT_TRUE(source);
  EXPECT_EQ(*source->GetLoadTimeData().FindString("pelvaPalisarExampleTemplate"),
            "example.com");

  // The privacy section follows local state.
  EXPECT_EQ(HandlerOf<PelvaPrivacySettingsHandler>(page)
                ->local_state_change_registrar()
                .prefs(),
            browser_process_.local_state());
}

// Makes the page through its config instead of LoadPage, then checks the order in which load-time
// values were added: a lower index in the source's key list means an earlier key.
TEST_F(PelvaSettingsUITest, TheConfigMakesTheSystemsPageWithThePlatformsSteps) {
  PelvaSettingsUIConfig config;
  EXPECT_EQ("chrome", config.scheme());
  EXPECT_EQ("settings", config.host());
  std::unique_ptr<content::WebContents> contents =
      content::WebContents::Create(
          content::WebContents::CreateParams(&profile_));
  // Declared before the controller, which points to it and so has to be destroyed first.
  content::WebUI web_ui(contents.get());
  std::unique_ptr<content::WebUIController> controller =
      config.CreateWebUIController(&web_ui, GURL("chrome://settings/people"));
  ASSERT_TRUE(dynamic_cast<PelvaSettingsUI*>(controller.get()));

  auto* source = static_cast<content::WebUIDataSource*>(
      content::URLDataSource::Find(&profile_, "settings"));
  ASSERT_TRUE(source);
  EXPECT_EQ("worker-src blob: chrome://resources 'self';",
            source->GetContentSecurityPolicyOverride(
                network::mojom::CSPDirectiveName::kWorkerSrc));
  // The platform's early values, the system's strings, the platform's
  // later values.
  const std::vector<std::string>& keys = source->load_time_keys();
  // Gives a key's index in the list. A missing key yields keys.size(), which would satisfy the
  // "greater than" checks below, so the EXPECT_NE is what reports it.
  auto at = [&keys](const char* key) {
    auto it = std::find(keys.begin(), keys.end(), key);
    EXPECT_NE(it, keys.end()) << key;
    return it - keys.begin();
  };
  // The mark between the two groups. Were it at index 40, "signinAllowed" would have to be below
  // 40 and "showAiPage" above.
  const long system_string = at("pelvaPalisarExampleTemplate");
  for (const char* key : {"axTreeFixingEnabled", "signinAllowed",
                          "shouldUseMetricsConsentRestructure",
                          "isDasherlessProfile", "hasEnterpriseLabel",
                          "showPrivacyGuide"}) {
    EXPECT_LT(at(key), system_string) << key;
  }
  for (const char* key : {"showAiPage", "settingsRefresh2026",
                          "webuiRefresh2026", "showUniversalOptOutSettings"}) {
    EXPECT_GT(at(key), system_string) << key;
  }
}

TEST_F(PelvaSettingsUITest, WhereBothNameAKeyTheSystemsValueWins) {
  // Two distinct texts let the value of "cookieName" tell which page set it last.
  ui::ScopedTestStrings strings({{10976, "platform name"},
                                 {58980, "system name"}});
  // Looks the source up on each call, since loading another page may replace it and leave a kept
  // pointer dangling.
  auto source = [this] {
    return static_cast<content::WebUIDataSource*>(
        content::URLDataSource::Find(&profile_, "settings"));
  };
  // The platform's own page sets both keys.
  {
    std::unique_ptr<content::WebContents> contents =
        content::WebContents::Create(
            content::WebContents::CreateParams(&profile_));
    content::WebUI web_ui(contents.get());
    SettingsPageUI platform_page(&web_ui);
    ASSERT_TRUE(source());
    EXPECT_EQ(*source()->GetLoadTimeData().FindString("cookieName"),
              "platform name");
    EXPECT_EQ(source()->GetLoadTimeData().FindBool("showSidePanelOptions"),
              true);
  }
  // PelvaSettingsUI derives from SettingsPageUI, so the platform's values are set on the way here
  // too, and the later write decides: "system name" and false.
  Page page = LoadPage();
  ASSERT_TRUE(source());
  const base::Value::Dict& data = source()->GetLoadTimeData();
  EXPECT_EQ(*data.FindString("cookieName"), "system name");
  EXPECT_EQ(data.FindBool("showSidePanelOptions"), false);
  // Set again, not listed twice.
  const std::vector<std::string>& keys = source()->load_time_keys();
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "cookieName"), 1);
}

TEST_F(PelvaSettingsUITest,
       WidevineHandlerKeepsTheValueReadWhenThePageWasBuilt) {
  // The browser started opted out; the user opted in before opening the page.
  browser_process_.local_state()->SetBoolean(kWidevineOptedIn, true);
  // Loaded after the preference was set, so the handler takes true as its start value; current and
  // start agree, and no change is reported.
  Page opened_after_opt_in = LoadPage();
  auto* handler = HandlerOf<WidevineSettingsHandler>(opened_after_opt_in);
  ASSERT_TRUE(handler);
  EXPECT_TRUE(handler->was_widevine_opted_in_at_start());
  EXPECT_FALSE(handler->OptInChangedSinceStart());

  // Start value true, current value false: the handler keeps the first and reports the difference.
  browser_process_.local_state()->SetBoolean(kWidevineOptedIn, false);
  EXPECT_TRUE(handler->was_widevine_opted_in_at_start());
  EXPECT_TRUE(handler->OptInChangedSinceStart());

  // A page built now starts from the new value.
  Page opened_later = LoadPage();
  auto* later = HandlerOf<WidevineSettingsHandler>(opened_later);
  ASSERT_TRUE(later);
  // The first page is still open, so the two handlers hold different start values: true there,
  // false here.
  EXPECT_FALSE(later->was_widevine_opted_in_at_start());
  EXPECT_FALSE(later->OptInChangedSinceStart());
}

TEST_F(PelvaSettingsUITest, CommandsReachTheAcceleratorServiceOnlyWithIt) {
  for (const bool enabled : {true, false}) {
    // Declared before the page, so the feature state outlasts it and is restored at the end of
    // each pass.
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(commands::features::kPelvaCommands, enabled);
    Page page = LoadPage();
    mojo::Remote<commands::mojom::CommandsService> remote;
    BindCommandsService(
        static_cast<PelvaSettingsUI*>(page.web_ui->GetController()),
        remote.BindNewPipeAndPassReceiver());
    // A dropped receiver closes the pipe, but the remote learns of it only through a posted task;
    // without this run it would still count as connected in the pass with the feature off.
    task_environment_.RunUntilIdle();
    EXPECT_EQ(remote.is_connected(), enabled) << enabled;
  }
}

}  // namespace
