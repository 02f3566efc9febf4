/*
 * Drives the import page through its messages and checks what the page hears back and where the
 * imported data lands. The fixture builds a temporary Library folder, offers its Safari folder as
 * an import source and runs the import service in this process. A test opens the page with a
 * handler, which fills the list of browsers, picks an index from that list, sends the import
 * message and pumps the loop until an awaited event arrives. The file probe is replaced by one
 * that records paths and refuses chosen ones, so that a denied disk access can be staged without
 * system settings.
 */
#include "browser/ui/webui/settings/pelva_import_data_handler.h"

#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/base_paths.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/strings/utf_string_conversions.h"
#include "base/test/scoped_path_override.h"
#include "base/values.h"
#include "browser/importer/test/import_fixture_builder.h"
#include "browser/ui/test/browser_process_window_test_base.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/importer/importer_list.h"
#include "chrome/browser/importer/profile_writer.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tab_modal_confirm_dialog.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/service_process_host.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "mac/os_version.h"
#include "utility/importer/pelva_profile_import_impl.h"

namespace {

using Events = std::vector<std::string>;

// Plain pointers to the running fixture's members, because the probe is a bare function pointer
// and cannot carry state. They are null outside SetUp to TearDown.
std::vector<base::FilePath>* g_probed = nullptr;
std::set<base::FilePath>* g_unreadable = nullptr;

// Dereferences both pointers unchecked, so it may be installed only while they are set. A path
// counts as readable unless a test put it in the unreadable set.
bool RecordingProbe(const base::FilePath& path) {
  g_probed->push_back(path);
  return !g_unreadable->contains(path);
}

// A handler whose progress notices a test can give, as an importer does.
class TestImportDataHandler : public PelvaImportDataHandler {
 public:
  using PelvaImportDataHandler::NotifyImportProgress;
};

class PelvaImportDataHandlerTest : public BrowserProcessWindowTestBase {
 protected:
  // The order matters: the Library override must be in place before the browsers are looked up,
  // and the probe's pointers before the probe is installed.
  void SetUp() override {
    BrowserProcessWindowTestBase::SetUp();
    ASSERT_TRUE(library_.CreateUniqueTempDir());
    library_override_ = std::make_unique<base::ScopedPathOverride>(
        base::DIR_USER_LIBRARY, library_.GetPath());
    safari_ = library_.GetPath().Append("Safari");
    ASSERT_TRUE(base::CreateDirectory(safari_));
    // The content is no real property list; what matters here is whether the files can be opened.
    for (const char* file : {"Bookmarks.plist", "History.plist"}) {
      ASSERT_TRUE(base::WriteFile(safari_.Append(file), "plist"));
      // Only read by the import: a read-only file is enough.
      ASSERT_EQ(chmod(safari_.Append(file).value().c_str(), 0400), 0);
    }
    g_probed = &probed_;
    g_unreadable = &unreadable_;
    SetReadableProbeForTesting(&RecordingProbe);

    // Safari is given as a ready profile that points into the temporary folder. It supports the
    // three kinds that Types() can tick, so a test may ask for any mix of them.
    importer::SourceProfile safari;
    safari.importer_name = u"Safari";
    safari.importer_type = importer::TYPE_SAFARI;
    safari.source_path = safari_;
    safari.services_supported =
        importer::HISTORY | importer::FAVORITES | importer::PASSWORDS;
    importer::SetPlatformProfilesForTesting({}, {safari});

    // The import utility's service, bound in this process.
    content::ServiceProcessHost::SetLauncher(base::BindRepeating(
        [](std::vector<std::unique_ptr<PelvaProfileImportImpl>>* services,
           const std::string& name, mojo::internal::PipeEndpoint endpoint) {
          if (name != pelva::mojom::ProfileImport::Name_) {
            return false;
          }
          // The vector keeps the service alive after this lambda returns; otherwise it would be
          // destroyed at once and its end of the pipe would close in mid-import.
          services->push_back(std::make_unique<PelvaProfileImportImpl>(
              mojo::PendingReceiver<pelva::mojom::ProfileImport>(
                  std::move(endpoint))));
          return true;
        },
        &services_));

    // The settings tab sits in the middle and is active, at index 1 of 0 to 2. A tab opened right
    // after it gets index 2, which can be told apart from one appended at the end, index 3.
    browser_ = AddWindow();
    AddTab(browser_, "https://first.example/");
    tab_ = AddTab(browser_, "chrome://settings/importData");
    AddTab(browser_, "https://last.example/");
    browser_->tab_strip_model()->ActivateTabAt(1);
  }

