/*
 * Runs whole imports through the host, with the utility's real service code bound in this process
 * and the web store's answers scripted. A test lays out a source profile in one temporary folder,
 * runs the import into a second one, then checks the order of events in calls_, the stores in the
 * target and the histogram. The observer and the scripted installs share calls_, which is what
 * makes their order visible. The last tests call the settings copy, the deletion and the id check
 * directly, without a host.
 */
#include "browser/importer/pelva_external_process_importer_host.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/metrics/histogram_tester.h"
#include "base/test/task_environment.h"
#include "browser/importer/extension_settings_import.h"
#include "browser/importer/pelva_profile_writer.h"
#include "browser/importer/test/extension_settings_stores.h"
#include "browser/importer/test/import_fixture_builder.h"
#include "browser/importer/test/recording_progress_observer.h"
#include "chrome/test/base/testing_profile.h"
#include "components/value_store/value_store.h"
#include "content/public/browser/service_process_host.h"
#include "utility/importer/pelva_profile_import_impl.h"

namespace {

using import_test::StorePath;
using import_test::ThemeSettings;

using Calls = std::vector<std::string>;

// Well-formed ids that differ in their first letter, which is all the scripted installs write to
// the log: "install a" and "install b".
constexpr char kFirst[] = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
constexpr char kSecond[] = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";

// Returns void because ASSERT_TRUE needs it; a failed assertion leaves this helper but does not
// stop the calling test.
void WriteStore(const base::FilePath& profile,
                const std::string& id,
                base::Value::Dict settings) {
  auto store = value_store::ValueStore::Open(StorePath(profile, id), true);
  ASSERT_TRUE(store);
  ASSERT_TRUE(store->SetAll(settings));
}

// A store that cannot be opened gives nullopt, so comparing the result with expected settings also
// fails when the store is missing.
std::optional<base::Value::Dict> ReadStore(const base::FilePath& profile,
                                           const std::string& id) {
  auto store = value_store::ValueStore::Open(StorePath(profile, id), false);
  return store ? store->GetAll() : std::nullopt;
}

class PelvaImporterHostTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(source_dir_.CreateUniqueTempDir());
    ASSERT_TRUE(target_dir_.CreateUniqueTempDir());
    // The target folder is the profile's own path, so what the host copies can be read back from
    // disk.
    profile_ = TestingProfile::Builder().SetPath(target_dir_.GetPath()).Build();
    // The utility's services, bound in this process.
    content::ServiceProcessHost::SetLauncher(base::BindRepeating(
        [](std::vector<std::unique_ptr<PelvaProfileImportImpl>>* services,
           const std::string& name, mojo::internal::PipeEndpoint endpoint) {
          // The platform's service is refused here, which makes a Firefox import fail at launch.
          if (name != pelva::mojom::ProfileImport::Name_) {
            return false;
          }
          // Kept in services_ until the fixture goes, since a service must outlive the launch that
          // created it to answer its pipe.
          services->push_back(std::make_unique<PelvaProfileImportImpl>(
              mojo::PendingReceiver<pelva::mojom::ProfileImport>(
                  std::move(endpoint))));
          return true;
        },
        &services_));
  }
  void TearDown() override {
    content::ServiceProcessHost::SetLauncher({});
    // The scripted outcome is static and holds a pointer to calls_, so it must not outlast the
    // fixture.
    extensions::WebstoreInstallWithPrompt::SetOutcomeForTesting({});
  }

  base::FilePath source() { return source_dir_.GetPath(); }
  base::FilePath target() { return profile_->GetPath(); }

  // Writes a fresh Preferences file that lists the ids with equal settings; an empty list gives a
  // file that offers no extension. The stores with the extensions' own settings are written
  // separately.
  void OfferExtensions(const std::vector<std::string>& ids) {
    base::Value::Dict settings;
    for (const std::string& id : ids) {
      settings.Set(id, import_test::MakeExtensionSettings(
                           {false, 1, true, import_test::ExtensionManifest()}));
    }
    import_test::WritePreferences(source().Append("Preferences"),
                                  std::move(settings));
  }

  // Installs of the ids in `failing` fail, at once when `at_once`.
  void ScriptInstalls(std::vector<std::string> failing, bool at_once = false) {
    extensions::WebstoreInstallWithPrompt::SetOutcomeForTesting(
        base::BindRepeating(
            [](Calls* calls, const std::vector<std::string>& failing,
               const std::string& id) {
              calls->push_back("install " + id.substr(0, 1));
              // True means the install succeeds, which is the case for an id not found in the
              // failing list.
              return std::find(failing.begin(), failing.end(), id) ==
                     failing.end();
            },
            &calls_, std::move(failing)),
        at_once);
  }

  void RunImport(importer::ImporterType type, uint16_t items) {
    importer::SourceProfile profile;
    profile.importer_name = u"Source";
    profile.importer_type = type;
    profile.source_path = source();
    // Not deleted here: the host owns itself and is gone after the import, so it must not be used
    // once the loop has run.
    auto* host = new PelvaExternalProcessImporterHost;
    host->set_observer(&observer_);
    host->StartImportSettings(profile, profile_.get(), items,
                              base::MakeRefCounted<PelvaProfileWriter>(
                                  profile_.get()));
    // The reader runs on the service's own thread: wait for the end, then
    // for what follows it (installs and clean-ups).
    base::RunLoop loop;
    // The loop quits when the observer hears of the end, which arrives from a task and not from
    // within StartImportSettings.
    observer_.on_ended = loop.QuitClosure();
    loop.Run();
    task_environment_.RunUntilIdle();
  }

  base::test::TaskEnvironment task_environment_;
  base::ScopedTempDir source_dir_;
  base::ScopedTempDir target_dir_;
  std::unique_ptr<TestingProfile> profile_;
  std::vector<std::unique_ptr<PelvaProfileImportImpl>> services_;
  Calls calls_;
  RecordingProgressObserver observer_{&calls_};
  base::HistogramTester histograms_;
};

