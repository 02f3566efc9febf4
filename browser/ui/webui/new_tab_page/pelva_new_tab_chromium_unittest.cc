// The new tab page as a user's browser shows it: Debian's headless chromium
// loads "chrome://newtab" from the page bridge, whose controller and
// handlers are the system's, over a regular profile.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "base/time/time.h"
#include "base/values.h"
#include "browser/ntp_background/custom_background_image_names.h"
#include "browser/ntp_background_images/view_counter_service_factory.h"
#include "browser/pelva_palisar/pelva_palisar_web_contents_observer.h"
#include "browser/ui/webui/new_tab_page/test/new_tab_page_binder.h"
#include "browser/ui/webui/test/chromium_page_fixture.h"
#include "browser/ui/webui/test/page_in_chromium.h"
#include "chrome/browser/history/history_service_factory.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "chrome/utility/importer/test/test_images.h"
#include "components/constants/pref_names.h"
#include "components/history/core/browser/history_service.h"
#include "components/ntp_background_images/browser/ntp_background_prefs.h"
#include "components/ntp_background_images/common/pref_names.h"
#include "components/pelva_new_tab_ui/features.h"
#include "components/prefs/pref_service.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_data.h"
#include "components/search_engines/template_url_service.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/service_process_host.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/open_url_recorder.h"
#include "ui/shell_dialogs/fake_select_file_dialog.h"

namespace {

using pelva::test::ChromiumPageFixture;
using pelva_palisar::PelvaPalisarWebContentsObserver;

// Shows one profile's new tab page in a headless chromium. SetUp opens the tab; a test then
// prepares preferences, visits or engines, opens the page and waits, because page and browser
// answer each other asynchronously. WaitForPage polls a script condition in the page,
// WaitUntilBrowser a C++ condition on the browser's side. State set before Open is part of the
// page's first answers, and state changed later tests the live updates.
class PelvaNewTabChromiumTest : public testing::Test {
 protected:
  PelvaNewTabChromiumTest() {
    // The factory has to exist before the profile is made, since keyed service factories take part
    // only in profiles created after them.
    ntp_background_images::ViewCounterServiceFactory::GetInstance();
    profile_ = std::make_unique<TestingProfile>();
  }

  void SetUp() override {
    pages_.SetUp("the new tab page is not shown in a real browser");
    // A skip or a failed assertion inside pages_.SetUp ends only that call, so it is checked here
    // before a tab is opened.
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    tab_ = pages_.OpenTab(profile_.get());
    ASSERT_TRUE(tab_);
    // Points into the tab, so it is valid no longer than tab_ is.
    page_ = &tab_->page;
  }

  void TearDown() override {
    // The override is a static setting that would outlast the test that sets it. Clearing it here
    // also covers a test that stopped at a failed assertion.
    content::ServiceProcessHost::SetUtilityExecutableForTesting({});
    pages_.TearDown();
  }

  void Visit(const std::string& url, int count) {
    for (int i = 0; i < count; ++i) {
      // clock_ runs on across calls, so visits never share a time: three visits and then one more
      // land 1, 2, 3 and 4 seconds after the fixture's start time.
      clock_ += base::Seconds(1);
      HistoryServiceFactory::GetForProfile(profile_.get())
          ->AddPage(GURL(url), u"", clock_);
    }
  }

  // An engine the search box offers, as the host "chosen.test".
  void AddChosenEngine() {
    TemplateURLService* engines =
        TemplateURLServiceFactory::GetForProfile(profile_.get());
    // Declares the service loaded by hand, so the test does not wait for a load.
    engines->set_loaded(true);
    TemplateURLData data;
    data.SetShortName(u"Chosen");
    data.SetKeyword(u":c");
    data.SetURL("https://chosen.test/?q={searchTerms}");
    data.prepopulate_id = 7;
    data.sync_guid = "chosen";
    engines->Add(std::make_unique<TemplateURL>(data));
  }

