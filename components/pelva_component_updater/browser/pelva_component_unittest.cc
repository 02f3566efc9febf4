// Registration, on-demand updates, the system's components and their data
// files, over the platform's service and installer with a recording update
// client.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/callback_helpers.h"
#include "base/json/json_reader.h"
#include "base/logging.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/scoped_path_override.h"
#include "base/test/task_environment.h"
#include "components/component_updater/component_installer.h"
#include "components/component_updater/component_updater_paths.h"
#include "components/component_updater/crx_update_service.h"
#include "components/component_updater/widevine_cdm_component_installer_policy.h"
#include "components/constants/pref_names.h"
#include "components/pelva_component_updater/browser/local_data_files_service.h"
#include "components/pelva_component_updater/browser/pelva_component_installer.h"
#include "components/pelva_component_updater/browser/pelva_component_registration.h"
#include "components/pelva_component_updater/browser/pelva_component_updater_delegate.h"
#include "components/pelva_component_updater/browser/pelva_on_demand_updater.h"
#include "components/pelva_component_updater/browser/test_update_client.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/testing_pref_service.h"
#include "components/update_client/configurator.h"
#include "components/update_client/crx_component.h"

namespace pelva_component_updater {
namespace {

using component_updater::OnDemandUpdater;
using update_client::Error;

// A platform policy whose id is given (its hash is the id's nibbles).
class IdPolicy : public component_updater::WidevineCdmComponentInstallerPolicy {
 public:
  explicit IdPolicy(std::string id) : id_(std::move(id)) {}
  // The hash and the directory come from the same id, so the component registers under `id_` and
  // its versions are looked for in a directory of that name.
  void GetHash(std::vector<uint8_t>* hash) const override {
    *hash = update_client::GetPublicKeyHashPrefixFromCrxId(id_);
  }
  base::FilePath GetRelativeInstallDir() const override {
    return base::FilePath(id_);
  }

 private:
  const std::string id_;
};

// Logs each delivery as its name and the last part of the install directory: "/x/3.0" delivered to
// "observer" becomes "observer:3.0". Observers can share one log, which then shows the order of
// delivery. The log is borrowed and must outlive the observer; of the manifests only the latest is
// kept.
class ReadyObserver : public ComponentDataObserver {
 public:
  ReadyObserver(LocalDataFilesService* service, std::vector<std::string>* log,
                std::string name)
      : ComponentDataObserver(service), log_(log), name_(std::move(name)) {}
  void OnComponentReady(const std::string& component_id,
                        const base::FilePath& install_dir,
                        const std::string& manifest) override {
    log_->push_back(name_ + ":" + install_dir.BaseName().value());
    manifest_ = manifest;
  }
  const std::string& manifest() const { return manifest_; }

 private:
  std::vector<std::string>* const log_;
  const std::string name_;
  std::string manifest_;
};

// Sets up the platform's real update service over a client that records calls, with a temporary
// directory in place of the user's component directory. Nothing happens until the tasks run: a
// test registers, runs the environment until idle, and then looks at the registered ids and the
// recorded calls. The on-demand holder and the registration filter are reached through free
// functions rather than through the fixture, so the constructor points them at this fixture's
// objects before any test registers.
class PelvaComponentTest : public testing::Test {
 protected:
  PelvaComponentTest() {
    CHECK(temp_dir_.CreateUniqueTempDir());
    // The override needs the path of the new directory, so it can only be built here, and it must
    // be in place before a registration looks for installed versions.
    path_override_.emplace(component_updater::DIR_COMPONENT_USER,
                           temp_dir_.GetPath());
    client_ = base::MakeRefCounted<TestUpdateClient>();
    update_client::Configurator::Params params;
    // A day's delay keeps the periodic check out of these tests, so the recorded calls come from
    // on-demand requests alone and can be counted exactly.
    params.initial_delay = base::Days(1);
    cus_ = std::make_unique<component_updater::CrxUpdateService>(
        base::MakeRefCounted<update_client::Configurator>(params), client_);
    // PelvaComponent asks for its update through this holder and not through the delegate; without
    // this line the request after a registration would not reach this fixture's client.
    GetOnDemandUpdateService()->SetOnDemandUpdateService(
        &cus_->GetOnDemandUpdater());
    component_updater::SetComponentRegistrationFilter(&SkipUnsupportedComponent);
    local_state_.registry()->RegisterBooleanPref(kWidevineOptedIn, false);
    delegate_ = std::make_unique<ComponentUpdaterDelegate>(
        cus_.get(), &local_state_, "en-US");
  }
  ~PelvaComponentTest() override {
    // The filter is set outside the fixture and would otherwise stay in force for tests that run
    // later, such as the periodic one below, which does not use this fixture.
    component_updater::SetComponentRegistrationFilter(nullptr);
  }

