/*
 * Tests the new tab page handler from both ends: calls go in directly or over its mojo pipe, and
 * the results are read from the profile's prefs, the image directory, the opened URLs and the
 * messages a fake page records as text. The fixture stands in for the file dialogs, the image
 * saving step and the tab's delegate, so a test decides when a chooser answers and when a save
 * finishes. Messages to the page and file work finish in later tasks, so a test must run the loop
 * before it checks them. The last tests build the WebUI controller instead and check how its
 * factories replace handlers.
 */
#include "browser/ui/webui/new_tab_page/pelva_new_tab_page_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"
#include "base/location.h"
#include "base/run_loop.h"
#include "base/task/sequenced_task_runner.h"
#include "base/strings/utf_string_conversions.h"
#include "base/test/task_environment.h"
#include "browser/ntp_background/custom_background_image_names.h"
#include "browser/ui/webui/new_tab_page/pelva_new_tab_ui.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "chrome/browser/ui/webui/searchbox/searchbox_handler.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_profile.h"
#include "components/ntp_background_images/browser/ntp_background_prefs.h"
#include "components/ntp_background_images/common/pref_names.h"
#include "components/prefs/pref_service.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_data.h"
#include "components/search_engines/template_url_service.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "content/public/browser/open_url_params.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/test/open_url_recorder.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "ui/base/test/scoped_test_strings.h"
#include "ui/shell_dialogs/fake_select_file_dialog.h"

namespace {

namespace mojom = pelva_new_tab_page::mojom;
using ntp_background_images::NTPBackgroundPrefs;

// The page's end: what the browser sends it, as text.
class FakePage : public mojom::Page {
 public:
  // Null is a legal message and is recorded as its own text. Otherwise the text is
  // url|color|random-or-fixed, with unused parts left empty: a plain colour reads "background
  // |#010203|fixed". A choice that is present must hold the custom variant, since get_custom()
  // requires it.
  void OnBackgroundChanged(mojom::BackgroundChoicePtr background) override {
    if (!background) {
      calls.push_back("background absent");
      return;
    }
    const mojom::CustomImageBackground& b = background->get_custom();
    calls.push_back("background " + b.image_url.spec() + "|" + b.color + "|" +
                    (b.random ? "random" : "fixed"));
  }
  // Records the images in the order sent, so a test can compare order as well as content. An empty
  // list gives just "list".
  void OnCustomImageBackgroundsChanged(
      std::vector<mojom::CustomImageBackgroundPtr> backgrounds) override {
    std::string text = "list";
    for (const mojom::CustomImageBackgroundPtr& b : backgrounds) {
      text += " " + b->image_url.spec();
    }
    calls.push_back(text);
  }
  std::vector<std::string> calls;
};

class PelvaNewTabPageHandlerTest : public testing::Test {
 protected:
  // The delegate and window are attached before the handler exists, because the tests expect
  // searches to reach that delegate and the chooser to get that window. Both directories must
  // exist up front: the file writes and copies below do not create missing parents.
  void SetUp() override {
    contents_ = content::WebContents::Create(
        content::WebContents::CreateParams(&profile_));
    contents_->SetDelegate(&delegate_);
    contents_->SetTopLevelNativeWindow(&window_);
    images_dir_ = profile_.GetPath().AppendASCII(kSanitizedImagesDirName);
    picked_dir_ = profile_.GetPath().AppendASCII("Pictures");
    ASSERT_TRUE(base::CreateDirectory(images_dir_));
    ASSERT_TRUE(base::CreateDirectory(picked_dir_));
    MakeHandler();
  }

  void MakeHandler() {
    page_receiver_.reset();
    handler_ = std::make_unique<PelvaNewTabPageHandler>(
        handler_remote_.BindNewPipeAndPassReceiver(),
        page_receiver_.BindNewPipeAndPassRemote(), &profile_, contents_.get());
    // The test's save: the chosen file's copy among the images, answered
    // in a later task (or held back, see held_saves_).
    handler_->SetSaveImageForTesting(SaveFunction());
  }

  PelvaNewTabPageHandler::SaveImageFunction SaveFunction() {
    // Unretained holds because the fixture outlives the handlers given this function: handler_ is
    // a member, and the controllers are locals of a test body.
    return base::BindRepeating(&PelvaNewTabPageHandlerTest::Save,
                               base::Unretained(this));
  }