  void TearDown() override {
    // The page goes first, as it refers to a tab of the window that the base class takes down and
    // owns the handler with its observers.
    web_ui_.reset();
    content::ServiceProcessHost::SetLauncher({});
    importer::SetPlatformProfilesForTesting({}, {});
    // The recording probe is uninstalled before its pointers are cleared, since it would
    // dereference null.
    SetReadableProbeForTesting(nullptr);
    g_probed = nullptr;
    g_unreadable = nullptr;
    BrowserProcessWindowTestBase::TearDown();
  }

  // The page, with `handler`; its dialog lists the browsers found.
  template <typename Handler>
  Handler* OpenPage() {
    // The WebUI owns the handler; the returned pointer is valid until the page is reset or opened
    // again.
    web_ui_ = std::make_unique<content::WebUI>(tab_);
    auto owned = std::make_unique<Handler>();
    Handler* handler = owned.get();
    web_ui_->AddMessageHandler(std::move(owned));
    web_ui_->ProcessWebUIMessage(settings::kInitializeImportDialogMessage,
                                 base::Value::List().Append("dialog"));
    task_environment_.RunUntilIdle();
    for (auto& call : web_ui_->TakeJavascriptCalls()) {
      if (call.function == "cr.webUIResponse") {
        // Cloned because the list belongs to a call that goes away with this loop. IndexOf() reads
        // the copy, so it needs OpenPage() to have run.
        browsers_ = call.args[2].GetList().Clone();
      }
    }
    return handler;
  }
  // Returns the index the page was sent with the entry, not the entry's position in the list. An
  // unknown name fails the test but does not stop it, and gives -1.
  int IndexOf(std::string_view name) const {
    for (const base::Value& entry : browsers_) {
      if (*entry.GetDict().FindString("name") == name) {
        return *entry.GetDict().FindInt("index");
      }
    }
    ADD_FAILURE() << "no browser " << name;
    return -1;
  }
  static base::Value::Dict Types(bool history, bool bookmarks, bool passwords) {
    return base::Value::Dict()
        .Set(settings::kImportDialogHistory, history)
        .Set(settings::kImportDialogBookmarks, bookmarks)
        .Set(settings::kImportDialogSavedPasswords, passwords);
  }
  void Import(int index, base::Value::Dict types) {
    web_ui_->ProcessWebUIMessage(
        settings::kImportDataMessage,
        base::Value::List().Append(index).Append(std::move(types)));
  }
  // Runs until the page hears `event` with the status `status` (or any,
  // for the progress event) `count` times; the events heard, as
  // "name:status" or "name:<event of the progress information>".
  Events RunUntil(const std::string& last, size_t count = 1) {
    // Gives up after 200 passes, about a second of sleeping, and returns what has come so far, so
    // a missing event shows up as a failed expectation and not as a hang. The count covers all of
    // events_, including events from earlier calls, unless the test clears it.
    for (int i = 0; i < 200 && std::count(events_.begin(), events_.end(),
                                          last) < static_cast<long>(count);
         ++i) {
      base::RunLoop loop;
      loop.RunUntilIdle();
      TakeEvents();
      if (std::count(events_.begin(), events_.end(), last) >=
          static_cast<long>(count)) {
        break;
      }
      // Replies from other threads, such as the probe's, may not be queued yet when the loop is
      // idle, so a short sleep gives them time.
      base::PlatformThread::Sleep(base::Milliseconds(5));
    }
    return events_;
  }
  // Appends to events_ and drops calls to other functions. An argument that is not a string must
  // be a dictionary with the event key, since the result of the lookup is dereferenced.
  void TakeEvents() {
    for (auto& call : web_ui_->TakeJavascriptCalls()) {
      if (call.function != "cr.webUIListenerCallback") {
        continue;
      }
      const std::string& name = call.args[0].GetString();
      if (call.args[1].is_string()) {
        events_.push_back(name + ":" + call.args[1].GetString());
      } else {
        events_.push_back(name + ":" +
                          *call.args[1].GetDict().FindString(kEventKey));
      }
    }
  }