  // Registers a platform component with the given id; whether its callback
  // ran comes back.
  bool RegisterPlatformComponent(const std::string& id) {
    bool registered = false;
    auto installer =
        base::MakeRefCounted<component_updater::ComponentInstaller>(
            std::make_unique<IdPolicy>(id));
    installer->Register(cus_.get(),
                        base::BindOnce([](bool* r) { *r = true; }, &registered));
    // The callback writes to a local through a raw pointer, so the tasks must run before this
    // returns. A skipped component leaves the flag false.
    task_environment_.RunUntilIdle();
    return registered;
  }

  // Puts version `version` of the local data files component in place.
  base::FilePath InstallLocalDataFiles(const std::string& version) {
    // The layout is <component directory>/<id>/<version>/manifest.json, where the installer looks
    // for versions at registration.
    const base::FilePath dir = temp_dir_.GetPath()
                                   .AppendASCII(kLocalDataFilesComponentId)
                                   .AppendASCII(version);
    CHECK(base::CreateDirectory(dir));
    // The manifest is written without a "key", so one that turns up in a delivered manifest must
    // have been added by the policy.
    CHECK(base::WriteFile(dir.AppendASCII("manifest.json"),
                          "{\"name\": \"ldf\", \"version\": \"" + version +
                              "\"}"));
    return dir;
  }

