// The system's internal pages as a user's browser shows them: Debian's
// headless chromium loads each page from the page bridge, whose controllers
// come from the system's factory and whose messages reach the real
// handlers.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/pelva_help_center.h"
#include "base/files/file_path.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/test/task_environment.h"
#include "browser/ui/webui/test/chromium_page_fixture.h"
#include "browser/ui/webui/test/page_in_chromium.h"
#include "browser/ui/webui/test/service_factories_built.h"
#include "browser/widevine/recording_update_service.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "browser/search_engines/pref_names.h"
#include "browser/search_engines/search_engine_provider_util.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "base/strings/stringprintf.h"
#include "base/strings/utf_string_conversions.h"
#include "browser/ui/webui/settings/pelva_site_settings_handler.h"
#include "chrome/browser/importer/importer_list.h"
#include "chrome/browser/prefs/browser_prefs.h"
#include "chrome/browser/profiles/profile_attributes_storage.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "ui/base/l10n/l10n_util.h"
#include "components/constants/pref_names.h"
#include "components/country_codes/country_codes.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "components/prefs/pref_service.h"
#include "url/gurl.h"
#include "components/content_settings/core/browser/pelva_content_settings_registry.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "content/public/browser/service_process_host.h"
#include "mac/app_kit/dock.h"
#include "mac/app_kit/ns_workspace.h"

namespace {

using pelva::test::ChromiumPageFixture;
using pelva::test::PageInChromium;

// A browser the importer finds, with the items it offers.
importer::SourceProfile BrowserToImport(std::u16string name,
                                        importer::ImporterType type,
                                        uint16_t services) {
  // Fields not set here keep their defaults; a test that needs a source path fills it in itself.
  // The services are a bit mask, so FAVORITES | HISTORY offers both.
  importer::SourceProfile profile;
  profile.importer_name = std::move(name);
  profile.importer_type = type;
  profile.services_supported = services;
  return profile;
}

// Chromium on a fresh profile and the bridge over one tab's pages, whose
// controllers come from the factories the system installs.
class PelvaPagesChromiumTest : public testing::Test {
 protected:
  // These two belong to the browser's local state, not to the profile. The dark mode value of 0 is
  // what the appearance section shows before a choice is made.
  PelvaPagesChromiumTest() {
    browser_process_.testing_local_state()->registry()->RegisterBooleanPref(
        kWidevineOptedIn, false);
    browser_process_.testing_local_state()->registry()->RegisterIntegerPref(
        kPelvaDarkMode, 0);
    // What the settings page's sections read of the profile.
    auto* registry = profile_.GetTestingPrefService()->registry();
    // Registering a preference twice is an error, and the services built before the profile may
    // have registered it already, so each one is added only if it is missing.
    if (!profile_.GetPrefs()->FindPreference(kPelvaGCMChannelStatus)) {
      registry->RegisterBooleanPref(kPelvaGCMChannelStatus, false);
    }
    if (!profile_.GetPrefs()->FindPreference(kNewTabPageShowsOptions)) {
      registry->RegisterIntegerPref(kNewTabPageShowsOptions, 0);
    }
    // This one key answers for the whole set that the function registers: if it is present, the
    // others are taken to be there too.
    if (!profile_.GetPrefs()->FindPreference(
            kSyncedDefaultPrivateSearchProviderGUID)) {
      RegisterSearchEngineProviderProfilePrefs(registry);
    }
  }

  // A skip or a fatal failure inside the called SetUp returns only from that call, so it has to be
  // tested for here before a tab is opened.
  void SetUp() override {
    pages_.SetUp("the internal pages are not shown in a real browser");
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    ChromiumPageFixture::Tab* tab = pages_.OpenTab(&profile_);
    ASSERT_TRUE(tab);
    // Points into the tab, so it is good only as long as the tab exists.
    page_ = &tab->page;
  }

  // GoogleTest calls this after a skipped or failed SetUp as well, when no tab may have been
  // opened.
  void TearDown() override { pages_.TearDown(); }