  void Save(const base::FilePath& source,
            PelvaNewTabPageHandler::SaveImageCallback done) {
    // The copy keeps the picked file's base name, so pick0.png lands as images_dir_/pick0.png and
    // tests can look for it by that name.
    const base::FilePath target = images_dir_.Append(source.BaseName());
    const base::FilePath answer =
        fail_saves_ || !base::CopyFile(source, target) ? base::FilePath()
                                                       : target;
    // The copy is already on disk at this point; only the answer is held. A test can therefore
    // change the stored list between the file's arrival and the handler hearing of it.
    if (hold_saves_) {
      held_saves_.push_back(base::BindOnce(std::move(done), answer));
      return;
    }
    // Posting instead of running the callback here keeps the answer asynchronous, and tasks on one
    // sequence run in order, so several saves answer in the order they were asked for.
    base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE, base::BindOnce(std::move(done), answer));
  }

  // Stores `count` images "0.png", "1.png", ... in the directory and list.
  void StoreImages(int count) {
    // An image counts as stored only when its name is in the prefs list, so both the file and the
    // entry are made. Numbering restarts at 0 with each call, so a second call in one test would
    // reuse the names.
    NTPBackgroundPrefs background(profile_.GetPrefs());
    for (int i = 0; i < count; ++i) {
      const std::string name = std::to_string(i) + ".png";
      ASSERT_TRUE(base::WriteFile(images_dir_.AppendASCII(name), "png"));
      background.AddCustomImageToList(name);
    }
  }

  // The files lie outside the image directory, so one that turns up there must have come through a
  // save. Names restart at pick0.png on each call and overwrite earlier files.
  std::vector<base::FilePath> PickedFiles(int count) {
    std::vector<base::FilePath> files;
    for (int i = 0; i < count; ++i) {
      files.push_back(
          picked_dir_.AppendASCII("pick" + std::to_string(i) + ".png"));
      EXPECT_TRUE(base::WriteFile(files.back(), "png"));
    }
    return files;
  }

  std::vector<std::string> List() {
    return NTPBackgroundPrefs(profile_.GetPrefs()).GetCustomImageList();
  }
  // This is a reference to the pref's own value, not a snapshot. A test that compares before with
  // after has to Clone() it first.
  const base::Value::Dict& Background() {
    return profile_.GetPrefs()->GetDict(
        ntp_background_images::prefs::kNewTabPageBackground);
  }
  // Gives "" both when no value is stored and when the stored value is empty.
  std::string Selected() {
    const std::string* value = Background().FindString("selected_value");
    return value ? *value : "";
  }
  // What the page heard since the last call.
  std::vector<std::string> TakePageCalls() {
    // Page messages travel over a mojo pipe and arrive as tasks, so the loop is drained before the
    // record is taken. The exchange leaves the record empty, and the next call reports just what
    // came later.
    base::RunLoop().RunUntilIdle();
    return std::exchange(page_.calls, {});
  }
  std::string ImageURL(const std::string& name) {
    return CustomImageURLFromFileName(name).spec();
  }

  // Members are destroyed in reverse order, so this order matters. The task environment goes last,
  // the delegate and window outlive the contents that point to them, and handler_ goes before the
  // profile and contents it holds raw pointers to.
  base::test::TaskEnvironment task_environment_;
  ui::ScopedTestStrings strings_{
      {{IDS_PELVA_NEW_TAB_CUSTOM_IMAGE_FILE_TYPES, "Images"},
       {IDS_NEW_TAB_TITLE, "New Tab"}}};
  TestingProfile profile_;
  content::OpenURLRecorder delegate_;
  int window_ = 0;
  std::unique_ptr<content::WebContents> contents_;
  base::FilePath images_dir_;
  base::FilePath picked_dir_;
  ui::FakeSelectFileDialogs dialogs_;
  FakePage page_;
  mojo::Receiver<mojom::Page> page_receiver_{&page_};
  mojo::Remote<mojom::PageHandler> handler_remote_;
  std::unique_ptr<PelvaNewTabPageHandler> handler_;
  bool fail_saves_ = false;
  bool hold_saves_ = false;
  // Answers kept back by Save() while hold_saves_ is set, in the order the saves were asked for.
  // Each can be run once, by moving it out.
  std::vector<base::OnceClosure> held_saves_;
};