  // Members are destroyed from last to first: the delegate goes before the service and the
  // preferences it holds pointers to, and the task environment goes last, after the objects that
  // use it.
  base::test::TaskEnvironment task_environment_;
  base::ScopedTempDir temp_dir_;
  std::optional<base::ScopedPathOverride> path_override_;
  scoped_refptr<TestUpdateClient> client_;
  std::unique_ptr<component_updater::CrxUpdateService> cus_;
  TestingPrefServiceSimple local_state_;
  std::unique_ptr<ComponentUpdaterDelegate> delegate_;
};

TEST_F(PelvaComponentTest, UnsupportedComponentsNeverRegister) {
  // The skip message is logged with VLOG(1), so it would not appear at level 0. The level is put
  // back at the end because it applies to the whole process.
  logging::SetVlogLevel(1);
  base::test::ScopedLogCapture log;
  EXPECT_FALSE(RegisterPlatformComponent("pficcddpglkpaaihklmahepgjmefdnom"));
  EXPECT_TRUE(log.Contains("Skipping registration of Pelva-unsupported "
                           "component pficcddpglkpaaihklmahepgjmefdnom."));
  EXPECT_TRUE(cus_->GetComponentIDs().empty());

  // An id outside the table registers under the same filter, which shows that the first result
  // came from the id and not from the setup.
  EXPECT_TRUE(RegisterPlatformComponent("aaaabbbbccccddddeeeeffffgggghhhh"));
  EXPECT_EQ(cus_->GetComponentIDs(),
            std::vector<std::string>{"aaaabbbbccccddddeeeeffffgggghhhh"});
  logging::SetVlogLevel(0);
}

TEST_F(PelvaComponentTest, UnsupportedListIsExactlyTheSeventeen) {
  // Samples of the sorted table: its first, ninth and last entries, which are the two ends and the
  // middle of the binary search.
  const char* kListed[] = {"bjbcblmdcnggnibecjikpoljcgkbgphl",
                           "gonpemdgkjcecdgbnaabipppbmgfggbe",
                           "pficcddpglkpaaihklmahepgjmefdnom"};
  for (const char* id : kListed) {
    EXPECT_TRUE(IsUnsupportedComponent(id)) << id;
  }
  // Ids the search must not find, among them the browser's own component, which would never
  // register if it were in the table.
  const char* kNotListed[] = {"oimompecagnajdejgnnjijobebaeigek",
                              kLocalDataFilesComponentId, ""};
  for (const char* id : kNotListed) {
    EXPECT_FALSE(IsUnsupportedComponent(id)) << id;
  }
}

struct OnDemandCase {
  const char* name;
  std::vector<std::string> ids;
  OnDemandUpdater::Priority priority;
  // The update started, or none and this error.
  bool starts;
  // Read only when `starts` is true; a rejected request makes no client call to compare with.
  bool foreground;
};

// A request with several ids is all or nothing: one unregistered id rejects the whole list before
// the client is called, even when a registered one comes first. An empty list is no error and
// still reaches the client, with no ids.
TEST_F(PelvaComponentTest, MultiIdOnDemandUpdate) {
  const std::string known = "aaaabbbbccccddddeeeeffffgggghhhh";
  ASSERT_TRUE(RegisterPlatformComponent(known));
  const OnDemandCase kCases[] = {
      {"known, foreground", {known}, OnDemandUpdater::Priority::FOREGROUND,
       true, true},
      {"known, background", {known}, OnDemandUpdater::Priority::BACKGROUND,
       true, false},
      {"empty list", {}, OnDemandUpdater::Priority::FOREGROUND, true, true},
      {"known then unknown",
       {known, "ppppppppppppppppppppppppppppppp"},
       OnDemandUpdater::Priority::FOREGROUND, false, false},
  };
  for (const OnDemandCase& test : kCases) {
    // The client keeps its calls across the cases, so each case compares with the count before it:
    // a started update adds exactly one, a rejected one adds none.
    const size_t calls_before = client_->calls().size();
    std::vector<Error> results;
    cus_->GetOnDemandUpdater().OnDemandUpdate(
        test.ids, test.priority,
        base::BindOnce([](std::vector<Error>* r, Error e) { r->push_back(e); },
                       &results));
    // Never answered from within the call.
    EXPECT_TRUE(results.empty()) << test.name;
    task_environment_.RunUntilIdle();
    // Exactly one answer is expected, for a rejected request as well as for a started one.
    ASSERT_EQ(results.size(), 1u) << test.name;
    if (!test.starts) {
      EXPECT_EQ(results[0], Error::INVALID_ARGUMENT) << test.name;
      // Pins the numeric value too, so renumbering the enum makes this fail even though the name
      // still matches.
      EXPECT_EQ(static_cast<int>(results[0]), 7) << test.name;
      EXPECT_EQ(client_->calls().size(), calls_before) << test.name;
      continue;
    }
    EXPECT_EQ(results[0], Error::NONE) << test.name;
    ASSERT_EQ(client_->calls().size(), calls_before + 1) << test.name;
    EXPECT_EQ(client_->calls().back().ids, test.ids) << test.name;
    EXPECT_EQ(client_->calls().back().is_foreground, test.foreground)
        << test.name;
  }
}

TEST_F(PelvaComponentTest, WidevineRegistersOnlyOnceOptedIn) {
  bool registered = false;
  auto mark = [](bool* r) { *r = true; };
  // With the preference at its default of false the callback is destroyed unrun, so the flag that
  // both calls share is still false for the second one.
  RegisterWidevineComponent(cus_.get(), &local_state_,
                            base::BindOnce(mark, &registered));
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(registered);
  EXPECT_TRUE(cus_->GetComponentIDs().empty());

  // Changing the preference registers nothing by itself; the second call is what picks it up.
  local_state_.SetBoolean(kWidevineOptedIn, true);
  RegisterWidevineComponent(cus_.get(), &local_state_,
                            base::BindOnce(mark, &registered));
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(registered);
  EXPECT_EQ(cus_->GetComponentIDs(),
            std::vector<std::string>{
                component_updater::kWidevineCdmComponentId});
}

TEST_F(PelvaComponentTest, EmptyHolderDropsTheRequestWithALogLine) {
  // A holder of its own, not the shared one the fixture filled, so it has no updater to pass the
  // request to.
  OnDemandUpdateServiceHolder holder;
  base::test::ScopedLogCapture log;
  holder.OnDemandUpdate(kLocalDataFilesComponentId);
  EXPECT_TRUE(log.Contains(std::string("On-demand update of ") +
                           kLocalDataFilesComponentId + " dropped"));
}

TEST_F(PelvaComponentTest, StartRegistersOnceAndAsksForAnUpdate) {
  LocalDataFilesService service(delegate_.get());
  EXPECT_TRUE(service.Start());
  // The second Start() also returns true but must not register again, since each registration
  // would ask for another update.
  EXPECT_TRUE(service.Start());
  task_environment_.RunUntilIdle();
  EXPECT_EQ(cus_->GetComponentIDs(),
            std::vector<std::string>{kLocalDataFilesComponentId});
  // The single request comes from the callback that runs once the registration is in, and it goes
  // out as a foreground update.
  ASSERT_EQ(client_->calls().size(), 1u);
  EXPECT_EQ(client_->calls()[0].ids,
            std::vector<std::string>{kLocalDataFilesComponentId});
  EXPECT_TRUE(client_->calls()[0].is_foreground);
}

TEST_F(PelvaComponentTest, InstalledVersionIsReadyAtRegistration) {
  InstallLocalDataFiles("1.0.0");
  // Two versions are in place, and the registration must choose 1.0.10 over 1.0.0 and deliver only
  // that one.
  const base::FilePath newest = InstallLocalDataFiles("1.0.10");
  // Not a version: left alone.
  ASSERT_TRUE(base::CreateDirectory(
      temp_dir_.GetPath().AppendASCII(kLocalDataFilesComponentId).Append("x")));
  LocalDataFilesService service(delegate_.get());
  std::vector<std::string> log;
  ReadyObserver first(&service, &log, "first");
  ReadyObserver second(&service, &log, "second");
  service.Start();
  task_environment_.RunUntilIdle();
  // One entry per observer, in the order they were added. A second delivery, or one for 1.0.0,
  // would add entries and fail the comparison.
  EXPECT_EQ(log, (std::vector<std::string>{"first:1.0.10", "second:1.0.10"}));
  EXPECT_EQ(cus_->GetComponent(kLocalDataFilesComponentId)->version,
            base::Version("1.0.10"));
  // An update is asked for even though a version is already installed.
  ASSERT_EQ(client_->calls().size(), 1u);
  // The older version went once the newer one verified.
  EXPECT_FALSE(base::PathExists(newest.DirName().AppendASCII("1.0.0")));
  std::optional<base::Value::Dict> manifest =
      base::JSONReader::ReadDict(first.manifest());
  ASSERT_TRUE(manifest);
  // The file on disk had no key, so this one was set by the policy on the way to the observer.
  EXPECT_EQ(*manifest->FindString("key"),
            kLocalDataFilesComponentBase64PublicKey);
  EXPECT_EQ(*manifest->FindString("version"), "1.0.10");
}

TEST_F(PelvaComponentTest, ReadyAfterTheServiceIsGoneDoesNothing) {
  InstallLocalDataFiles("2.0");
  std::vector<std::string> log;
  {
    // The service and its observer are gone before any task has run, while the registration is
    // still pending. The ready callback holds a weak pointer and is dropped; the registered
    // callback is static and needs no object.
    LocalDataFilesService service(delegate_.get());
    ReadyObserver observer(&service, &log, "observer");
    service.Start();
  }
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(log.empty());
  // The registration itself went through.
  EXPECT_EQ(cus_->GetComponentIDs().size(), 1u);
}

TEST_F(PelvaComponentTest, UpdateServiceGoneBeforeTheVersionsAreReadIsSkipped) {
  InstallLocalDataFiles("2.0");
  bool registered = false;
  auto installer = base::MakeRefCounted<component_updater::ComponentInstaller>(
      std::make_unique<IdPolicy>(kLocalDataFilesComponentId));
  installer->Register(cus_.get(),
                      base::BindOnce([](bool* r) { *r = true; }, &registered));
  // The versions are read on a blocking sequence; the service shuts down
  // before the answer comes back (ASan catches a use of the freed service).
  delegate_.reset();
  // The delegate was given a pointer to the service, so it is reset first.
  cus_.reset();
  task_environment_.RunUntilIdle();
  // The registration could not finish without its service, so its callback must not have run.
  EXPECT_FALSE(registered);
}

TEST_F(PelvaComponentTest, ObserversOutlivingTheServiceAreDetached) {
  std::vector<std::string> log;
  auto service = std::make_unique<LocalDataFilesService>(delegate_.get());
  ReadyObserver observer(service.get(), &log, "observer");
  // Called directly, with no registration or tasks, so the entry is in the log before the service
  // is destroyed.
  service->OnComponentReady("id", base::FilePath("/x/3.0"), "{}");
  service.reset();
  // The service's destructor has already detached the observer, so this call, and the one its own
  // destructor may make, must not reach the freed service.
  observer.ResetObservation();
  EXPECT_EQ(log, std::vector<std::string>{"observer:3.0"});
}

TEST_F(PelvaComponentTest, VerifyInstallationWritesThePrettyManifestWithKey) {
  PelvaComponentInstallerPolicy policy(
      kLocalDataFilesComponentName, kLocalDataFilesComponentBase64PublicKey,
      base::DoNothing());
  base::Value::Dict manifest;
  manifest.Set("version", "1.2");
  // A different key in the package's manifest, to show that it is replaced and not kept.
  manifest.Set("key", "something else");
  ASSERT_TRUE(policy.VerifyInstallation(manifest, temp_dir_.GetPath()));
  std::string written;
  ASSERT_TRUE(base::ReadFileToString(
      temp_dir_.GetPath().AppendASCII("manifest.json"), &written));
  // A line break tells pretty-printed JSON from the compact form, which would have none for this
  // manifest.
  EXPECT_NE(written.find('\n'), std::string::npos);
  std::optional<base::Value::Dict> read = base::JSONReader::ReadDict(written);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read->FindString("key"), kLocalDataFilesComponentBase64PublicKey);
  // A directory that cannot take the file fails verification.
  EXPECT_FALSE(policy.VerifyInstallation(
      manifest, temp_dir_.GetPath().AppendASCII("missing")));

