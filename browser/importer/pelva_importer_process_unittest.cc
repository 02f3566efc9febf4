// Imports through a real utility process: the built browser started as a
// utility for "pelva.mojom.ProfileImport", or a misbehaving stand-in of one.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/metrics/histogram_tester.h"
#include "base/test/task_environment.h"
#include "browser/importer/pelva_external_process_importer_host.h"
#include "browser/importer/pelva_profile_writer.h"
#include "browser/importer/test/extension_settings_stores.h"
#include "browser/importer/test/import_fixture_builder.h"
#include "browser/importer/test/recording_progress_observer.h"
#include "chrome/browser/extensions/webstore_install_with_prompt.h"
#include "chrome/browser/importer/profile_writer.h"
#include "chrome/test/base/testing_profile.h"
#include "chrome/utility/importer/test/test_images.h"
#include "components/value_store/value_store.h"
#include "content/public/browser/service_process_host.h"

namespace {

using import_test::StorePath;
using import_test::ThemeSettings;

using Calls = std::vector<std::string>;

constexpr char kExtension[] = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
// 128 plus the signal number is how a death by signal is reported here: SIGKILL is 9, so this is
// 137.
constexpr int kKilledExitCode = 128 + SIGKILL;

// Imports with a real child process, whose launch and exit the process callbacks report to the
// fixture. A test chooses the executable, runs one import and then looks at the events, the target
// profile, the histogram and the exit code.
class ImporterProcessTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(source_dir_.CreateUniqueTempDir());
    ASSERT_TRUE(target_dir_.CreateUniqueTempDir());
    profile_ = TestingProfile::Builder().SetPath(target_dir_.GetPath()).Build();
    // Unretained holds because TearDown clears both callbacks before the fixture is destroyed.
    content::ServiceProcessHost::SetProcessCallbacksForTesting(
        base::BindRepeating(&ImporterProcessTest::OnLaunched,
                            base::Unretained(this)),
        base::BindRepeating(&ImporterProcessTest::OnExited,
                            base::Unretained(this)));
    // Installs succeed at once, so "install a" is logged before the extensions item ends.
    extensions::WebstoreInstallWithPrompt::SetOutcomeForTesting(
        base::BindRepeating(
            [](Calls* calls, const std::string& id) {
              calls->push_back("install " + id.substr(0, 1));
              return true;
            },
            &calls_),
        /*at_once=*/true);
    // Offered in the failure tests too: a target without the store then shows that the extension
    // work did not run, not that there was nothing to import.
    OfferExtension();
  }
  void TearDown() override {
    content::ServiceProcessHost::SetProcessCallbacksForTesting({}, {});
    content::ServiceProcessHost::SetUtilityExecutableForTesting({});
    extensions::WebstoreInstallWithPrompt::SetOutcomeForTesting({});
  }

  base::FilePath source() { return source_dir_.GetPath(); }
  base::FilePath target() { return profile_->GetPath(); }
  // What the profile writer stored for the target profile, as far as history, bookmarks and
  // favicons go.
  ImportedData* imported() { return ImportedData::ForProfile(profile_.get()); }

  void OfferExtension() {
    base::Value::Dict settings;
    settings.Set(kExtension,
                 import_test::MakeExtensionSettings(
                     {false, 1, true, import_test::ExtensionManifest()}));
    import_test::WritePreferences(source().Append("Preferences"),
                                  std::move(settings));
    // The Preferences entry makes the extension importable; this store holds the settings that are
    // to be copied along with it.
    auto store =
        value_store::ValueStore::Open(StorePath(source(), kExtension), true);
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->SetAll(ThemeSettings("dark")));
  }

  // Runs an import of every item to its end and waits for the utility
  // process to be waited for.
  void RunImport(RecordingProgressObserver* observer,
                 importer::ImporterType type = importer::TYPE_CHROME) {
    importer::SourceProfile profile;
    profile.importer_name = u"Source";
    profile.importer_type = type;
    profile.source_path = source();
    auto* host = new PelvaExternalProcessImporterHost;
    host->set_observer(observer);
    host->StartImportSettings(
        profile, profile_.get(),
        importer::HISTORY | importer::FAVORITES | importer::EXTENSIONS,
        base::MakeRefCounted<PelvaProfileWriter>(profile_.get()));
    base::RunLoop ended;
    observer->on_ended = ended.QuitClosure();
    ended.Run();
    // The child may exit before or after the import ends. If it has exited already, no further
    // exit would come to quit a second loop, so the wait is skipped.
    if (!exit_code_) {
      base::RunLoop exited;
      on_exited_ = exited.QuitClosure();
      exited.Run();
    }
    // Lets what was posted after the end and the exit finish before the test looks at the results.
    task_environment_.RunUntilIdle();
  }

  void OnLaunched(pid_t pid, int) {
    pid_ = pid;
    launches_++;
  }
  void OnExited(pid_t pid, int exit_code) {
    EXPECT_EQ(pid_, pid);
    exit_code_ = exit_code;
    // Empty if the child exits before RunImport waits for it. Moving the closure out clears it, so
    // it runs once.
    if (on_exited_) {
      std::move(on_exited_).Run();
    }
  }

  base::test::TaskEnvironment task_environment_;
  base::ScopedTempDir source_dir_;
  base::ScopedTempDir target_dir_;
  std::unique_ptr<TestingProfile> profile_;
  Calls calls_;
  RecordingProgressObserver observer_{&calls_};
  base::HistogramTester histograms_;
  pid_t pid_ = 0;
  int launches_ = 0;
  // Empty until the child has exited, which tells "still running" from exit code 0. It is not
  // reset between imports, so a test runs one import.
  std::optional<int> exit_code_;
  base::OnceClosure on_exited_;
};