TEST_F(PelvaNewTabPageHandlerTest, ThePickerOpensOnceOverTheTab) {
  profile_.set_last_selected_directory(picked_dir_);
  handler_->OpenCustomImagePicker();
  // The second request comes while the first chooser is still open and must open nothing, hence
  // one recorded dialog.
  handler_->OpenCustomImagePicker();
  ASSERT_EQ(1u, dialogs_.opened().size());
  const ui::FakeSelectFileDialogs::Opened& opened = dialogs_.opened()[0];
  EXPECT_EQ(ui::SelectFileDialog::SELECT_OPEN_MULTI_FILE, opened.type);
  EXPECT_EQ(u"", opened.title);
  EXPECT_EQ(picked_dir_, opened.default_path);
  ASSERT_TRUE(opened.file_types);
  // One inner list means one entry in the chooser's type menu that covers the four extensions
  // together. The description override below belongs to that entry by position.
  EXPECT_EQ((std::vector<std::vector<std::string>>{
                {"jpg", "jpeg", "png", "gif"}}),
            opened.file_types->extensions);
  EXPECT_EQ(std::vector<std::u16string>{u"Images"},
            opened.file_types->extension_description_overrides);
  EXPECT_EQ("", opened.default_extension);
  EXPECT_EQ(&window_, opened.owning_window);
  EXPECT_TRUE(opened.had_policy);

  // A cancel releases the dialog: the next asks again.
  dialogs_.Cancel();
  base::RunLoop().RunUntilIdle();
  EXPECT_FALSE(handler_->has_open_dialog_for_testing());
  handler_->OpenCustomImagePicker();
  EXPECT_EQ(2u, dialogs_.opened().size());
}

// `saved` is the smaller of `chosen` and the free places, 24 - `stored`.
struct CapCase {
  int stored;
  int chosen;
  int saved;
};

class PelvaNewTabPageHandlerCapTest
    : public PelvaNewTabPageHandlerTest,
      public testing::WithParamInterface<CapCase> {};

// Only as many chosen files as there are free places go on to be saved,
// the first ones; each saved one becomes the selection.
TEST_P(PelvaNewTabPageHandlerCapTest, ChosenFilesFillTheFreePlaces) {
  const CapCase& c = GetParam();
  StoreImages(c.stored);
  handler_->OpenCustomImagePicker();
  dialogs_.ChooseFiles(PickedFiles(c.chosen));
  // Draining this thread is enough here, because the test's save posts its answer to the same
  // thread.
  base::RunLoop().RunUntilIdle();

  std::vector<std::string> list = List();
  ASSERT_EQ(static_cast<size_t>(c.stored + c.saved), list.size());
  // The new names follow the stored ones in the order chosen. With 22 stored and 2 saved, list[22]
  // is pick0.png and list[23] is pick1.png.
  for (int i = 0; i < c.saved; ++i) {
    EXPECT_EQ("pick" + std::to_string(i) + ".png", list[c.stored + i]);
  }
  // The first file past the free places must not have been copied at all, which shows the cut is
  // made before saving. With 22 stored and 5 chosen that file is pick2.png.
  EXPECT_FALSE(base::PathExists(
      images_dir_.AppendASCII("pick" + std::to_string(c.saved) + ".png")));
  EXPECT_FALSE(handler_->has_open_dialog_for_testing());
  std::vector<std::string> calls = TakePageCalls();
  // A saved image brings the page two messages, so 4 saves make 8, and a file that was cut brings
  // none.
  EXPECT_EQ(static_cast<size_t>(2 * c.saved), calls.size());
  if (c.saved > 0) {
    EXPECT_EQ(picked_dir_, profile_.last_selected_directory());
    // Each save takes over the selection, so the last one wins: pick1.png after two saves.
    EXPECT_EQ("pick" + std::to_string(c.saved - 1) + ".png", Selected());
    EXPECT_EQ(NTPBackgroundPrefs::Type::kCustomImage,
              NTPBackgroundPrefs(profile_.GetPrefs()).GetType());
  }
}

// Free places are 2, 4, 0 and 24. The first two cases cut the choice short, the full store saves
// nothing, and the last has room to spare.
INSTANTIATE_TEST_SUITE_P(All,
                         PelvaNewTabPageHandlerCapTest,
                         testing::Values(CapCase{22, 5, 2},
                                         CapCase{20, 6, 4},
                                         CapCase{24, 3, 0},
                                         CapCase{0, 1, 1}));

