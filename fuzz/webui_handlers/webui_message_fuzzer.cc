// Sends a page's message to one of the browser's internal-page handlers:
// the first byte picks the handler, the second its message, and the rest is
// the message's arguments as JSON (a list; anything else is sent as the one
// argument). However wrong the arguments, a handler must neither crash nor
// end the process; it may answer or not.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/files/scoped_temp_dir.h"
#include "base/json/json_reader.h"
#include "base/logging.h"
#include "base/task/thread_pool.h"
#include "base/test/task_environment.h"
#include "browser/ui/webui/adblock/pelva_adblock_internals_handler.h"
#include "browser/ui/webui/adblock/pelva_adblock_operations.h"
#include "browser/ui/webui/adblock/pelva_adblock_page_handler.h"
#include "browser/extensions/api/settings_private/pelva_prefs_util.h"
#include "browser/search_engines/pref_names.h"
#include "browser/search_engines/search_engine_provider_util.h"
#include "browser/ntp_background_images/view_counter_service_factory.h"
#include "browser/pelva_browser_hooks.h"
#include "browser/ui/webui/new_tab_page/pelva_new_tab_message_handler.h"
#include "browser/ui/webui/new_tab_page/top_sites_message_handler.h"
#include "browser/ui/webui/settings/pelva_adblock_settings_handler.h"
#include "browser/ui/webui/settings/pelva_appearance_handler.h"
#include "browser/ui/webui/settings/pelva_default_palisar_handler.h"
#include "browser/ui/webui/settings/pelva_import_data_handler.h"
#include "browser/ui/webui/settings/pelva_search_engines_handler.h"
#include "browser/ui/webui/settings/pelva_site_settings_handler.h"
#include "browser/ui/webui/settings/pelva_sync_handler.h"
#include "browser/ui/webui/settings/pin_shortcut_handler.h"
#include "browser/ui/webui/settings/widevine_settings_handler.h"
#include "browser/ui/webui/welcome/pelva_welcome_dom_handler.h"
#include "chrome/browser/ui/webui/settings/settings_default_browser_handler.h"
#include "chrome/common/pref_names.h"
#include "browser/widevine/recording_update_service.h"
#include "chrome/browser/profiles/chrome_browser_main_extra_parts_profiles.h"
#include "chrome/browser/ui/webui/settings/people_handler.h"
#include "chrome/test/base/testing_browser_process.h"
#include "components/constants/pref_names.h"
#include "components/content_settings/core/browser/pelva_content_settings_registry.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "chrome/browser/extensions/api/settings_private/settings_private_message_handler.h"
#include "chrome/test/base/testing_profile.h"
#include "components/pelva_palisar/browser/ad_block_local_state_prefs.h"
#include "components/os_crypt/async/browser/os_crypt_async.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "components/prefs/testing_pref_service.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"

namespace {

// What the handlers work on, made once: a real ad-block service over a
// testing local state, without downloads, and a settings page's tab.
struct Environment {
  // The body runs after all the members below are built, so the profile, the browser process and
  // the task environment already exist. It registers the preferences that the handlers read and
  // then makes what needs a finished environment: the service and the tab.
  Environment() {
    // Fatal messages still get through, so a failing CHECK keeps its text.
    logging::SetMinLogLevel(logging::LOGGING_FATAL);
    CHECK(profile_dir.CreateUniqueTempDir());
    // Has to precede the next statement, which hands this local state to the service.
    RegisterPrefsForAdBlockService(local_state.registry());
    // The task runner comes from the thread pool, which exists only because task_environment is an
    // earlier member. The service's path is the temporary directory, so that has to be created
    // first, as above.
    service = std::make_unique<pelva_palisar::AdBlockService>(
        &local_state, "en-US", nullptr,
        base::ThreadPool::CreateSequencedTaskRunner({base::MayBlock()}),
        pelva_palisar::AdBlockSubscriptionDownloadManager::
            DownloadManagerGetter(),
        profile_dir.GetPath());
    // Finishes the tasks posted while the service was made, so that they do not run in the middle
    // of the first input.
    task_environment.RunUntilIdle();
    // The entry for WidevineSettingsHandler reads this preference each time it makes a handler,
    // and a preference must be registered before it is read.
    browser_process.testing_local_state()->registry()->RegisterBooleanPref(
        kWidevineOptedIn, false);
    // This and the next call pass the address of a member. The pointers stay good because the
    // Environment is never deleted.
    browser_process.SetComponentUpdater(&component_updater);
    browser_process.SetOSCryptAsync(&os_crypt);
    // What the settings sections read beside the profile's own keys.
    browser_process.testing_local_state()->registry()->RegisterIntegerPref(
        kPelvaDarkMode, 0);
    browser_process.testing_local_state()->registry()->RegisterBooleanPref(
        prefs::kMetricsReportingEnabled, false);
    auto* registry = profile.GetTestingPrefService()->registry();
    // A key may be registered only once, and the testing profile may already have this one, so it
    // is added only when the lookup finds nothing.
    if (!profile.GetPrefs()->FindPreference(kNewTabPageShowsOptions)) {
      registry->RegisterIntegerPref(kNewTabPageShowsOptions, 0);
    }
    // This one key decides for the whole call: if it is known already, none of the provider
    // preferences are registered here.
    if (!profile.GetPrefs()->FindPreference(
            kSyncedDefaultPrivateSearchProviderGUID)) {
      RegisterSearchEngineProviderProfilePrefs(registry);
    }
    // The tab works on the profile member. As contents is declared after profile, destruction in
    // reverse order would end the tab first.
    contents = content::WebContents::Create(
        content::WebContents::CreateParams(&profile));
  }