TEST_F(ImporterProcessTest, UtilityProcessImportsIntoTheTargetProfile) {
  content::ServiceProcessHost::SetUtilityExecutableForTesting(
      base::FilePath(TESSAL_LAUNCHER_PATH));
  // Two pages with one visit each; the import has to deliver them in this order.
  import_test::WriteHistory(
      source(), {{.url = "https://a.test/", .title = "A", .visits = {{}}},
                 {.url = "https://b.test/", .title = "B", .visits = {{}}}});
  import_test::WriteBookmarks(
      source(),
      import_test::BookmarkNode::Folder(
          "Bookmarks bar", {import_test::BookmarkNode::Url("A", "https://a.test/")}),
      import_test::BookmarkNode::Folder("Other bookmarks", {}),
      import_test::BookmarkNode::Folder("Mobile bookmarks", {}));
  // A 16 by 16 image tied to the bookmarked page, stored in the source's favicon data.
  import_test::WriteFavicons(
      source(), {{.icon_id = 1,
                  .icon_url = "https://a.test/favicon.ico",
                  .bitmaps = {importer::test::MakePng(16, 16, {0, 200, 0})},
                  .page_urls = {"https://a.test/"}}});
  const auto before = import_test::SnapshotTree(source());

  RunImport(&observer_);

  // The items end in turn: 1 is HISTORY, 2 is FAVORITES and 128 is EXTENSIONS. Favicons arrive
  // without an item of their own.
  EXPECT_EQ((Calls{"started", "item started 1", "item ended 1",
                   "item started 2", "item ended 2", "install a",
                   "item ended 128", "ended"}),
            calls_);
  ASSERT_EQ(2u, imported()->history.size());
  EXPECT_EQ("https://a.test/", imported()->history[0].url.spec());
  EXPECT_EQ("https://b.test/", imported()->history[1].url.spec());
  // The folders do not count as bookmarks, and two of them are empty, so one entry is left.
  ASSERT_EQ(1u, imported()->bookmarks.size());
  EXPECT_EQ("https://a.test/", imported()->bookmarks[0].url.spec());
  ASSERT_EQ(1u, imported()->favicons.size());
  EXPECT_TRUE(importer::test::ReadPng(imported()->favicons[0].png_data).ok);
  auto store = value_store::ValueStore::Open(StorePath(target(), kExtension),
                                             false);
  ASSERT_TRUE(store);
  EXPECT_EQ(ThemeSettings("dark"), store->GetAll());
  // 2 is the sample of TYPE_CHROME.
  histograms_.ExpectUniqueSample(
      PelvaExternalProcessImporterHost::kImporterSourceHistogram, 2, 1);

  EXPECT_EQ(before, import_test::SnapshotTree(source()));
  // One child served the whole import and ended by itself with code 0, not by a signal.
  EXPECT_EQ(1, launches_);
  EXPECT_EQ(0, exit_code_);
}