// A save that ends with 24 stored deletes its new file again.
TEST_F(PelvaNewTabPageHandlerTest, ASaveAtTheLimitDeletesItsFile) {
  // With 22 stored, both picks fit when they are chosen, so both go on to be saved. The limit is
  // reached only while their answers are held.
  StoreImages(22);
  hold_saves_ = true;
  handler_->OpenCustomImagePicker();
  dialogs_.ChooseFiles(PickedFiles(2));
  base::RunLoop().RunUntilIdle();
  ASSERT_EQ(2u, held_saves_.size());
  // Two images arrive another way meanwhile.
  NTPBackgroundPrefs(profile_.GetPrefs()).AddCustomImageToList("x1.png");
  // Only the list grows here, no files are written. 22 + 2 makes 24, so both held answers find the
  // store full.
  NTPBackgroundPrefs(profile_.GetPrefs()).AddCustomImageToList("x2.png");
  for (base::OnceClosure& save : held_saves_) {
    std::move(save).Run();
  }
  // Deleting a file is thread pool work. The task environment waits for the pool as well as this
  // thread, which a plain RunLoop does not do, so the file checks below would otherwise race the
  // deletion.
  task_environment_.RunUntilIdle();
  EXPECT_EQ(24u, List().size());
  EXPECT_FALSE(base::PathExists(images_dir_.AppendASCII("pick0.png")));
  EXPECT_FALSE(base::PathExists(images_dir_.AppendASCII("pick1.png")));
  // A save turned away at the limit is silent: neither the background nor the list changed, so the
  // page is told nothing.
  EXPECT_TRUE(TakePageCalls().empty());
}

// An empty path as the answer must add no list entry and send no message.
TEST_F(PelvaNewTabPageHandlerTest, AFailedSaveChangesNothing) {
  fail_saves_ = true;
  handler_->OpenCustomImagePicker();
  dialogs_.ChooseFiles(PickedFiles(1));
  base::RunLoop().RunUntilIdle();
  EXPECT_TRUE(List().empty());
  EXPECT_TRUE(TakePageCalls().empty());
}

// One removal: the background state before it, the stored image removed, and the state expected
// after it. `name` becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
struct RemoveCase {
  const char* name;
  NTPBackgroundPrefs::Type type;
  std::string selected;
  int stored;
  std::string removed;
  // What the prefs say after, and what the page heard.
  NTPBackgroundPrefs::Type type_after;
  std::string selected_after;
  bool background_sent;
};

class PelvaNewTabPageHandlerRemoveTest
    : public PelvaNewTabPageHandlerTest,
      public testing::WithParamInterface<RemoveCase> {};

TEST_P(PelvaNewTabPageHandlerRemoveTest, RemovingUpdatesTheSelection) {
  const RemoveCase& c = GetParam();
  StoreImages(c.stored);
  // Random is set to false so that finding it true at the end can only come from the removal.
  NTPBackgroundPrefs background(profile_.GetPrefs());
  background.SetType(c.type);
  background.SetSelectedValue(c.selected);
  background.SetShouldUseRandomValue(false);

  handler_->DeleteCustomImageBackground(ImageURL(c.removed));
  // Waits for the thread pool too, where the file is deleted.
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(base::PathExists(images_dir_.AppendASCII(c.removed)));
  EXPECT_EQ(static_cast<size_t>(c.stored - 1), List().size());
  EXPECT_EQ(c.type_after, background.GetType());
  EXPECT_EQ(c.selected_after, Selected());

  std::string list_call = "list";
  for (const std::string& name : List()) {
    list_call += " " + ImageURL(name);
  }
  std::vector<std::string> expected;
  // When a background message is due it comes before the list message, and the comparison below
  // checks that order. System images reach the page as an absent background, custom ones as a URL
  // with no colour.
  if (c.background_sent) {
    expected.push_back(
        c.type_after == NTPBackgroundPrefs::Type::kPelvaBackground
            ? "background absent"
            : "background " + ImageURL(c.selected_after) + "||fixed");
  }
  expected.push_back(list_call);
  EXPECT_EQ(expected, TakePageCalls());
  // With no user image left, no particular system image is chosen either, so the fallback has to
  // be a random one.
  if (c.type_after == NTPBackgroundPrefs::Type::kPelvaBackground) {
    EXPECT_EQ(true, Background().FindBool("random"));
  }
}