  // Before any profile: its preferences are then the system's too, which
  // the new tab page's handlers read.
  static bool InstallHooks() {
    InstallPelvaBrowserHooks();
    // The call is made for its side effect: asking for the instance builds the factory, and
    // keyed-service factories have to exist before the first profile does.
    ntp_background_images::ViewCounterServiceFactory::GetInstance();
    // The result carries no information; it only lets the function initialize a member.
    return true;
  }

  // Members are initialized in the order of their declaration, so standing first makes the hooks
  // run before everything below, above all before profile. Moving this line down would break that.
  const bool hooks_installed = InstallHooks();

  // Comes before the members that post tasks or use the thread pool.
  base::test::TaskEnvironment task_environment;
  base::ScopedTempDir profile_dir;
  TestingPrefServiceSimple local_state;
  // Works on local_state through a pointer, so it is declared after it and would be destroyed
  // before it.
  std::unique_ptr<pelva_palisar::AdBlockService> service;
  // The system's content-settings types exist before the profile's map.
  bool content_settings_installed =
      (content_settings::InstallPelvaContentSettings(), true);
  // No keys: the sync handlers' service has no chain to read here.
  os_crypt_async::OSCryptAsync os_crypt{
      os_crypt_async::OSCryptAsync::ProviderList()};
  // The settings page's handlers read the browser's local state and the
  // page's profile.
  TestingBrowserProcess browser_process;
  RecordingUpdateService component_updater;
  // The lambda turns a call without a result into a member initializer, so that it runs at this
  // exact point: after browser_process is built and before profile, which needs its service
  // factories registered.
  const bool factories_built = [] {
    ChromeBrowserMainExtraPartsProfiles::
        EnsureBrowserContextKeyedServiceFactoriesBuilt();
    return true;
  }();
  // Its place matters: the hooks, the content-settings types, the browser process and the service
  // factories above must all be ready when the profile is constructed.
  TestingProfile profile;
  // The settings page's tab.
  std::unique_ptr<content::WebContents> contents;
};

// The handlers and their messages; each page's handlers join here.
struct HandlerEntry {
  // A plain function pointer, which lambdas without captures convert to. Whatever a handler needs
  // must therefore come from the Environment argument. The caller owns the handler it gets.
  std::unique_ptr<content::WebUIMessageHandler> (*make)(Environment&);
  // Must not be empty, because the second input byte is taken modulo its size. The order counts
  // too: it decides which message a saved input sends.
  std::vector<const char*> messages;
};

// Built on the first call and kept, so references into the list stay valid. The first input byte
// is taken modulo the number of entries, so adding one changes what saved inputs reach, even when
// it goes at the end: with 18 entries byte 20 picks index 2, with 19 it would pick index 1.
const std::vector<HandlerEntry>& Handlers() {
  static const std::vector<HandlerEntry> handlers = {
      {[](Environment& env) -> std::unique_ptr<content::WebUIMessageHandler> {
         // The handler borrows the one service that all runs share, so a change made to it by one
         // input can still be there for the next.
         return std::make_unique<PelvaAdblockPageHandler>(env.service.get());
       },
       {kEnableFilterListMessage, kGetCustomFiltersMessage,
        kGetRegionalListsMessage, kGetListSubscriptionsMessage,
        kUpdateCustomFiltersMessage, kSubmitNewSubscriptionMessage,
        kSetSubscriptionEnabledMessage, kDeleteSubscriptionMessage,
        kRefreshSubscriptionMessage, kViewSubscriptionSourceMessage}},
      {[](Environment& env) -> std::unique_ptr<content::WebUIMessageHandler> {
         // Some of these messages also stand in the entry above. They do not collide, since a run
         // adds a single handler to its page.
         return std::make_unique<PelvaAdblockSettingsHandler>(
             env.service.get());
       },
       {kGetRegionalListsMessage, kEnableFilterListMessage,
        kUpdateFilterListsMessage, kGetListSubscriptionsMessage,
        kGetCustomFiltersMessage, kAddSubscriptionMessage,
        kSetSubscriptionEnabledMessage, kUpdateSubscriptionMessage,
        kDeleteSubscriptionMessage, kViewSubscriptionMessage,
        kUpdateCustomFiltersMessage}},
      {[](Environment& env) -> std::unique_ptr<content::WebUIMessageHandler> {
         // With two messages, an even second byte picks the first and an odd one the second.
         return std::make_unique<PelvaAdblockInternalsHandler>(
             env.service.get());
       },
       {kGetDebugInfoMessage, kDiscardRegexMessage}},
      {[](Environment& env) -> std::unique_ptr<content::WebUIMessageHandler> {
         // The handler owns its PelvaPrefsUtil and takes it along when it goes, but the profile
         // behind it is shared by all runs.
         return std::make_unique<extensions::SettingsPrivateMessageHandler>(
             std::make_unique<PelvaPrefsUtil>(&env.profile));
       },
       {extensions::kSettingsPrivateGetPref,
        extensions::kSettingsPrivateSetPref,
        extensions::kSettingsPrivateGetAllPrefs}},
      {[](Environment& env) -> std::unique_ptr<content::WebUIMessageHandler> {
         // The environment goes unused here; the parameter has to stay for the lambda to fit the
         // type of make.
         return std::make_unique<PelvaSyncHandler>();
       },
       {kSyncGetDeviceListMessage, kSyncSetupSetSyncCodeMessage,
        kSyncSetupGetSyncCodeMessage, kSyncSetupGetPureSyncCodeMessage,
        kSyncGetQRCodeMessage, kSyncSetupResetMessage,
        kSyncDeleteDeviceMessage, kSyncPermanentlyDeleteAccountMessage}},
      {[](Environment& env) -> std::unique_ptr<content::WebUIMessageHandler> {
         // The preference is read anew for each handler, so the handler starts from its present
         // value and not from the one registered at setup.
         return std::make_unique<WidevineSettingsHandler>(
             env.browser_process.local_state()->GetBoolean(kWidevineOptedIn));
       },
       {kGetRestartNeededMessage, kSetWidevineEnabledMessage,
        kIsWidevineEnabledMessage}},
      {[](Environment& env) -> std::unique_ptr<content::WebUIMessageHandler> {
         // With a single message, every second byte leads to it, as any number modulo 1 is 0.
         return std::make_unique<settings::PeopleHandler>(&env.profile);
       },
       {settings::kSyncSetupGetSyncStatusMessage}},
      {[](Environment& env) -> std::unique_ptr<content::WebUIMessageHandler> {
         return std::make_unique<PelvaDefaultPalisarHandler>();
       },
       {kIsAdControlEnabledMessage, kSetAdControlTypeMessage,
        kIsFirstPartyCosmeticFilteringEnabledMessage,
        kSetCosmeticFilteringControlTypeMessage, kGetCookieControlTypeMessage,
        kSetCookieControlTypeMessage, kGetFingerprintingControlTypeMessage,
        kSetFingerprintingControlTypeMessage,
        kGetFingerprintingBlockEnabledMessage,
        kSetFingerprintingBlockEnabledMessage,
        kGetHttpsUpgradeControlTypeMessage, kSetHttpsUpgradeControlTypeMessage,
        kSetNoScriptControlTypeMessage,
        kGetForgetFirstPartyStorageEnabledMessage,
        kSetForgetFirstPartyStorageEnabledMessage}},
      {[](Environment& env) -> std::unique_ptr<content::WebUIMessageHandler> {
         return std::make_unique<PelvaAppearanceHandler>();
       },
       {kSetPelvaThemeTypeMessage, kGetPelvaThemeTypeMessage,
        kGetNewTabShowsOptionsListMessage,
        kShouldShowNewTabDashboardSettingsMessage}},
      {[](Environment& env) -> std::unique_ptr<content::WebUIMessageHandler> {
         return std::make_unique<PelvaSearchEnginesHandler>(&env.profile);
       },
       {settings::kGetSearchEnginesListMessage,
        kGetPrivateSearchEnginesListMessage}},
      {[](Environment& env) -> std::unique_ptr<content::WebUIMessageHandler> {
         return std::make_unique<PelvaSiteSettingsHandler>(&env.profile);
       },
       {settings::kIsPatternValidForTypeMessage,
        settings::kGetExceptionListMessage,
        settings::kSetCategoryPermissionForPatternMessage,
        settings::kResetCategoryPermissionForPatternMessage}},
      {[](Environment& env) -> std::unique_ptr<content::WebUIMessageHandler> {
         return std::make_unique<PelvaImportDataHandler>();
       },
       {settings::kInitializeImportDialogMessage,
        settings::kImportDataMessage}},
      {[](Environment& env) -> std::unique_ptr<content::WebUIMessageHandler> {
         // Takes the two messages of the entry above and one more, so both import handlers get
         // tried with the shared ones.
         return std::make_unique<PelvaBulkImportDataHandler>();
       },
       {settings::kInitializeImportDialogMessage, settings::kImportDataMessage,
        kImportDataBulkMessage}},
      {[](Environment& env) -> std::unique_ptr<content::WebUIMessageHandler> {
         // Create already returns an owning pointer, so make_unique is not needed as it is in the
         // other entries.
         return PelvaNewTabMessageHandler::Create(&env.profile);
       },
       {kGetNewTabPagePreferencesMessage, kGetNewTabPageStatsMessage,
        kGetNewTabPagePrivatePropertiesMessage,
        kToggleAlternativePrivateSearchEngineMessage,
        kSaveNewTabPagePrefMessage, kGetWallpaperDataMessage}},
      {[](Environment& env) -> std::unique_ptr<content::WebUIMessageHandler> {
         return std::make_unique<TopSitesMessageHandler>(&env.profile);
       },
       {kUpdateMostVisitedInfoMessage, kDeleteMostVisitedTileMessage,
        kReorderMostVisitedTileMessage, kRestoreMostVisitedDefaultsMessage,
        kUndoMostVisitedTileActionMessage, kSetMostVisitedSettingsMessage,
        kAddNewTopSiteMessage, kEditTopSiteMessage}},
      {[](Environment& env) -> std::unique_ptr<content::WebUIMessageHandler> {
         // These names are spelled out instead of taken from constants, so a renamed message has
         // to be changed here by hand. The run demands that the message is processed.
         return std::make_unique<PelvaWelcomeDOMHandler>(&env.profile);
       },
       {"importNowRequested", "openSettingsPage", "setMetricsReportingEnabled",
        "getDefaultBrowser"}},
      {[](Environment& env) -> std::unique_ptr<content::WebUIMessageHandler> {
         return std::make_unique<settings::DefaultBrowserHandler>();
       },
       {settings::kRequestDefaultBrowserStateMessage,
        settings::kSetAsDefaultBrowserMessage}},
      {[](Environment& env) -> std::unique_ptr<content::WebUIMessageHandler> {
         return std::make_unique<PinShortcutHandler>();
       },
       {"checkShortcutPinState", "pinShortcut"}},
  };
  return handlers;
}

}  // namespace