  // What the welcome page reads of the profile beside its own keys.
  void RegisterWelcomePagePrefs() {
    // Needed before the welcome page is opened, since it sets one of these keys on loading. As in
    // the constructor, a key that is already registered is left alone.
    auto* registry = profile_.GetTestingPrefService()->registry();
    if (!profile_.GetPrefs()->FindPreference(kHasSeenPelvaWelcomePage)) {
      registry->RegisterBooleanPref(kHasSeenPelvaWelcomePage, false);
    }
    if (!profile_.GetPrefs()->FindPreference(
            country_codes::kCountryIDAtInstall)) {
      registry->RegisterIntegerPref(country_codes::kCountryIDAtInstall, 0);
    }
  }

  // The result comes back as JSON text, so booleans compare with "true" while strings carry their
  // quotes, as in "\"allow\"".
  std::string Evaluate(const std::string& expression) {
    return page_->Evaluate(expression);
  }

  // Members are initialised from top to bottom and destroyed in reverse. The task environment
  // leads because pages_ takes its address, profile_ follows the registrations it depends on, and
  // pages_ is gone before the profile its tab uses.
  base::test::TaskEnvironment task_environment_;
  // The system's content-settings types exist before the profile's map.
  bool installed_ = (content_settings::InstallPelvaContentSettings(), true);
  TestingBrowserProcess browser_process_;
  RecordingUpdateService component_updater_;
  // As the browser does before its first profile: the profile's services
  // register their preferences.
  const pelva::test::ServiceFactoriesBuilt factories_built_;
  TestingProfile profile_;
  ChromiumPageFixture pages_{&task_environment_};
  // Null until SetUp has opened the tab. A test body runs only after that succeeded, so the tests
  // use it without checking.
  PageInChromium* page_ = nullptr;
};

// Covers the shell itself: its strings and content policy, the order of the built-in sections, and
// the switch between sections that a script adds later.
TEST_F(PelvaPagesChromiumTest, TheSettingsShellListsTheSectionsScriptsAdd) {
  ASSERT_TRUE(page_->Open("settings")) << page_->Log();
  // The plumbing came from the resources origin, the strings from the page's
  // own, and the page's policy holds: no markup from text.
  EXPECT_EQ("true", Evaluate("typeof cr.sendWithPromise === 'function' &&"
                             " typeof loadTimeData.data === 'object' &&"
                             " loadTimeData.data !== null"));
  // Assigning text to innerHTML throws under the page's policy. The expression catches the error
  // and returns its name, where "allowed" would mean that the markup got in.
  EXPECT_EQ("\"TypeError\"",
            Evaluate("(() => { try { document.body.innerHTML = '<b></b>';"
                     " return 'allowed'; } catch (e) { return e.name; } })()"));
  // The system's sections came from their own scripts, in order.
  ASSERT_TRUE(page_->WaitForPage("settingsShell.sectionIds().length === 9"));
  // The wait above is for all nine, so this compares the finished list and not one that scripts
  // are still adding to.
  EXPECT_EQ(
      "[\"palisar-defaults\",\"appearance\",\"import\",\"private-search\","
      "\"site-exceptions\",\"filters\",\"sync\",\"widevine\",\"dock\"]",
      Evaluate("settingsShell.sectionIds()"));
  // One section has no build function and one has, so both forms are accepted. The builder
  // receives the section's element and fills it.
  Evaluate(
      "settingsShell.addSection({id: 'lists', title: 'Lists'});"
      "settingsShell.addSection({id: 'more', title: 'More', build(section) {"
      "  const note = document.createElement('p');"
      "  note.textContent = 'built';"
      "  section.appendChild(note);"
      "}});");
  // Describes three menu links in document order, each as hash, aria-current and whether its
  // section is hidden. "#lists::true" is thus a link that is not current and whose section is
  // hidden.
  constexpr char kMenu[] =
      "[...document.querySelectorAll('#menu a[href=\"#palisar-defaults\"],"
      " #menu a[href=\"#lists\"], #menu a[href=\"#more\"]')].map((link) =>"
      " link.hash + ':' + (link.getAttribute('aria-current') || '') +"
      " ':' + document.getElementById('section-' +"
      " link.hash.slice(1)).hidden).join()";
  EXPECT_EQ("\"#palisar-defaults:page:false,#lists::true,#more::true\"",
            Evaluate(kMenu));
  // The page learns of the new hash through an event that fires later, so the test waits for the
  // section to appear.
  Evaluate("location.hash = '#more'");
  EXPECT_TRUE(
      page_->WaitForPage("!document.getElementById('section-more').hidden"));
  // The mark of the current page moved with the section: exactly one of the three is current, and
  // it is the only one shown.
  EXPECT_EQ("\"#palisar-defaults::true,#lists::true,#more:page:false\"",
            Evaluate(kMenu));
  // The heading "More" and the paragraph "built" run together in textContent, which shows that the
  // title was set and the builder ran.
  EXPECT_EQ("\"Morebuilt\"",
            Evaluate("document.getElementById('section-more').textContent"));
}

TEST_F(PelvaPagesChromiumTest, TheWidevineNoticeFollowsTheChoice) {
  // Set before the page opens, and cleared at the end because component_updater_ is destroyed
  // before browser_process_, which would otherwise be left with a dangling pointer.
  browser_process_.SetComponentUpdater(&component_updater_);
  ASSERT_TRUE(page_->Open("settings")) << page_->Log();
  // The checkbox is put there by a script, so it may not exist yet when the page has loaded.
  ASSERT_TRUE(page_->WaitForPage(
      "document.getElementById('widevine-enabled') !== null"));
  // Kept as an expression so that it can be read at once, waited for, and waited for in its
  // negated form.
  constexpr char kNoticeShown[] =
      "!document.getElementById('widevine-restart-notice').hidden";
  EXPECT_EQ("false", Evaluate(kNoticeShown));
  EXPECT_EQ("false",
            Evaluate("document.getElementById('widevine-enabled').checked"));

  Evaluate("document.getElementById('widevine-enabled').click()");
  // The click reaches the browser through the bridge and its answer comes back later, so the
  // stored preference is read only after the notice has changed.
  EXPECT_TRUE(page_->WaitForPage(kNoticeShown));
  EXPECT_TRUE(browser_process_.local_state()->GetBoolean(kWidevineOptedIn));
  // Back to the choice the browser started with: no relaunch is due.
  Evaluate("document.getElementById('widevine-enabled').click()");
  EXPECT_TRUE(page_->WaitForPage(std::string("!(") + kNoticeShown + ")"));
  EXPECT_FALSE(browser_process_.local_state()->GetBoolean(kWidevineOptedIn));
  browser_process_.SetComponentUpdater(nullptr);
}

// Waits for the system's section `id` to have shown its first answers.
#define OPEN_SECTION(id)                                                \
  ASSERT_TRUE(page_->WaitForPage("document.getElementById('section-" id \
                                 "')?.dataset.ready === 'true'"))       \
      << page_->Log()

TEST_F(PelvaPagesChromiumTest, PalisarDefaultsSectionFollowsTheDefaults) {
  HostContentSettingsMap* map =
      HostContentSettingsMapFactory::GetForProfile(&profile_);
  // Stored before the page opens, with an empty URL standing for the default on all sites, so the
  // section has to show a value other than the usual one.
  pelva_palisar::SetFingerprintingControlType(
      map, pelva_palisar::ControlType::ALLOW, GURL());
  ASSERT_TRUE(page_->Open("settings")) << page_->Log();
  // The macro joins the id into the script as adjacent literals, so it takes only a string
  // literal. Its assertion ends the test itself, which one inside a helper function would not do.
  // While the section is missing, the ?. gives undefined and the wait goes on.
  OPEN_SECTION("palisar-defaults");
  EXPECT_EQ("false",
            Evaluate("document.getElementById('palisar-fingerprinting').checked"));
  EXPECT_EQ("\"allow\"", Evaluate("document.getElementById("
                                  "'palisar-fingerprinting-level').value"));
  // Ad blocking was not touched, so it shows its own default and is not drawn along by the
  // fingerprinting setting.
  EXPECT_EQ("true", Evaluate("document.getElementById('palisar-ads').checked"));

  // Turned on: the standard level, which the page reads back.
  Evaluate("document.getElementById('palisar-fingerprinting').click()");
  EXPECT_TRUE(page_->WaitForPage(
      "document.getElementById('palisar-fingerprinting-level').value ==="
      " 'default'"))
      << page_->Log();
  // The browser's map has to agree with the page, so the new level was stored and not just
  // displayed.
  EXPECT_EQ(pelva_palisar::GetFingerprintingControlType(map, GURL()),
            pelva_palisar::ControlType::DEFAULT);

  // A default changed elsewhere shows in the open page.
  pelva_palisar::SetAdControlType(map, pelva_palisar::ControlType::ALLOW,
                                  GURL());
  // The page is not reloaded in between, so the change must have been pushed to it.
  EXPECT_TRUE(
      page_->WaitForPage("!document.getElementById('palisar-ads').checked"))
      << page_->Log();
}

TEST_F(PelvaPagesChromiumTest, ThemeChoiceIsStoredForTheBrowser) {
  ASSERT_TRUE(page_->Open("settings")) << page_->Log();
  OPEN_SECTION("appearance");
  // The value 0 registered in the constructor, as the text a select element holds.
  EXPECT_EQ("\"0\"", Evaluate("document.getElementById('appearance-theme')"
                              ".value"));
  // Setting value from a script fires no event, so the change event that a user's choice would
  // cause is dispatched by hand.
  Evaluate(
      "(() => { const theme = document.getElementById('appearance-theme');"
      " theme.value = '1'; theme.dispatchEvent(new Event('change')); })()");
  EXPECT_TRUE(page_->WaitForPage(
      "document.getElementById('section-appearance').dataset.theme === '1'"))
      << page_->Log();
  // Read from local state: the theme is one choice for the whole browser and not one for each
  // profile.
  EXPECT_EQ(browser_process_.local_state()->GetInteger(kPelvaDarkMode), 1);
}

// One browser comes from each of the two platform lists, and the section must show both.
TEST_F(PelvaPagesChromiumTest, ImportSectionListsTheBrowsersFound) {
  // Set before the page opens, because the section asks for the browsers while it loads.
  importer::SetPlatformProfilesForTesting(
      {BrowserToImport(u"Firefox", importer::TYPE_FIREFOX,
                       importer::FAVORITES)},
      {BrowserToImport(u"Safari", importer::TYPE_SAFARI,
                       importer::FAVORITES | importer::HISTORY)});
  ASSERT_TRUE(page_->Open("settings")) << page_->Log();
  OPEN_SECTION("import");
  // The names are sorted because their order is not what is tested.
  EXPECT_EQ("\"Firefox,Safari\"",
            Evaluate("[...document.querySelectorAll('#import-browsers option')]"
                     ".map((option) => option.textContent).sort().join()"));
  // The lists are shared by the process, so they are emptied for the tests that follow.
  importer::SetPlatformProfilesForTesting({}, {});
}

// A wildcard pattern must be refused with a message, and the plain host typed into the same form
// afterwards must be accepted.
TEST_F(PelvaPagesChromiumTest, SiteExceptionsRefuseWildcardPatterns) {
  ASSERT_TRUE(page_->Open("settings")) << page_->Log();
  OPEN_SECTION("site-exceptions");
  // The pattern replaces %s inside a quoted script string, so it must not contain a single quote.
  constexpr char kAdd[] =
      "(() => { document.getElementById('site-exceptions-pattern').value ="
      " '%s'; document.getElementById('site-exceptions-add').click(); })()";
  Evaluate(base::StringPrintf(kAdd, "[*.]example.com"));
  EXPECT_TRUE(page_->WaitForPage(
      "document.getElementById('site-exceptions-error').textContent !== ''"))
      << page_->Log();
  // The message is compared with the localised string in the quotes that JSON text has. This works
  // as long as the string holds no character that JSON escapes.
  EXPECT_EQ(
      "\"" + base::UTF16ToUTF8(l10n_util::GetStringUTF16(
                 IDS_SETTINGS_PALISAR_WILDCARD_PATTERN_NOT_ALLOWED)) +
          "\"",
      Evaluate("document.getElementById('site-exceptions-error').textContent"));

  Evaluate(base::StringPrintf(kAdd, "example.com"));
  EXPECT_TRUE(page_->WaitForPage(
      "document.getElementById('site-exceptions-list').textContent"
      ".startsWith('example.com block')"))
      << page_->Log();
  // Asks the profile's own map about a full https address, so the host typed in the form became a
  // pattern that covers it.
  EXPECT_EQ(HostContentSettingsMapFactory::GetForProfile(&profile_)
                ->GetContentSetting(GURL("https://example.com/"), GURL(),
                                    ContentSettingsType::PELVA_PALISAR),
            CONTENT_SETTING_BLOCK);
}

TEST_F(PelvaPagesChromiumTest, TheDockButtonFollowsThePinState) {
  // The Dock's state outlives a single test, so it is reset both before and after.
  dock::ResetDockForTesting();
  ASSERT_TRUE(page_->Open("settings")) << page_->Log();
  OPEN_SECTION("dock");
  // A data attribute holds text, so the value is the quoted word and not a boolean.
  EXPECT_EQ("\"false\"",
            Evaluate("document.getElementById('section-dock').dataset.pinned"));
  Evaluate("document.getElementById('dock-pin').click()");
  EXPECT_TRUE(page_->WaitForPage(
      "document.getElementById('section-dock').dataset.pinned === 'true'"))
      << page_->Log();
  // Once pinned there is nothing more to do, and the button no longer takes clicks.
  EXPECT_EQ("true", Evaluate("document.getElementById('dock-pin').disabled"));
  dock::ResetDockForTesting();
}

// Covers both link forms, one without a language and one with the browser's locale. The query has
// to stand before the fragment, as in "?hl=...#permisos", or it would become part of the fragment.
TEST_F(PelvaPagesChromiumTest, SettingsHelpLinksAreOnTheHelpCentre) {
  ASSERT_TRUE(page_->Open("settings")) << page_->Log();
  EXPECT_EQ("\"" + std::string(pelva::kHelpCenterURL) + "#privacidad\"",
            Evaluate("loadTimeData.data.doNotTrackLearnMoreURL"));
  EXPECT_EQ("\"" + std::string(pelva::kHelpCenterURL) + "?hl=" +
                browser_process_.GetApplicationLocale() + "#permisos\"",
            Evaluate("loadTimeData.data.chooserUsbOverviewURL"));
}

TEST_F(PelvaPagesChromiumTest, WelcomePageNamesTheDefaultBrowserAndTheOthers) {
  RegisterWelcomePagePrefs();
  // The bundle name "Google Chrome (beta)" differs from the expected label "Google Chrome Beta",
  // so the page must show a recognised name and not the raw file name. It is set before the page
  // asks.
  mac::SetDefaultApplicationForSchemeForTesting(
      "https", "file:///Applications/Google Chrome (beta).app/");
  importer::SetPlatformProfilesForTesting(
      {BrowserToImport(u"Firefox", importer::TYPE_FIREFOX,
                       importer::FAVORITES)},
      {BrowserToImport(u"Safari", importer::TYPE_SAFARI,
                       importer::FAVORITES | importer::HISTORY)});
  ASSERT_TRUE(page_->Open("welcome")) << page_->Log();
  ASSERT_TRUE(page_->WaitForPage(
      "document.getElementById('import-browsers')?.dataset.ready === 'true'"))
      << page_->Log();
  EXPECT_EQ("\"Firefox,Safari\"",
            Evaluate("[...document.querySelectorAll('#import-browsers label')]"
                     ".map((label) => label.textContent).sort().join()"));
  // Has a wait of its own because the default browser's name may arrive at another time than the
  // import list.
  EXPECT_TRUE(page_->WaitForPage(
      "document.getElementById('default-browser').textContent ==="
      " 'Google Chrome Beta'"))
      << page_->Log();
  // Nothing was clicked, so opening the page is enough to mark it as seen.
  EXPECT_TRUE(profile_.GetPrefs()->GetBoolean(kHasSeenPelvaWelcomePage));
  importer::SetPlatformProfilesForTesting({}, {});
  mac::ResetWorkspaceForTesting();
}

// Follows an import from the click on the page to the new profile it makes, which must be named
// after the browser and already have the welcome page marked as seen.
TEST_F(PelvaPagesChromiumTest, ImportingAWelcomePageBrowserMakesItsProfile) {
  RegisterWelcomePagePrefs();
  // A new profile has the keys the import writes.
  class WelcomeKeys : public chrome::BrowserPrefsDelegate {
    // Runs for profiles created while the delegate is set. The fixture's profile_ already exists,
    // which is why it gets its keys from RegisterWelcomePagePrefs.
    void RegisterProfilePrefs(
        user_prefs::PrefRegistrySyncable* registry) override {
      registry->RegisterBooleanPref(kHasSeenPelvaWelcomePage, false);
    }
  } welcome_keys;
  // The delegate is a local object, so it has to be taken out again before the test returns.
  chrome::SetBrowserPrefsDelegate(&welcome_keys);
  // The import itself is refused: only its profile is looked at.
  content::ServiceProcessHost::SetLauncher(base::BindRepeating(
      [](const std::string& name, mojo::internal::PipeEndpoint endpoint) {
        // A false result refuses the launch, so no import process is started.
        return false;
      }));
  base::ScopedTempDir user_data;
  ASSERT_TRUE(user_data.CreateUniqueTempDir());
  // The directory is declared before the manager, so the new profile's files have a place for as
  // long as the manager lives.
  auto manager = std::make_unique<ProfileManager>(user_data.GetPath());
  browser_process_.SetProfileManager(manager.get());
  importer::SourceProfile firefox =
      BrowserToImport(u"Firefox", importer::TYPE_FIREFOX, importer::FAVORITES);
  firefox.source_path = user_data.GetPath().Append("firefox");
  importer::SetPlatformProfilesForTesting({firefox}, {});

  ASSERT_TRUE(page_->Open("welcome")) << page_->Log();
  ASSERT_TRUE(page_->WaitForPage(
      "document.getElementById('import-browsers')?.dataset.ready === 'true'"))
      << page_->Log();
  // Chooses the one browser listed and starts the import. The closing true gives the expression a
  // plain value, where click() would leave undefined.
  Evaluate(
      "document.querySelector('#import-browsers input').click();"
      "document.getElementById('welcome-import').click(); true");
  ProfileAttributesStorage& storage = manager->GetProfileAttributesStorage();
  // The local name is the only thing known of the new profile, since its path is chosen during
  // creation. Null means that it has not been made yet.
  auto find = [&storage]() -> ProfileAttributesEntry* {
    for (ProfileAttributesEntry* entry :
         storage.GetAllProfilesAttributesSortedForDisplay()) {
      if (entry->GetLocalProfileName() == u"Firefox") {
        return entry;
      }
    }
    return nullptr;
  };
  // The page's message reaches the browser while the bridge runs tasks.
  ASSERT_TRUE(page_->WaitUntilBrowser([&] { return find() != nullptr; }))
      << page_->Log();
  ProfileAttributesEntry* entry = find();
  ASSERT_TRUE(entry) << page_->Log();
  // The profile has to be loaded, not just listed in the storage, for this to return it.
  Profile* created = manager->GetProfileByPath(entry->GetPath());
  ASSERT_TRUE(created);
  // The preference belongs to the created profile and not to the one whose page was clicked, so
  // the import wrote it there.
  EXPECT_TRUE(created->GetPrefs()->GetBoolean(kHasSeenPelvaWelcomePage));

  // The order matters here. The page stops first so that no new message arrives, and pending tasks
  // run while the manager still exists. The browser process then forgets the manager before it is
  // destroyed, and the delegate is removed once no more profiles can be made.
  page_->Stop();
  task_environment_.RunUntilIdle();
  browser_process_.SetProfileManager(nullptr);
  manager.reset();
  chrome::SetBrowserPrefsDelegate(nullptr);
  content::ServiceProcessHost::SetLauncher({});
  importer::SetPlatformProfilesForTesting({}, {});
}

}  // namespace