// Removing the selected 1.png of 0, 1, 2 selects 0.png, the first one left. Removing 0.png while
// 2.png is selected keeps the selection, yet the background is still sent because the type is
// custom image. Removing the only image falls back to the system images. While a colour is set,
// only the list message goes out.
INSTANTIATE_TEST_SUITE_P(
    All,
    PelvaNewTabPageHandlerRemoveTest,
    testing::Values(
        RemoveCase{"SelectedGoesToTheFirstLeft",
                   NTPBackgroundPrefs::Type::kCustomImage, "1.png", 3, "1.png",
                   NTPBackgroundPrefs::Type::kCustomImage, "0.png", true},
        RemoveCase{"AnotherLeavesTheSelection",
                   NTPBackgroundPrefs::Type::kCustomImage, "2.png", 3, "0.png",
                   NTPBackgroundPrefs::Type::kCustomImage, "2.png", true},
        RemoveCase{"TheLastGoesToTheSystemImagesAtRandom",
                   NTPBackgroundPrefs::Type::kCustomImage, "0.png", 1, "0.png",
                   NTPBackgroundPrefs::Type::kPelvaBackground, "", true},
        RemoveCase{"DuringAColourOnlyTheList", NTPBackgroundPrefs::Type::kColor,
                   "#123456", 2, "0.png", NTPBackgroundPrefs::Type::kColor,
                   "#123456", false}),
    [](const testing::TestParamInfo<RemoveCase>& info) {
      // The case's own name replaces the default index in the test name.
      return std::string(info.param.name);
    });

// A page-sent address never reaches a file that is not a stored image.
TEST_F(PelvaNewTabPageHandlerTest, AddressesOutsideTheStoredImagesDoNothing) {
  StoreImages(1);
  // The canary lies in the profile directory, one level above the images. A name decoded to
  // "../canary" and appended to the image directory would reach it.
  const base::FilePath canary = profile_.GetPath().AppendASCII("canary");
  ASSERT_TRUE(base::WriteFile(canary, "keep"));
  // A real file in the image directory that has no list entry: being in the directory is not
  // enough to be usable.
  ASSERT_TRUE(base::WriteFile(images_dir_.AppendASCII("unlisted.png"), "x"));
  NTPBackgroundPrefs(profile_.GetPrefs())
      .SetType(NTPBackgroundPrefs::Type::kColor);
  NTPBackgroundPrefs(profile_.GetPrefs()).SetSelectedValue("#fff");
  // Cloned, because Background() refers to the live value and would otherwise be compared with
  // itself.
  const base::Value::Dict before = Background().Clone();

  // The first three hide separators or dots behind percent escapes, so they look like one
  // component until decoded. The others are an unlisted name, an address with an empty name, and
  // text that is no URL.
  for (const char* url :
       {"chrome://custom-wallpaper/..%2Fcanary",
        "chrome://custom-wallpaper/%2E%2E%2Fcanary",
        "chrome://custom-wallpaper/..%5Ccanary",
        "chrome://custom-wallpaper/unlisted.png", "chrome://custom-wallpaper/",
        "not a url"}) {
    handler_->DeleteCustomImageBackground(url);
    handler_->SelectCustomImageBackground(url);
    // Lets any file work finish before the checks, so a wrongly started deletion would be seen.
    task_environment_.RunUntilIdle();
    EXPECT_TRUE(base::PathExists(canary)) << url;
    // This also separates the address with an empty name from an empty string: the latter selects
    // a random custom image and would change the prefs.
    EXPECT_EQ(before, Background()) << url;
  }
  EXPECT_TRUE(base::PathExists(images_dir_.AppendASCII("unlisted.png")));
  EXPECT_EQ(std::vector<std::string>{"0.png"}, List());
  EXPECT_TRUE(TakePageCalls().empty());

  // A listed one is taken.
  handler_->SelectCustomImageBackground(ImageURL("0.png"));
  EXPECT_EQ("0.png", Selected());
  EXPECT_EQ(std::vector<std::string>{"background " + ImageURL("0.png") +
                                     "||fixed"},
            TakePageCalls());
}