  // Results come back as JSON text, which is why expected strings carry their own quotes: the
  // title New Tab is "\"New Tab\"", while a boolean is plain false. A promise is waited for and
  // gives the value it resolves to.
  std::string Evaluate(const std::string& expression) {
    return page_->Evaluate(expression);
  }

  // Opens the page with its typed interfaces bound over the bridge, once
  // the page has shown the browser's first answers.
  void OpenBoundPage() {
    // The binder and the script both have to be in place before Open: the script runs in new
    // documents only, so a page already loaded would stay unbound.
    page_->bridge().SetInterfaceBinderFactory(
        "newtab", base::BindRepeating(&MakeNewTabPageBinder));
    page_->AddScriptOnNewDocument(kNewTabPageBinding);
    // A failed assertion ends only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    ASSERT_TRUE(page_->Open("newtab")) << page_->Log();
    ASSERT_TRUE(page_->WaitForPage("document.body.dataset.bound === 'true'"))
        << page_->Log();
  }

  // Calls the page's own receiver of the browser's calls, the first one it
  // handed over, as a browser sending `args` would.
  void CallPage(const std::string& method, const std::string& args) {
    // `args` is pasted in as a JavaScript list of the method's arguments, so a method whose one
    // argument is itself a list needs double brackets, "[[...]]".
    Evaluate("cr.interfaceCall(0, '" + method + "', " + args + ")");
  }
  // The same call, then `read` in the same script.
  std::string CallPageAndRead(const std::string& method,
                              const std::string& args,
                              const std::string& read) {
    // The comma operator runs the call first and yields only the value of `read`.
    return Evaluate("(cr.interfaceCall(0, '" + method + "', " + args + "), " +
                    read + ")");
  }


  // The tiles' links, joined by spaces.
  static constexpr char kTiles[] =
      "[...document.querySelectorAll('#top-sites .tile a')]"
      ".map((a) => a.getAttribute('href')).join(' ')";

  PrefService* prefs() { return profile_->GetPrefs(); }