  // A browser of the Chromium family under the Library folder whose one
  // profile `name` holds a bookmark of `url`.
  void WriteChromiumProfile(std::string_view folder,
                            const std::string& name,
                            const std::string& url) {
    // The local state gives the folder "Default" its display name, which ends up in the listed
    // name: "Person 1" under Chrome's folder is found as "Google Chrome Person 1".
    const base::FilePath user_data =
        import_test::UserDataFolder(library_.GetPath(), folder);
    import_test::WriteLocalState(user_data, {{"Default", name}});
    const base::FilePath profile = user_data.Append("Default");
    ASSERT_TRUE(base::CreateDirectory(profile));
    import_test::WriteBookmarks(
        profile,
        import_test::BookmarkNode::Folder(
            "Bookmarks bar", {import_test::BookmarkNode::Url("Page", url)}),
        import_test::BookmarkNode::Folder("Other", {}),
        import_test::BookmarkNode::Folder("Synced", {}));
  }

  // Declared before the override so that it is destroyed after it: the path is restored before the
  // folder is deleted.
  base::ScopedTempDir library_;
  std::unique_ptr<base::ScopedPathOverride> library_override_;
  base::FilePath safari_;
  std::vector<base::FilePath> probed_;
  std::set<base::FilePath> unreadable_;
  std::vector<std::unique_ptr<PelvaProfileImportImpl>> services_;
  Browser* browser_ = nullptr;
  content::WebContents* tab_ = nullptr;
  std::unique_ptr<content::WebUI> web_ui_;
  base::Value::List browsers_;
  Events events_;
};

// The final status of an import, in TakeEvents()'s "name:status" form. The event name has no
// "pelva-" prefix, which sets it apart from the progress event.
constexpr char kFailed[] = "import-data-status-changed:failed";
constexpr char kSucceeded[] = "import-data-status-changed:succeeded";

TEST_F(PelvaImportDataHandlerTest, PasswordsFromSafariProbeNoFile) {
  OpenPage<PelvaImportDataHandler>();
  Import(IndexOf("Safari"), Types(false, false, true));
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(probed_.empty());
  // A pending dialog would open at this moment, so the check that none exists means something only
  // after this call.
  tab_->DidStopLoading();
  EXPECT_TRUE(TabModalConfirmDialog::GetDialogsForTesting(tab_).empty());
}

TEST_F(PelvaImportDataHandlerTest, ReadOnlySafariFilesPass) {
  // The real probe: the files are read-only for their owner.
  SetReadableProbeForTesting(nullptr);
  OpenPage<PelvaImportDataHandler>();
  Import(IndexOf("Safari"), Types(true, true, false));
  // The import itself runs (the Safari reader is not in this process, so
  // it ends failed).
  Events events = RunUntil("pelva-import-data-status-changed:ImportEnded");
  // Must stop the test here, as front() on an empty vector is undefined.
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "pelva-import-data-status-changed:ImportEnded")
      << testing::PrintToString(events);
  tab_->DidStopLoading();
  EXPECT_TRUE(TabModalConfirmDialog::GetDialogsForTesting(tab_).empty());
}