TEST_F(PelvaNewTabPageHandlerTest, SelectionsAndWhatThePageHears) {
  // An empty string is a valid choice here: a random one of the user's images, not a named one.
  // The page hears it as "background ||random".
  handler_->SelectCustomImageBackground("");
  EXPECT_EQ(NTPBackgroundPrefs::Type::kCustomImage,
            NTPBackgroundPrefs(profile_.GetPrefs()).GetType());
  EXPECT_EQ(true, Background().FindBool("random"));
  handler_->SelectColorBackground("linear-gradient(#000, #fff)", false);
  EXPECT_EQ("linear-gradient(#000, #fff)", Selected());
  handler_->SelectPelvaImageBackground("dylan.jpg");
  EXPECT_EQ(NTPBackgroundPrefs::Type::kPelvaBackground,
            NTPBackgroundPrefs(profile_.GetPrefs()).GetType());
  EXPECT_EQ(false, Background().FindBool("random"));
  // As with custom images, an empty name means random. The page cannot tell this from the named
  // choice before it, since both go out as an absent background; the difference shows in the
  // prefs.
  handler_->SelectPelvaImageBackground("");
  EXPECT_EQ(true, Background().FindBool("random"));
  EXPECT_EQ((std::vector<std::string>{
                "background ||random",
                "background |linear-gradient(#000, #fff)|fixed",
                "background absent", "background absent"}),
            TakePageCalls());

  // Under policy an image selection goes as absent; a colour still goes.
  StoreImages(1);
  // The managed value is an empty dictionary, so it is the pref being managed, not its content,
  // that makes the image selection go out as absent.
  profile_.GetTestingPrefService()->SetManagedPref(
      prefs::kNtpCustomBackgroundDict, base::Value(base::Value::Dict()));
  handler_->SelectCustomImageBackground(ImageURL("0.png"));
  handler_->SelectColorBackground("#abcdef", true);
  EXPECT_EQ((std::vector<std::string>{"background absent",
                                      "background |#abcdef|random"}),
            TakePageCalls());
}

TEST_F(PelvaNewTabPageHandlerTest, ListsOverThePipe) {
  StoreImages(2);
  TemplateURLService* service =
      TemplateURLServiceFactory::GetForProfile(&profile_);
  service->set_loaded(true);
  // Three engines are added but two are offered: the one with prepopulate_id 0 is left out.
  for (int id : {0, 5, 7}) {
    TemplateURLData data;
    data.SetShortName(u"Engine " + base::UTF8ToUTF16(std::to_string(id)));
    data.SetKeyword(u":e" + base::UTF8ToUTF16(std::to_string(id)));
    data.SetURL("https://e" + std::to_string(id) + ".test/?q={searchTerms}");
    data.favicon_url = "https://e" + std::to_string(id) + ".test/f.ico";
    data.prepopulate_id = id;
    data.sync_guid = "guid-" + std::to_string(id);
    service->Add(std::make_unique<TemplateURL>(data));
  }

  std::vector<mojom::CustomImageBackgroundPtr> backgrounds;
  std::vector<mojom::SearchEngineEntryPtr> engines;
  base::RunLoop run_loop;
  // Unlike most tests this one goes through the remote, so the replies also cross the pipe. Only
  // the second reply quits the loop. Both requests share one pipe and are answered in order, so
  // `backgrounds` is filled by then.
  handler_remote_->ListCustomImageBackgrounds(base::BindOnce(
      [](std::vector<mojom::CustomImageBackgroundPtr>* out,
         std::vector<mojom::CustomImageBackgroundPtr> list) {
        *out = std::move(list);
      },
      &backgrounds));
  handler_remote_->ListSearchEngines(base::BindOnce(
      [](std::vector<mojom::SearchEngineEntryPtr>* out,
         base::OnceClosure quit, std::vector<mojom::SearchEngineEntryPtr> list) {
        *out = std::move(list);
        std::move(quit).Run();
      },
      &engines, run_loop.QuitClosure()));
  run_loop.Run();
  ASSERT_EQ(2u, backgrounds.size());
  EXPECT_EQ(mojom::CustomImageBackground(GURL(ImageURL("0.png")), "", false),
            *backgrounds[0]);
  ASSERT_EQ(2u, engines.size());
  EXPECT_EQ(5, engines[0]->prepopulate_id);
  EXPECT_EQ("Engine 5", engines[0]->name);
  EXPECT_EQ(":e5", engines[0]->keyword);
  // The host comes from the engine's search URL. It is the key the page hands back to
  // SearchWithEngine().
  EXPECT_EQ("e5.test", engines[0]->host);
  EXPECT_EQ(GURL("https://e5.test/f.ico"), engines[0]->favicon_url);
  EXPECT_EQ(7, engines[1]->prepopulate_id);
}

// The modifier keys held during a search and where its results must open.
struct KeysCase {
  bool alt;
  bool ctrl;
  bool meta;
  bool shift;
  WindowOpenDisposition disposition;
};

class PelvaNewTabPageHandlerSearchTest
    : public PelvaNewTabPageHandlerTest,
      public testing::WithParamInterface<KeysCase> {};