  // Declared first and so destroyed last, as the members below may need its task runners until
  // they are gone.
  base::test::TaskEnvironment task_environment_;
  TestingBrowserProcess browser_process_;
  // Declared ahead of pages_, so the profile outlives the tabs opened on it.
  std::unique_ptr<TestingProfile> profile_;
  // Outlives the tab, which keeps a pointer to it once a test sets it.
  content::OpenURLRecorder delegate_;
  ChromiumPageFixture pages_{&task_environment_};
  ChromiumPageFixture::Tab* tab_ = nullptr;
  pelva::test::PageInChromium* page_ = nullptr;
  base::Time clock_ = base::Time::Now();
};

TEST_F(PelvaNewTabChromiumTest, FreshProfileShowsZeroCountsAndTheDefaults) {
  ASSERT_TRUE(page_->Open("newtab")) << page_->Log();
  // The figures arrive after the document has loaded, so the first one is waited for. The
  // bandwidth text can then be read at once, since both figures travel in the same dictionary.
  EXPECT_TRUE(page_->WaitForPage(
      "document.getElementById('ads-blocked').textContent === '0'"))
      << page_->Log();
  EXPECT_EQ("\"New Tab\"", Evaluate("document.title"));
  EXPECT_EQ("\"0 B\"",
            Evaluate("document.getElementById('bandwidth-saved').textContent"));
  // Stats shown, clock hidden, no tiles but the add button.
  EXPECT_EQ("[false,true,\"\"]",
            Evaluate("[document.getElementById('stats').hidden,"
                     " document.getElementById('clock').hidden,"
                     " " + std::string(kTiles) + "]"));
  EXPECT_EQ("\"+ Add site\"",
            Evaluate("document.getElementById('add-site').textContent"));
}

TEST_F(PelvaNewTabChromiumTest, ABlockedRequestRaisesTheOpenPagesCount) {
  // The blocked request belongs to a second tab on the same profile. The count lives in the
  // profile's preferences, so the open page hears of it without a reload.
  auto tab = content::WebContents::Create(
      content::WebContents::CreateParams(profile_.get()));
  // The event below names its tab only by a frame tree node id, so the tab gets its observer
  // before the event is sent.
  PelvaPalisarWebContentsObserver::CreateForWebContents(tab.get());
  ASSERT_TRUE(page_->Open("newtab")) << page_->Log();
  // Seeing 0 first makes the later 1 a live update and not the page's first answer.
  ASSERT_TRUE(page_->WaitForPage(
      "document.getElementById('ads-blocked').textContent === '0'"));
  // The page shows ads and trackers added together, so one blocked ad takes the figure from 0 to
  // 1.
  PelvaPalisarWebContentsObserver::DispatchBlockedEvent(
      GURL("https://ads.example/banner.js"),
      tab->GetPrimaryMainFrame()->GetFrameTreeNodeId(), "palisarAds");
  EXPECT_TRUE(page_->WaitForPage(
      "document.getElementById('ads-blocked').textContent === '1'"))
      << page_->Log();
}

TEST_F(PelvaNewTabChromiumTest, TheClockToggleSavesAndShowsTheClock) {
  ASSERT_TRUE(page_->Open("newtab")) << page_->Log();
  ASSERT_TRUE(page_->WaitForPage(
      "document.getElementById('ads-blocked').textContent === '0'"));
  Evaluate("document.getElementById('customize').click();"
           "document.getElementById('setting-showClock').click()");
  // The click reaches the browser as a message, so the preference changes some time after the
  // script has returned.
  EXPECT_TRUE(page_->WaitUntilBrowser(
      [&] { return prefs()->GetBoolean(kNewTabPageShowClock); }));
  // The time itself varies from run to run, so any digit in the visible clock will do.
  EXPECT_TRUE(page_->WaitForPage(
      "!document.getElementById('clock').hidden &&"
      " /\\d/.test(document.getElementById('clock').textContent)"))
      << page_->Log();
}

TEST_F(PelvaNewTabChromiumTest, TilesFollowHistoryAndTheUsersEdits) {
  // With custom links off the tiles come from history, most visited first: a.example with three
  // visits stands before b.example with one.
  prefs()->SetBoolean(prefs::kNtpCustomLinksVisible, false);
  Visit("https://a.example/", 3);
  Visit("https://b.example/", 1);
  ASSERT_TRUE(page_->Open("newtab")) << page_->Log();
  EXPECT_TRUE(page_->WaitForPage(std::string(kTiles) +
                                " === 'https://a.example/ https://b.example/'"))
      << Evaluate(kTiles);

  // Adding "example.com": the site's https address, in custom-links mode.
  Evaluate(
      "document.getElementById('add-site').click();"
      "document.getElementById('site-url').value = 'example.com';"
      "document.getElementById('site-name').value = 'Example';"
      "document.getElementById('site-save').click()");
  // The first added site switches the mode but keeps the tiles taken from history, and the new one
  // goes last.
  EXPECT_TRUE(page_->WaitForPage(
      std::string(kTiles) +
      " === 'https://a.example/ https://b.example/ https://example.com/'"))
      << Evaluate(kTiles);

  // Removing, then undoing.
  Evaluate(
      "document.querySelector('.tile[data-url=\"https://a.example/\"] "
      ".remove').click()");
  EXPECT_TRUE(page_->WaitForPage(
      std::string(kTiles) + " === 'https://b.example/ https://example.com/'"))
      << Evaluate(kTiles);
  EXPECT_EQ("false", Evaluate("document.getElementById('undo-bar').hidden"));
  Evaluate("document.getElementById('undo').click()");
  // Undo puts the site back in its old first place, not at the end.
  EXPECT_TRUE(page_->WaitForPage(
      std::string(kTiles) +
      " === 'https://a.example/ https://b.example/ https://example.com/'"))
      << Evaluate(kTiles);
}

TEST_F(PelvaNewTabChromiumTest, AColourWallpaperShows) {
  base::Value::Dict background;
  background.Set("type", "color");
  background.Set("selected_value", "#336699");
  // Stored before the page opens, so the first background the page is told of is the colour.
  prefs()->SetDict(ntp_background_images::prefs::kNewTabPageBackground,
                   std::move(background));
  ASSERT_TRUE(page_->Open("newtab")) << page_->Log();
  // Computed colours are reported in decimal: 33, 66 and 99 in hex are 51, 102 and 153.
  EXPECT_TRUE(page_->WaitForPage(
      "getComputedStyle(document.body).backgroundColor === "
      "'rgb(51, 102, 153)'"))
      << Evaluate("getComputedStyle(document.body).backgroundColor");
}

TEST_F(PelvaNewTabChromiumTest, AStoredImageIsServedAsTheWallpaper) {
  const base::FilePath dir =
      profile_->GetPath().AppendASCII("sanitized_background_images");
  ASSERT_TRUE(base::CreateDirectory(dir));
  // The space in the name puts the escaping to the test: the file "my photo.png" has to be
  // addressed as "my%20photo.png".
  ASSERT_TRUE(base::WriteFile(dir.AppendASCII("my photo.png"),
                              importer::test::MakePng(7, 5, {1, 2, 3})));
  base::Value::Dict background;
  background.Set("type", "custom_image");
  background.Set("selected_value", "my photo.png");
  prefs()->SetDict(ntp_background_images::prefs::kNewTabPageBackground,
                   std::move(background));
  // The image list names the file as well as the background preference does, which is the state an
  // upload leaves behind.
  base::Value::List images;
  images.Append("my photo.png");
  prefs()->SetList(
      ntp_background_images::prefs::kNewTabPageCustomBackgroundImageList,
      std::move(images));
  ASSERT_TRUE(page_->Open("newtab")) << page_->Log();
  ASSERT_TRUE(page_->WaitForPage(
      "document.body.style.backgroundImage.includes('custom-wallpaper')"))
      << Evaluate("document.body.style.backgroundImage");
  // The JSON result escapes the quotes inside url("..."), and the C++ literal escapes them once
  // more.
  EXPECT_EQ("\"url(\\\"chrome://custom-wallpaper/my%20photo.png\\\")\"",
            Evaluate("document.body.style.backgroundImage"));
  // The image itself loads from the stored file, through the bridge's
  // origin of the "custom-wallpaper" source.
  const std::string url = "http://custom-wallpaper.localhost:" +
                          std::to_string(page_->bridge().port()) +
                          "/my%20photo.png";
  // Only a decoded image has its natural width, 7 for the 7 by 5 picture. A failed load answers
  // -1, so the promise settles either way and the test does not hang on it.
  EXPECT_EQ("7", Evaluate("new Promise((done) => { const image = new Image();"
                          " image.onload = () => done(image.naturalWidth);"
                          " image.onerror = () => done(-1);"
                          " image.src = '" + url + "'; })"))
      << page_->Log();
}

// The background panel and the search box, as a user drives them: the page
// reaches the browser through its typed interfaces.
TEST_F(PelvaNewTabChromiumTest, TheUsersImagesColoursAndSearchOverTheBinding) {
  // Added before the page opens, so the engine is there when the page asks for the list.
  AddChosenEngine();
  // Searches end in a request to the delegate to open an address; the recorder keeps each one in
  // `opened` for the checks at the end.
  tab_->contents->SetDelegate(&delegate_);
  ui::FakeSelectFileDialogs dialogs;
  // The picked images are decoded as in the user's browser: by the built
  // browser started as a utility.
  content::ServiceProcessHost::SetUtilityExecutableForTesting(
      base::FilePath(TESSAL_LAUNCHER_PATH));
  const base::FilePath fixtures = tab_->temp_dir.GetPath().AppendASCII("picked");
  ASSERT_TRUE(base::CreateDirectory(fixtures));
  const base::FilePath first = fixtures.AppendASCII("first.png");
  const base::FilePath second = fixtures.AppendASCII("second.jpg");
  // The widths 7 and 9 differ so that the two images can be told apart later, and the two formats
  // take the upload through both a PNG and a JPEG.
  ASSERT_TRUE(base::WriteFile(first, importer::test::MakePng(7, 5, {1, 2, 3})));
  ASSERT_TRUE(
      base::WriteFile(second, importer::test::MakeJpeg(9, 4, {200, 10, 10})));

  ASSERT_NO_FATAL_FAILURE(OpenBoundPage());
  Evaluate("document.getElementById('customize').click()");
  EXPECT_EQ("true", Evaluate("document.getElementById('upload-image')"
                             ".checkVisibility()"));
  Evaluate("document.getElementById('upload-image').click()");
  // The dialog opens some time after the click, and the files can be chosen only once it is
  // waiting.
  ASSERT_TRUE(page_->WaitUntilBrowser([&] { return dialogs.waiting() == 1; }));
  dialogs.ChooseFiles({first, second});

  // Both stored, each a thumbnail served by "custom-wallpaper".
  constexpr char kItems[] =
      "[...document.querySelectorAll('#custom-images .custom-image')]";
  ASSERT_TRUE(page_->WaitForPage(std::string(kItems) + ".length === 2"))
      << page_->Log();
  // Loads every thumbnail through the bridge's local origin in place of its chrome: address and
  // collects the natural widths. Sorting makes the answer independent of the order in which the
  // uploads were stored, so it is "7 9" either way; a thumbnail that fails to load would put a -1
  // in it.
  const std::string widths =
      "Promise.all(" + std::string(kItems) +
      ".map((item) => new Promise((done) => {"
      "  const image = new Image();"
      "  image.onload = () => done(image.naturalWidth);"
      "  image.onerror = () => done(-1);"
      "  image.src = item.querySelector('img').getAttribute('src').replace("
      "      'chrome://custom-wallpaper/', 'http://custom-wallpaper.localhost:" +
      std::to_string(page_->bridge().port()) +
      "/'); }))).then((w) => w.sort().join(' '))";
  EXPECT_EQ("\"7 9\"", Evaluate(widths)) << page_->Log();

  // Each save selects its image; a click on the other one makes it the
  // background.
  const std::string other =
      std::string(kItems) +
      ".find((item) => !document.body.style.backgroundImage.includes("
      "    item.dataset.url))";
  // The item is held in a constant because, after the click, a fresh search could find the other
  // image.
  const std::string clicked = Evaluate(
      "(() => { const item = " + other +
      "; item.querySelector('.select').click(); return item.dataset.url; })()");
  // Either upload may have ended up as the background, so the test accepts whichever image was
  // left to click.
  ASSERT_TRUE(clicked == "\"chrome://custom-wallpaper/first.png\"" ||
              clicked == "\"chrome://custom-wallpaper/second.jpg\"")
      << clicked;
  // `clicked` still has its JSON quotes, so it can be pasted in as a JavaScript string.
  EXPECT_TRUE(page_->WaitForPage("document.body.style.backgroundImage === "
                                "'url(\"' + " + clicked + " + '\")'"))
      << Evaluate("document.body.style.backgroundImage");
  const base::Value::Dict& chosen =
      prefs()->GetDict(ntp_background_images::prefs::kNewTabPageBackground);
  EXPECT_EQ("custom_image", *chosen.FindString("type"));
  EXPECT_EQ(clicked.substr(clicked.rfind('/') + 1, clicked.size() - 2 -
                                                       clicked.rfind('/')),
            *chosen.FindString("selected_value"));

  // Deleting the one not shown shrinks the list and removes its file.
  const std::string deleted = Evaluate(other + ".dataset.url");
  // A string result starts with a quote. Anything else means that no other image was found, and
  // the path worked out below would be meaningless.
  ASSERT_EQ('"', deleted.front()) << deleted;
  // Drops the two JSON quotes, then maps the address to the stored file.
  const base::FilePath deleted_file = CustomImageLocalPathFromURL(
      profile_->GetPath(), GURL(deleted.substr(1, deleted.size() - 2)));
  const base::FilePath kept_file = CustomImageLocalPathFromURL(
      profile_->GetPath(), GURL(clicked.substr(1, clicked.size() - 2)));
  // Without this check a wrongly mapped path would let the later test for the file's absence pass
  // on its own.
  ASSERT_TRUE(base::PathExists(deleted_file)) << deleted_file;
  Evaluate(other + ".querySelector('.delete').click()");
  EXPECT_TRUE(page_->WaitForPage(std::string(kItems) + ".length === 1"))
      << page_->Log();
  EXPECT_EQ(1u, prefs()
                    ->GetList(ntp_background_images::prefs::
                                  kNewTabPageCustomBackgroundImageList)
                    .size());
  // The shorter list does not show that the file is gone too, so its removal is waited for
  // separately.
  EXPECT_TRUE(
      page_->WaitUntilBrowser([&] { return !base::PathExists(deleted_file); }))
      << deleted_file;
  // Deleting one image must leave the file of the one on show alone.
  EXPECT_TRUE(base::PathExists(kept_file)) << kept_file;

  // A colour recolours.
  Evaluate("document.querySelector('#colors [data-color=\"#336699\"]').click()");
  // The inline image has to be gone as well, since it would be painted over the colour.
  EXPECT_TRUE(page_->WaitForPage(
      "getComputedStyle(document.body).backgroundColor === "
      "'rgb(51, 102, 153)' && document.body.style.backgroundImage === ''"))
      << Evaluate("getComputedStyle(document.body).backgroundColor");

  // The built-in images take over again.
  Evaluate("document.getElementById('pelva-images').click()");
  // The wrapper is built anew for each poll, so each one reads the current preference.
  EXPECT_TRUE(page_->WaitUntilBrowser([&] {
    return ntp_background_images::NTPBackgroundPrefs(prefs()).GetType() ==
           ntp_background_images::NTPBackgroundPrefs::Type::kPelvaBackground;
  }));
  // Reads the inline style, because the computed one would also report a colour from a style
  // sheet.
  EXPECT_TRUE(page_->WaitForPage("document.body.style.backgroundColor === ''"))
      << Evaluate("document.body.style.backgroundColor");

  // The search box offers the engine and searches with it: Enter in this
  // tab, Command-Enter in a background tab.
  ASSERT_TRUE(page_->WaitForPage(
      "!document.getElementById('search-form').hidden &&"
      " [...document.getElementById('search-engine').options]"
      ".some((o) => o.value === 'chosen.test')"))
      << page_->Log();
  // The text stops right after "metaKey: "; each use adds true or false and the closing brackets.
  // It also refills the box, so the second search does not depend on what the first one left
  // there.
  const std::string enter =
      "document.getElementById('search-engine').value = 'chosen.test';"
      "document.getElementById('search-input').value = 'a b';"
      "document.getElementById('search-input').dispatchEvent("
      "    new KeyboardEvent('keydown', {key: 'Enter', metaKey: ";
  Evaluate(enter + "false}))");
  ASSERT_TRUE(
      page_->WaitUntilBrowser([&] { return delegate_.opened.size() == 1; }));
  EXPECT_EQ(GURL("https://chosen.test/?q=a+b"), delegate_.opened[0].url);
  // The recorder is checked for the disposition as well as the address, as only the disposition
  // tells the two key presses apart.
  EXPECT_EQ(WindowOpenDisposition::CURRENT_TAB,
            delegate_.opened[0].disposition);
  Evaluate(enter + "true}))");
  ASSERT_TRUE(
      page_->WaitUntilBrowser([&] { return delegate_.opened.size() == 2; }));
  EXPECT_EQ(WindowOpenDisposition::NEW_BACKGROUND_TAB,
            delegate_.opened[1].disposition);
}

// Under policy the panel offers no images of the user's own, but still
// colours; with the search widget off there is no search box.
TEST_F(PelvaNewTabChromiumTest, PolicyAndTheSearchWidgetFeatureHideTheirParts) {
  // Stays in scope for the whole test, since the feature's state is restored when the list is
  // destroyed.
  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(
      pelva_new_tab_ui::features::kPelvaNtpSearchWidget);
  // The managed dictionary is empty: it is enough that the preference is under policy for the
  // user's own images to be withheld.
  profile_->GetTestingPrefService()->SetManagedPref(
      prefs::kNtpCustomBackgroundDict, base::Value(base::Value::Dict()));
  // With an engine on offer, a hidden search form can be put down to the feature and not to an
  // empty list.
  AddChosenEngine();
  ASSERT_NO_FATAL_FAILURE(OpenBoundPage());
  // The engines' answer comes after the panel's set-up.
  ASSERT_TRUE(page_->WaitForPage(
      "document.getElementById('search-engine').options.length > 0"))
      << page_->Log();
  // The first, second and last values are hidden flags, for the panel, the user's own images and
  // the search form; the 5 counts the colours still offered.
  EXPECT_EQ("[false,true,5,true]",
            Evaluate("[document.getElementById('background-panel').hidden,"
                     " document.getElementById('custom-backgrounds').hidden,"
                     " document.querySelectorAll('#colors .color').length,"
                     " document.getElementById('search-form').hidden]"));
}

// The page loads the user's images only from the browser's own image
// source, whatever address reaches it.
TEST_F(PelvaNewTabChromiumTest, OnlyTheBrowsersOwnImageAddressesLoad) {
  // The calls below go straight to the page's receiver and pass none of the browser's own code, so
  // the filtering they show is the page's.
  ASSERT_NO_FATAL_FAILURE(OpenBoundPage());

  // A list item from elsewhere is left out; the browser's own stays.
  CallPage("onCustomImageBackgroundsChanged",
           "[[{imageUrl: 'https://tracker.test/a.png', color: '',"
           "   random: false},"
           "  {imageUrl: 'javascript:alert(1)', color: '', random: false},"
           "  {imageUrl: 'chrome://custom-wallpaper/b.png', color: '',"
           "   random: false}]]");
  // The addresses are joined by spaces, so a second item that got through would show up in the
  // text.
  EXPECT_EQ(
      "\"chrome://custom-wallpaper/b.png\"",
      Evaluate("[...document.querySelectorAll('#custom-images .custom-image')]"
               ".map((item) => item.querySelector('img').getAttribute('src'))"
               ".join(' ')"));

  // A chosen image of the browser's shows at once; one from elsewhere
  // never shows, the page's default wallpaper replaces it. Each call is read
  // in the same script, so no answer of the page's own start-up lands in
  // between.
  EXPECT_EQ("\"url(\\\"chrome://custom-wallpaper/b.png\\\")\"",
            CallPageAndRead("onBackgroundChanged",
                            "[{imageUrl: 'chrome://custom-wallpaper/b.png',"
                            "  color: '', random: false}]",
                            "document.body.style.backgroundImage"));
  // Read right after the call, so even a brief use of the foreign address would be seen.
  EXPECT_EQ("false",
            CallPageAndRead("onBackgroundChanged",
                            "[{imageUrl: 'https://tracker.test/a.png',"
                            "  color: '', random: false}]",
                            "document.body.style.backgroundImage"
                            ".includes('tracker')"));
  // The replacement may take a moment. Once b.png is gone the foreign address is looked for again,
  // this time in the wallpaper that took its place.
  ASSERT_TRUE(page_->WaitForPage(
      "!document.body.style.backgroundImage.includes('b.png')"))
      << Evaluate("document.body.style.backgroundImage");
  EXPECT_EQ("false", Evaluate("document.body.style.backgroundImage"
                              ".includes('tracker')"));
}

}  // namespace