// The refused path from start to end: failure status, delayed dialog, then its two ways out, the
// accept button and the link.
TEST_F(PelvaImportDataHandlerTest, UnreadableBookmarksAskForFullDiskAccess) {
  unreadable_.insert(safari_.Append("Bookmarks.plist"));
  OpenPage<PelvaImportDataHandler>();
  Import(IndexOf("Safari"), Types(true, true, false));
  EXPECT_EQ(RunUntil(kFailed), Events{kFailed});
  // History was ticked too, but the refused bookmarks file settles the matter, so History.plist is
  // not probed.
  EXPECT_EQ(probed_,
            std::vector<base::FilePath>{safari_.Append("Bookmarks.plist")});

  // The dialog waits for the tab to stop loading.
  EXPECT_TRUE(TabModalConfirmDialog::GetDialogsForTesting(tab_).empty());
  tab_->DidStopLoading();
  std::vector<TabModalConfirmDialog*> dialogs =
      TabModalConfirmDialog::GetDialogsForTesting(tab_);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_TRUE(dynamic_cast<FullDiskAccessConfirmDialogDelegate*>(
      dialogs[0]->delegate()));
  // Once only.
  tab_->DidStopLoading();
  EXPECT_EQ(TabModalConfirmDialog::GetDialogsForTesting(tab_).size(), 1u);

  // Forgets earlier system calls so that the one counted below comes from accepting the dialog.
  mac::ClearRecordedCalls();
  dialogs[0]->Accept();
  const std::vector<std::string> calls = mac::RecordedCalls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(),
                       std::string("openURL:(") + kFullDiskAccessSettingsURL +
                           ")"),
            1)
      << testing::PrintToString(calls);

  // Again; this time the link, which opens the help page after the active
  // tab.
  Import(IndexOf("Safari"), Types(false, true, false));
  // The first failure is still in events_, so the second import's failure is the second one
  // counted.
  RunUntil(kFailed, 2);
  tab_->DidStopLoading();
  dialogs = TabModalConfirmDialog::GetDialogsForTesting(tab_);
  ASSERT_FALSE(dialogs.empty());
  dialogs.back()->ClickLink(WindowOpenDisposition::NEW_FOREGROUND_TAB);
  task_environment_.RunUntilIdle();
  // The help page takes index 2, right after the settings tab at 1, and pushes the last tab from 2
  // to 3; being in the foreground, it is also the active one.
  EXPECT_EQ(Addresses(browser_),
            (std::vector<std::string>{
                "https://first.example/", "chrome://settings/importData",
                std::string(TESSAL_HELP_SITE_URL) + "/ayuda/#importar",
                "https://last.example/"}));
  EXPECT_EQ(browser_->tab_strip_model()->active_index(), 2);
}

// The notices are given by hand, without a service, to pin the rule for the outcome: an import
// succeeded if an item ended between its start and its end.
TEST_F(PelvaImportDataHandlerTest, EachImportReportsItsOwnOutcome) {
  TestImportDataHandler* handler = OpenPage<TestImportDataHandler>();
  importer::SourceProfile source;
  source.importer_name = u"Source";
  source.importer_type = importer::TYPE_CHROME;
  source.source_path = library_.GetPath().Append("source");
  auto notice = [&](const char* event) {
    handler->NotifyImportProgress(
        source, base::Value::Dict().Set(kEventKey, event));
  };
  // Progress notices are passed on as they come.
  notice(kImportStartedEvent);
  notice(kImportItemEndedEvent);
  notice(kImportEndedEvent);
  EXPECT_EQ(RunUntil(kSucceeded),
            (Events{"pelva-import-data-status-changed:ImportStarted",
                    "pelva-import-data-status-changed:ImportItemEnded",
                    "pelva-import-data-status-changed:ImportEnded",
                    kSucceeded}));
  // The next import of it brings nothing: it failed.
  events_.clear();
  // The same source again, now with no item ended. If the mark of the first import outlived this
  // start, the end would wrongly report success.
  notice(kImportStartedEvent);
  notice(kImportEndedEvent);
  EXPECT_EQ(RunUntil(kFailed).back(), kFailed);
}

TEST_F(PelvaImportDataHandlerTest, AChromeProfileImportsEndToEnd) {
  WriteChromiumProfile("Application Support/Google/Chrome", "Person 1",
                       "https://example.com/");
  PelvaImportDataHandler* handler = OpenPage<PelvaImportDataHandler>();
  Import(IndexOf("Google Chrome Person 1"), Types(false, true, false));
  Events events = RunUntil(kSucceeded);
  EXPECT_EQ(events.back(), kSucceeded) << testing::PrintToString(events);
  EXPECT_EQ(std::count(events.begin(), events.end(), kFailed), 0);
  // The observer is dropped once its import has ended.
  EXPECT_EQ(handler->import_observer_count_for_testing(), 0u);
  const ImportedData* data = ImportedData::ForProfile(profile_.get());
  ASSERT_EQ(data->bookmarks.size(), 1u);
  EXPECT_EQ(data->bookmarks[0].url.spec(), "https://example.com/");
}