TEST_P(PelvaNewTabPageHandlerSearchTest, TheKeysChooseWhereResultsOpen) {
  const KeysCase& c = GetParam();
  TemplateURLService* service =
      TemplateURLServiceFactory::GetForProfile(&profile_);
  service->set_loaded(true);
  TemplateURLData data;
  data.SetShortName(u"S");
  data.SetKeyword(u":s");
  data.SetURL("https://s.test/search?q={searchTerms}");
  data.prepopulate_id = 3;
  data.sync_guid = "s";
  service->Add(std::make_unique<TemplateURL>(data));

  // A host that matches no engine opens nothing, whichever keys are held.
  handler_->SearchWithEngine("unknown.test", "x", c.alt, c.ctrl, c.meta,
                             c.shift);
  EXPECT_TRUE(delegate_.opened.empty());
  handler_->SearchWithEngine("s.test", "a b", c.alt, c.ctrl, c.meta, c.shift);
  ASSERT_EQ(1u, delegate_.opened.size());
  const content::OpenURLParams& params = delegate_.opened[0];
  // The query is escaped into the engine's URL, so the space in "a b" becomes a plus sign.
  EXPECT_EQ(GURL("https://s.test/search?q=a+b"), params.url);
  EXPECT_EQ(c.disposition, params.disposition);
  // The whole transition value is compared, so a qualifier bit gained or lost fails here just as a
  // changed core type does.
  EXPECT_EQ(33554432u, static_cast<uint32_t>(params.transition));
  EXPECT_TRUE(params.referrer.url.is_empty());
}

// Meta opens a background tab, and shift added to it brings the tab to the front. Shift alone
// opens a window and alt alone saves. Alt with meta gives a result of its own, so the keys are
// judged together and not one after another.
INSTANTIATE_TEST_SUITE_P(
    All,
    PelvaNewTabPageHandlerSearchTest,
    testing::Values(
        KeysCase{false, false, true, false,
                 WindowOpenDisposition::NEW_BACKGROUND_TAB},
        KeysCase{false, false, true, true,
                 WindowOpenDisposition::NEW_FOREGROUND_TAB},
        KeysCase{false, false, false, true, WindowOpenDisposition::NEW_WINDOW},
        KeysCase{true, false, false, false,
                 WindowOpenDisposition::SAVE_TO_DISK},
        KeysCase{true, false, true, false,
                 static_cast<WindowOpenDisposition>(12)},
        KeysCase{false, false, false, false,
                 WindowOpenDisposition::CURRENT_TAB},
        // Control is not read.
        KeysCase{false, true, false, false,
                 WindowOpenDisposition::CURRENT_TAB},
        KeysCase{false, true, true, false,
                 WindowOpenDisposition::NEW_BACKGROUND_TAB}));

// Before the engines load, the host of the initial default engine is found.
TEST_F(PelvaNewTabPageHandlerTest, BeforeTheLoadTheDefaultEngineServes) {
  TemplateURLService* service =
      TemplateURLServiceFactory::GetForProfile(&profile_);
  // Without this the test could pass through the ordinary lookup among loaded engines and prove
  // nothing about the time before the load.
  ASSERT_FALSE(service->loaded());
  const TemplateURL* initial = service->GetDefaultSearchProvider();
  ASSERT_TRUE(initial);
  // The host is taken from the engine itself, so the test does not depend on which engine is the
  // default.
  const std::string host = initial->GenerateSearchURL(u"").host();
  handler_->SearchWithEngine(host, "q", false, false, false, false);
  ASSERT_EQ(1u, delegate_.opened.size());
  EXPECT_EQ(initial->GenerateSearchURL(u"q"), delegate_.opened[0].url);
}

// The controller's factories: each new handler replaces the one before,
// whose open dialog and pending saves then reach nothing.
using PelvaNewTabUIFactoriesTest = PelvaNewTabPageHandlerTest;