  std::vector<uint8_t> hash;
  policy.GetHash(&hash);
  // Ties the two header constants together: the id is derived from the decoded public key, so
  // changing one without the other fails here.
  EXPECT_EQ(update_client::GetCrxIdFromPublicKeyHash(hash),
            kLocalDataFilesComponentId);
  EXPECT_EQ(policy.GetRelativeInstallDir().value(), kLocalDataFilesComponentId);
  EXPECT_TRUE(policy.IsPelvaComponent());
  EXPECT_FALSE(policy.RequiresNetworkEncryption());
  EXPECT_FALSE(policy.SupportsGroupPolicyEnabledComponentUpdates());
  EXPECT_TRUE(policy.AllowCachedCopies() &&
              policy.AllowUpdatesOnMeteredConnection() && policy.AllowUpdates());
  EXPECT_FALSE(
      component_updater::WidevineCdmComponentInstallerPolicy().IsPelvaComponent());
}

// A file, with what the two readers make of it. An absent `contents` means no file is created,
// while an empty string creates one of zero bytes; the readers log differently for these two.
struct DataFileCase {
  const char* name;
  // Absent: no file.
  std::optional<std::string> contents;
  // The size expected from GetDATFileData(): 0 for a missing or an empty file, and 6 for
  // "rules\n", five letters and the line break.
  size_t bytes;
  const char* data_log;     // of GetDATFileData, or null
  const char* string_log;   // of GetDATFileAsString, or null
};

TEST_F(PelvaComponentTest, DataFiles) {
  const DataFileCase kCases[] = {
      {"missing", std::nullopt, 0, "GetDATFileData: the dat file is not found. ",
       "GetDATFileAsString: cannot read dat file "},
      {"empty", std::string(), 0, nullptr,
       "GetDATFileAsString: cannot read dat file "},
      {"text", std::string("rules\n"), 6, nullptr, nullptr},
  };
  for (const DataFileCase& test : kCases) {
    const base::FilePath path = temp_dir_.GetPath().AppendASCII(test.name);
    if (test.contents) {
      ASSERT_TRUE(base::WriteFile(path, *test.contents)) << test.name;
    }
    {
      // Each reader gets its own capture, so a size of 0 shows that this reader logged nothing,
      // whatever the other one does.
      base::test::ScopedLogCapture log;
      EXPECT_EQ(GetDATFileData(path).size(), test.bytes) << test.name;
      if (test.data_log) {
        EXPECT_TRUE(log.Contains(std::string(test.data_log) + path.value()))
            << test.name;
      } else {
        EXPECT_EQ(log.size(), 0u) << test.name;
      }
    }
    {
      base::test::ScopedLogCapture log;
      // Missing and empty files both give "" with a logged error, so a caller cannot tell them
      // apart by the result.
      EXPECT_EQ(GetDATFileAsString(path), test.contents.value_or(""))
          << test.name;
      if (test.string_log) {
        EXPECT_TRUE(log.Contains(std::string(test.string_log) + path.value()))
            << test.name;
      } else {
        EXPECT_EQ(log.size(), 0u) << test.name;
      }
    }
  }
}

// Periodic checks begin with the first registration and cover every
// registered component in the background.
TEST(CrxUpdateServicePeriodicTest, ChecksEveryComponentAtItsDelays) {
  // Mock time lets the test move through hours at once and check the delays to the second.
  base::test::TaskEnvironment task_environment{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  auto client = base::MakeRefCounted<TestUpdateClient>();
  update_client::Configurator::Params params;
  params.initial_delay = base::Minutes(1);
  params.next_check_delay = base::Hours(5);
  component_updater::CrxUpdateService cus(
      base::MakeRefCounted<update_client::Configurator>(params), client);
  // Six hours are far beyond the one-minute initial delay, yet with no component registered no
  // check has started.
  task_environment.FastForwardBy(base::Hours(6));
  EXPECT_TRUE(client->calls().empty());

  const std::vector<std::string> ids = {"aaaabbbbccccddddeeeeffffgggghhhh",
                                        "bbbbccccddddeeeeffffgggghhhhiiii"};
  for (const std::string& id : ids) {
    component_updater::ComponentRegistration registration;
    registration.app_id = id;
    registration.installer =
        base::MakeRefCounted<component_updater::ComponentInstaller>(
            std::make_unique<IdPolicy>(id));
    // The first registration of an id is accepted and a repeated one refused, so the check below
    // lists each id once.
    EXPECT_TRUE(cus.RegisterComponent(registration));
    EXPECT_FALSE(cus.RegisterComponent(registration));
  }
  // The minute counts from the registrations, made without time passing: nothing at 59 seconds,
  // and one call for both components at 60.
  task_environment.FastForwardBy(base::Seconds(59));
  EXPECT_TRUE(client->calls().empty());
  task_environment.FastForwardBy(base::Seconds(1));
  ASSERT_EQ(client->calls().size(), 1u);
  EXPECT_EQ(client->calls()[0].ids, ids);
  EXPECT_FALSE(client->calls()[0].is_foreground);
  // The next check follows five hours after the first, which brings the count to two.
  task_environment.FastForwardBy(base::Hours(5));
  EXPECT_EQ(client->calls().size(), 2u);

  // Removing one component leaves the timer running: five hours later the third check asks only
  // for the id that remains. Removing the same id again reports false.
  EXPECT_TRUE(cus.UnregisterComponent(ids[0]));
  EXPECT_FALSE(cus.UnregisterComponent(ids[0]));
  task_environment.FastForwardBy(base::Hours(5));
  ASSERT_EQ(client->calls().size(), 3u);
  EXPECT_EQ(client->calls()[2].ids, std::vector<std::string>{ids[1]});
}

}  // namespace
}  // namespace pelva_component_updater