TEST_F(ImporterProcessTest, PlatformImportFailsAtOnceInTheUtilityProcess) {
  content::ServiceProcessHost::SetUtilityExecutableForTesting(
      base::FilePath(TESSAL_LAUNCHER_PATH));
  RunImport(&observer_, importer::TYPE_FIREFOX);
  // The utility serves no such service: it closes the pipe and ends.
  EXPECT_EQ(Calls{"ended"}, calls_);
  // Code 0 shows that the child ended in an orderly way and was neither killed nor crashed.
  EXPECT_EQ(0, exit_code_);
  EXPECT_FALSE(base::PathExists(StorePath(target(), kExtension)));
  histograms_.ExpectTotalCount(
      PelvaExternalProcessImporterHost::kImporterSourceHistogram, 0);
}

struct MisbehaviourCase {
  const char* mode;
  Calls calls;
  int exit_code;
};

// The first three fail before the import is reported as started, so their log holds "ended" alone;
// "hang" gets as far as "started". SIGABRT is 6, which makes the crash end with 134.
const MisbehaviourCase kMisbehaviourCases[] = {
    // Killed by the browser for what it sent.
    {"bad-frame", {"ended"}, kKilledExitCode},
    {"bad-message", {"ended"}, kKilledExitCode},
    {"crash", {"ended"}, 128 + SIGABRT},
    // Killed by the test once the import started.
    {"hang", {"started", "ended"}, kKilledExitCode},
};

class ImporterMisbehavingProcessTest
    : public ImporterProcessTest,
      public testing::WithParamInterface<MisbehaviourCase> {};

TEST_P(ImporterMisbehavingProcessTest, EndsTheImportWithNothingWritten) {
  const MisbehaviourCase& c = GetParam();
  SCOPED_TRACE(c.mode);
  content::ServiceProcessHost::SetUtilityExecutableForTesting(
      base::FilePath(MISBEHAVING_UTILITY_PATH),
      {std::string("--misbehave=") + c.mode});
  // Kills the child once the import started: any later message would come
  // from the "hang" child, which sends none.
  struct KillOnStart : RecordingProgressObserver {
    // Takes the address of the pid and not its value: the killer is built before the child exists,
    // while pid_ is still 0.
    KillOnStart(Calls* calls, const pid_t* pid)
        : RecordingProgressObserver(calls), pid_(pid) {}
    // Logs "started" first, then kills. By this time OnLaunched has stored the child's pid.
    void ImportStarted() override {
      RecordingProgressObserver::ImportStarted();
      kill(*pid_, SIGKILL);
    }
    const pid_t* const pid_;
  } killer(&calls_, &pid_);
  RunImport(&killer);

  EXPECT_EQ(c.calls, calls_);
  EXPECT_EQ(c.exit_code, exit_code_);
  // Whatever the child did, the target stays as it was: no history, no bookmarks and no extension
  // store. With the import cancelled, the source is not recorded either.
  EXPECT_TRUE(imported()->history.empty());
  EXPECT_TRUE(imported()->bookmarks.empty());
  EXPECT_FALSE(base::PathExists(StorePath(target(), kExtension)));
  histograms_.ExpectTotalCount(
      PelvaExternalProcessImporterHost::kImporterSourceHistogram, 0);
}

// Printed as the mode alone, so that tests keep their names between runs.
void PrintTo(const MisbehaviourCase& c, std::ostream* os) {
  *os << c.mode;
}

INSTANTIATE_TEST_SUITE_P(
    Modes,
    ImporterMisbehavingProcessTest,
    testing::ValuesIn(kMisbehaviourCases),
    [](const testing::TestParamInfo<MisbehaviourCase>& info) {
      // Test names may hold letters, digits and underscores but no hyphens, so "bad-frame" becomes
      // "bad_frame".
      std::string name = info.param.mode;
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

}  // namespace