TEST_F(PelvaNewTabUIFactoriesTest, ASecondHandlerDropsTheFirstAndItsAnswers) {
  // The controller makes its own handlers, so the fixture's one is dropped first and cannot take
  // part in the dialogs or messages below.
  handler_.reset();
  content::WebUI web_ui(contents_.get());
  PelvaNewTabUI controller(&web_ui);

  FakePage first_page;
  mojo::Receiver<mojom::Page> first_page_receiver(&first_page);
  mojo::Remote<mojom::PageHandler> first;
  // The controller serves two factories that both have a CreatePageHandler(). The cast picks this
  // one.
  static_cast<mojom::PageHandlerFactory&>(controller)
      .CreatePageHandler(first_page_receiver.BindNewPipeAndPassRemote(),
                         first.BindNewPipeAndPassReceiver());
  // Owned by the controller and destroyed when the second handler is made, so this pointer must
  // not be used after that.
  PelvaNewTabPageHandler* first_handler = controller.page_handler();
  ASSERT_TRUE(first_handler);
  first_handler->SetSaveImageForTesting(SaveFunction());
  hold_saves_ = true;
  first_handler->OpenCustomImagePicker();
  // Answering the first chooser leaves one save held, and the next request then opens a second
  // chooser. The first handler so has both kinds of answer outstanding when it is replaced.
  dialogs_.ChooseFiles(PickedFiles(1));
  base::RunLoop().RunUntilIdle();
  ASSERT_EQ(1u, held_saves_.size());
  first_handler->OpenCustomImagePicker();
  ASSERT_EQ(1u, dialogs_.waiting());

  mojo::Remote<mojom::PageHandler> second;
  FakePage second_page;
  mojo::Receiver<mojom::Page> second_page_receiver(&second_page);
  static_cast<mojom::PageHandlerFactory&>(controller)
      .CreatePageHandler(second_page_receiver.BindNewPipeAndPassRemote(),
                         second.BindNewPipeAndPassReceiver());
  // Checked against null and not against first_handler, because a new object may be given the
  // address of the destroyed one.
  EXPECT_NE(nullptr, controller.page_handler());
  // The first handler's dialog and save answer into nothing.
  dialogs_.ChooseFiles(PickedFiles(1));
  // Had this answer still reached a handler, pick0.png would now be in the list.
  std::move(held_saves_[0]).Run();
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(List().empty());
  // A closed pipe is noticed in a later task, so this check relies on the loop run above.
  EXPECT_FALSE(first.is_connected());
  EXPECT_TRUE(second.is_connected());
  EXPECT_TRUE(first_page.calls.empty());

  // The search box factory likewise keeps one handler.
  for (int i = 0; i < 2; ++i) {
    mojo::PendingRemote<searchbox::mojom::Page> page;
    auto page_receiver = page.InitWithNewPipeAndPassReceiver();
    mojo::Remote<searchbox::mojom::PageHandler> box;
    static_cast<searchbox::mojom::PageHandlerFactory&>(controller)
        .CreatePageHandler(std::move(page), box.BindNewPipeAndPassReceiver());
    ASSERT_TRUE(controller.searchbox_handler());
    EXPECT_EQ(&profile_, controller.searchbox_handler()->profile());
    EXPECT_EQ(contents_.get(), controller.searchbox_handler()->web_contents());
    EXPECT_TRUE(controller.searchbox_handler()->IsRemoteBound());
  }
}

// The factory over its pipe: a request binds, a malformed one closes it.
TEST_F(PelvaNewTabUIFactoriesTest, TheFactoryIsServedOverItsPipe) {
  content::WebUI web_ui(contents_.get());
  PelvaNewTabUI controller(&web_ui);
  mojo::Remote<mojom::PageHandlerFactory> factory;
  controller.BindInterface(factory.BindNewPipeAndPassReceiver());
  FakePage page;
  mojo::Receiver<mojom::Page> page_receiver(&page);
  mojo::Remote<mojom::PageHandler> handler;
  factory->CreatePageHandler(page_receiver.BindNewPipeAndPassRemote(),
                             handler.BindNewPipeAndPassReceiver());
  // Creating the handler is itself a message, so nothing exists until the loop has run. The colour
  // choice below takes a further run, there and back.
  base::RunLoop().RunUntilIdle();
  ASSERT_TRUE(controller.page_handler());
  handler->SelectColorBackground("#010203", false);
  base::RunLoop().RunUntilIdle();
  // Read straight from the local page, since TakePageCalls() looks at the fixture's own.
  EXPECT_EQ(std::vector<std::string>{"background |#010203|fixed"},
            page.calls);

  // A second binding replaces the first.
  mojo::Remote<mojom::PageHandlerFactory> again;
  controller.BindInterface(again.BindNewPipeAndPassReceiver());
  base::RunLoop().RunUntilIdle();
  // The old remote must see its pipe closed, while the controller stays bound to the new one.
  EXPECT_FALSE(factory.is_connected());
  EXPECT_TRUE(controller.is_page_handler_factory_bound());
}

}  // namespace