TEST(ImporterSourceSampleTest, SampleByType) {
  struct Case {
    importer::ImporterType type;
    int sample;
  } const kCases[] = {
      {importer::TYPE_CHROME, 2},   {importer::TYPE_FIREFOX, 3},
      {importer::TYPE_SAFARI, 6},   {importer::TYPE_BOOKMARKS_FILE, 1},
      {importer::TYPE_EDGE_CHROMIUM, 4}, {importer::TYPE_VIVALDI, 7},
      {importer::TYPE_OPERA, 5},    {importer::TYPE_YANDEX, 7},
      {importer::TYPE_WHALE, 7},    {importer::TYPE_UNKNOWN, 0},
  };
  // Vivaldi, Yandex and Whale share one sample, and TYPE_UNKNOWN stands for the types that fall
  // through to 0.
  for (const Case& c : kCases) {
    EXPECT_EQ(c.sample,
              PelvaExternalProcessImporterHost::ImporterSourceSample(c.type))
        << c.type;
  }
}

// The launcher refuses the platform's service, so the host is cancelled before the import starts:
// "ended" comes without "started", and the extensions asked for are not looked at.
TEST_F(PelvaImporterHostTest, FailingPlatformImportIsCancelledWithoutSample) {
  RunImport(importer::TYPE_FIREFOX, importer::HISTORY | importer::EXTENSIONS);
  EXPECT_EQ(Calls{"ended"}, calls_);
  histograms_.ExpectTotalCount(
      PelvaExternalProcessImporterHost::kImporterSourceHistogram, 0);
}

TEST_F(PelvaImporterHostTest, TwoExtensionsEndTheirItemOnceAfterBothInstalls) {
  OfferExtensions({kFirst, kSecond});
  WriteStore(source(), kFirst, ThemeSettings("dark"));
  WriteStore(source(), kSecond, ThemeSettings("light"));
  // With at_once set the installs are logged while the host is still starting them, hence ahead of
  // "item ended 128", which is EXTENSIONS, 0x80.
  ScriptInstalls({}, /*at_once=*/true);
  RunImport(importer::TYPE_CHROME, importer::EXTENSIONS);
  EXPECT_EQ((Calls{"started", "install a", "install b", "item ended 128",
                   "ended"}),
            calls_);
  EXPECT_EQ(ThemeSettings("dark"), ReadStore(target(), kFirst));
  EXPECT_EQ(ThemeSettings("light"), ReadStore(target(), kSecond));
  histograms_.ExpectUniqueSample(
      PelvaExternalProcessImporterHost::kImporterSourceHistogram, 2, 1);
}

// The source counts even though no extension is found: Opera's sample, 5, is recorded before the
// list is read. The extensions item is not reported as ended, because nothing was installed.
TEST_F(PelvaImporterHostTest, EmptyListEndsWithoutTheExtensionsItem) {
  OfferExtensions({});
  RunImport(importer::TYPE_OPERA, importer::EXTENSIONS);
  EXPECT_EQ((Calls{"started", "ended"}), calls_);
  histograms_.ExpectUniqueSample(
      PelvaExternalProcessImporterHost::kImporterSourceHistogram, 5, 1);
}