TEST_F(PelvaImportDataHandlerTest, BulkImportsGoToProfilesOfTheirNames) {
  ProfileManager* manager = g_browser_process->profile_manager();
  ASSERT_TRUE(manager);
  WriteChromiumProfile("Application Support/Google/Chrome", "Work",
                       "https://work.example/");
  WriteChromiumProfile("Application Support/Chromium", "Home",
                       "https://home.example/");
  // The first source's name is a profile already.
  Profile* existing = nullptr;
  {
    // The profile is created asynchronously; the callback stores it and quits the loop. On failure
    // the pointer stays null and the assertion below catches it.
    base::RunLoop loop;
    manager->CreateMultiProfileAsync(
        u"Google Chrome Work", 3, false,
        base::BindOnce(
            [](Profile** out, base::OnceClosure done, Profile* p) {
              *out = p;
              std::move(done).Run();
            },
            &existing, loop.QuitClosure()));
    loop.Run();
  }
  ASSERT_TRUE(existing);

  PelvaBulkImportDataHandler* handler = OpenPage<PelvaBulkImportDataHandler>();
  ProfileAttributesStorage& storage = manager->GetProfileAttributesStorage();
  // Taken after "Google Chrome Work" was created, so the one profile more expected later can only
  // be "Chromium Home".
  const size_t profiles_before = storage.GetNumberOfProfiles();
  // The message carries a list of source indices and one set of types, which applies to both
  // sources.
  web_ui_->ProcessWebUIMessage(
      kImportDataBulkMessage,
      base::Value::List()
          .Append(base::Value::List()
                      .Append(IndexOf("Google Chrome Work"))
                      .Append(IndexOf("Chromium Home")))
          .Append(Types(false, true, false)));
  RunUntil("pelva-import-data-status-changed:ImportEnded", 2);
  // RunUntil() stops at the second ImportEnded; this collects whatever follows, so that a late
  // status event cannot slip past the checks below.
  task_environment_.RunUntilIdle();
  TakeEvents();
  for (const char* kind : {"ImportStarted", "ImportItemStarted",
                           "ImportItemEnded", "ImportEnded"}) {
    EXPECT_EQ(std::count(events_.begin(), events_.end(),
                         std::string("pelva-import-data-status-changed:") +
                             kind),
              2)
        << kind << " " << testing::PrintToString(events_);
  }
  // A bulk import sends progress but no succeeded or failed status. The prefix does not match the
  // progress events, whose names begin with "pelva-".
  for (const std::string& event : events_) {
    EXPECT_FALSE(event.starts_with("import-data-status-changed")) << event;
  }
  // Ended imports are not followed any more.
  EXPECT_EQ(handler->import_observer_count_for_testing(), 0u);

  // One new profile, named after its source, with an import avatar and its
  // welcome page seen; each profile got its own source's bookmark.
  EXPECT_EQ(storage.GetNumberOfProfiles(), profiles_before + 1);
  Profile* created = nullptr;
  for (ProfileAttributesEntry* entry :
       storage.GetAllProfilesAttributesSortedForDisplay()) {
    if (entry->GetLocalProfileName() == u"Chromium Home") {
      // The avatar is random, so the test checks its range, with both ends included.
      EXPECT_GE(entry->GetAvatarIconIndex(), 56u);
      EXPECT_LE(entry->GetAvatarIconIndex(), 89u);
      EXPECT_FALSE(entry->IsOmitted());
      created = manager->GetProfileByPath(entry->GetPath());
    }
  }
  ASSERT_TRUE(created);
  EXPECT_TRUE(created->GetPrefs()->GetBoolean(kHasSeenPelvaWelcomePage));
  // The existing profile was reused, not set up anew, so its welcome page still counts as unseen.
  EXPECT_FALSE(existing->GetPrefs()->GetBoolean(kHasSeenPelvaWelcomePage));
  ASSERT_EQ(ImportedData::ForProfile(existing)->bookmarks.size(), 1u);
  EXPECT_EQ(ImportedData::ForProfile(existing)->bookmarks[0].url.spec(),
            "https://work.example/");
  ASSERT_EQ(ImportedData::ForProfile(created)->bookmarks.size(), 1u);
  EXPECT_EQ(ImportedData::ForProfile(created)->bookmarks[0].url.spec(),
            "https://home.example/");
  // The profile the page runs in receives nothing, unlike in the single import above.
  EXPECT_TRUE(ImportedData::ForProfile(profile_.get())->bookmarks.empty());
}

}  // namespace