// Plays one page visit per input: picks a handler and a message, reads the arguments, opens a page
// with a fresh handler, sends the message, lets the tasks finish and closes the page. Input that
// is too short or is not JSON returns before a handler is made. The Environment outlives the
// visit, so a result can depend on earlier inputs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Made on the first call and never deleted, so its destructors do not run at process exit.
  static Environment* env = new Environment();
  // Both selector bytes must be there, and size - 2 below would wrap around for anything smaller.
  // Exactly two bytes pass, but leave an empty text that does not parse as JSON.
  if (size < 2) {
    return 0;
  }
  // For example, the bytes 20 and 3 give entry 20 % 18 = 2, the internals handler, and of its two
  // messages 3 % 2 = 1, kDiscardRegexMessage.
  const HandlerEntry& entry = Handlers()[data[0] % Handlers().size()];
  const char* message = entry.messages[data[1] % entry.messages.size()];
  std::string_view json(reinterpret_cast<const char*>(data + 2), size - 2);
  std::optional<base::Value> value = base::JSONReader::Read(json);
  if (!value) {
    return 0;
  }
  base::Value::List args;
  // The list [1, "a"] becomes two arguments, while a bare 5 is wrapped into the list [5]. To send
  // a list as an argument, the input has to nest it, as in [[1]].
  if (value->is_list()) {
    args = std::move(value->GetList());
  } else {
    args.Append(std::move(*value));
  }

  {
    // The inner block ends the page's life before the last RunUntilIdle, so tasks that outlive
    // their page get tested too.
    content::WebUI web_ui(env->contents.get());
    // The handler passes to web_ui and goes away with it, so none of its own state reaches the
    // next run. It has to be added before the message is sent.
    web_ui.AddMessageHandler(entry.make(*env));
    // Success is demanded whatever the arguments hold, so it must not hinge on their being well
    // formed.
    CHECK(web_ui.ProcessWebUIMessage(message, args));
    // Work that the handler posted finishes here while the page is still open, so its replies can
    // arrive.
    env->task_environment.RunUntilIdle();
    // Takes the recorded replies and drops them, since no particular answer is expected.
    web_ui.TakeJavascriptCalls();
  }
  // Replies of a closed page find no handler.
  env->task_environment.RunUntilIdle();
  return 0;
}