TEST_F(PelvaImporterHostTest, FailedInstallsRemoveOnlyCopiedSettings) {
  for (bool at_once : {true, false}) {
    SCOPED_TRACE(at_once ? "at once" : "after the host is gone");
    // Clears what the previous round left in the target, so both rounds start alike.
    base::DeletePathRecursively(target().Append("Local Extension Settings"));
    calls_.clear();
    OfferExtensions({kFirst, kSecond});
    WriteStore(source(), kFirst, ThemeSettings("dark"));
    WriteStore(source(), kSecond, ThemeSettings("light"));
    // The user's own settings of the second: untouched, kept on failure.
    WriteStore(target(), kSecond, ThemeSettings("mine"));
    ScriptInstalls({kFirst, kSecond}, at_once);
    RunImport(importer::TYPE_CHROME, importer::EXTENSIONS);
    // In the second round the outcomes arrive after "ended", when the host no longer exists, and
    // the clean-up must still take place.
    EXPECT_EQ(at_once ? (Calls{"started", "install a", "install b",
                               "item ended 128", "ended"})
                      : (Calls{"started", "item ended 128", "ended",
                               "install a", "install b"}),
              calls_);
    // The first id's settings were copied by this import, so its failed install takes them away
    // again. The second had a store in the target already, was not copied and still reads "mine",
    // not the source's "light".
    EXPECT_FALSE(base::PathExists(StorePath(target(), kFirst)));
    EXPECT_EQ(ThemeSettings("mine"), ReadStore(target(), kSecond));
  }
}

TEST_F(PelvaImporterHostTest, SourceStaysUntouched) {
  OfferExtensions({kFirst});
  WriteStore(source(), kFirst, ThemeSettings("dark"));
  // Taken after the fixtures are written. Opening a LevelDB store in place can alter its folder,
  // so a copy that did so would show up in the comparison.
  const auto before = import_test::SnapshotTree(source());
  ScriptInstalls({});
  RunImport(importer::TYPE_CHROME, importer::EXTENSIONS);
  EXPECT_EQ(before, import_test::SnapshotTree(source()));
}

TEST(CopyExtensionSettingsTest, CorruptAndHostileSourcesAreSkipped) {
  base::test::TaskEnvironment task_environment;
  base::ScopedTempDir source, target;
  ASSERT_TRUE(source.CreateUniqueTempDir());
  ASSERT_TRUE(target.CreateUniqueTempDir());
  // The one good store, which must still be copied although the others in the list fail.
  WriteStore(source.GetPath(), kFirst, ThemeSettings("dark"));
  // Not a store: a folder with a file LevelDB cannot read as one.
  const base::FilePath corrupt = StorePath(source.GetPath(), kSecond);
  ASSERT_TRUE(base::CreateDirectory(corrupt));
  ASSERT_TRUE(base::WriteFile(corrupt.Append("CURRENT"), "garbage\n"));
  // A hostile id naming a folder outside the settings.
  ASSERT_TRUE(base::CreateDirectory(source.GetPath().Append("victim")));

  // Called directly, so the host's own filter is not in play and the copy has to turn down ids by
  // itself. From the settings folder "../victim" would lead to the folder made above; the last id
  // has the right length but capital letters.
  const std::set<std::string> copied = CopyExtensionSettings(
      source.GetPath(), target.GetPath(),
      {kFirst, kSecond, "../victim", "../../victim", "ABCDEFGHIJKLMNOPABCDEFGHIJKLMNOP"});
  EXPECT_EQ(std::set<std::string>{kFirst}, copied);
  EXPECT_EQ(ThemeSettings("dark"), ReadStore(target.GetPath(), kFirst));
  // A store that cannot be read leaves no half-made folder in the target.
  EXPECT_FALSE(base::PathExists(StorePath(target.GetPath(), kSecond)));
  EXPECT_FALSE(base::PathExists(target.GetPath().Append("victim")));

  // Deleting with a hostile id touches nothing.
  DeleteExtensionSettings(target.GetPath().Append("Local Extension Settings")
                              .Append(kFirst),
                          "..");
  // The path passed above as the profile is the store's own folder, so ".." taken from a settings
  // folder inside it would lead back to this very store.
  EXPECT_TRUE(base::PathExists(StorePath(target.GetPath(), kFirst)));
  // The same store with its proper profile path and id does go, so the check above did not pass
  // merely because nothing is ever deleted.
  DeleteExtensionSettings(target.GetPath(), kFirst);
  EXPECT_FALSE(base::PathExists(StorePath(target.GetPath(), kFirst)));
}

TEST(ExtensionIdTest, OnlyThirtyTwoLettersAToP) {
  const struct {
    const char* id;
    bool valid;
  } kCases[] = {
      {"abcdefghijklmnopabcdefghijklmnop", true},
      {"abcdefghijklmnopabcdefghijklmnoq", false},
      {"abcdefghijklmnopabcdefghijklmno", false},
      {"../aaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
      {"", false},
  };
  // The rows cover the edges: "p" is the last letter allowed and "q" fails, 31 letters are one too
  // few, and dots, slashes and an empty id fail as well.
  for (const auto& c : kCases) {
    EXPECT_EQ(c.valid, IsWellFormedExtensionId(c.id)) << c.id;
  }
}

}  // namespace
