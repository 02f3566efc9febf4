// The whole update road against a loopback update server: sequential
// checks with their headers, downloads, package checks, installs into the
// user-data directory, ready callbacks, replacement, restart, and bad input
// that must leave the previous version ready.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/json/json_reader.h"
#include "base/json/json_writer.h"
#include "base/no_destructor.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/scoped_path_override.h"
#include "base/test/task_environment.h"
#include "base/test/test_future.h"
#include "components/component_updater/component_installer.h"
#include "components/component_updater/component_updater_paths.h"
#include "components/component_updater/component_updater_service.h"
#include "components/pelva_component_updater/browser/pelva_component.h"
#include "components/pelva_component_updater/browser/pelva_component_updater_delegate.h"
#include "components/pelva_component_updater/browser/pelva_on_demand_updater.h"
#include "components/pelva_component_updater/browser/sequential_update_checker.h"
#include "components/pelva_component_updater/browser/update_check_request_headers.h"
#include "components/prefs/testing_pref_service.h"
#include "components/update_client/configurator.h"
#include "components/update_client/package_reader.h"
#include "components/update_client/test/package_builder.h"
#include "components/update_client/update_query_params.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"
#include "services/network/test/loopback_server.h"

namespace pelva_component_updater {
namespace {

using update_client::Error;
using update_client::test::ArchiveEntry;
using update_client::test::BuildPackage;
using update_client::test::BuildTar;
using update_client::test::BuildVersionPackage;
using update_client::test::TestKey;

// The value the tests expect back in the PelvaServiceKey header, passed in by HeadersWithTestKey.
constexpr char kServiceKey[] =
    "fedcba9876543210fedcba9876543210fedcba9876543210fedcba9876543210";

// Has the shape SetRequestHeadersBuilder takes, and adds a fixed service key so that the header
// the server sees can be compared exactly.
update_client::RequestHeaders HeadersWithTestKey(
    const std::string& prod_id,
    const base::Version& version,
    const std::vector<std::string>& ids,
    bool is_foreground) {
  return BuildUpdateCheckRequestHeadersWithKey(kServiceKey, prod_id, version,
                                               ids, is_foreground);
}

// What the server answers for one component.
struct Offer {
  std::string version;
  std::string package;
  // Overrides of the response's hash and size; the package's own when empty.
  std::string sha256;
};

// One update check as the server saw it. `ids` and `versions` run in parallel: versions[i] is what
// the browser reported for ids[i]. A request answered while the server is busy is recorded with
// all three members empty.
struct SeenRequest {
  std::vector<std::string> ids;
  std::vector<std::string> versions;
  std::map<std::string, std::string> headers;
};

// Answers update checks and serves the packages it offers. The test changes the offers while the
// HTTP handlers read them, so `lock_` guards `offers_`, `requests_` and `busy_`, and each access
// takes it. Answer builds the response from the current offers and points each download at the
// package handler below.
class UpdateServer {
 public:
  UpdateServer() {
    server_.http().Post("/update", [this](const httplib::Request& req,
                                          httplib::Response& res) {
      Answer(req, res);
    });
    // The captured part of the path is the component id, the same key as in `offers_`. An id
    // without an offer gets a 404.
    server_.http().Get(R"(/package/(\w+))", [this](const httplib::Request& req,
                                                    httplib::Response& res) {
      std::lock_guard<std::mutex> lock(lock_);
      auto it = offers_.find(req.matches[1]);
      if (it == offers_.end()) {
        res.status = 404;
        return;
      }
      res.set_content(it->second.package, "application/octet-stream");
    });
    // The routes are set before the server starts, so the first request already finds its handler.
    CHECK(server_.Start());
  }

  GURL url() const { return server_.GetURL("/update"); }

  // The method's name hides the type inside this class, which is why the parameter and the map say
  // `struct Offer`. A second offer for the same id replaces the first.
  void Offer(const std::string& id, struct Offer offer) {
    std::lock_guard<std::mutex> lock(lock_);
    offers_[id] = std::move(offer);
  }
  // From here on a check gets "noupdate" for each id it asks about.
  void ClearOffers() {
    std::lock_guard<std::mutex> lock(lock_);
    offers_.clear();
  }
  void SetBusy(bool busy) {
    std::lock_guard<std::mutex> lock(lock_);
    busy_ = busy;
  }
  // Moves the list out and leaves it empty, so a test can call this to discard earlier traffic and
  // later count just the requests of its next step.
  std::vector<SeenRequest> TakeRequests() {
    std::lock_guard<std::mutex> lock(lock_);
    return std::move(requests_);
  }

 private:
  // Runs under the lock from start to end, so one response can't mix offers from before and after
  // a change by the test.
  void Answer(const httplib::Request& req, httplib::Response& res) {
    std::lock_guard<std::mutex> lock(lock_);
    if (busy_) {
      // The empty record keeps the request countable, although its body isn't read.
      requests_.emplace_back();
      res.status = 503;
      // In seconds: 600 asks the client to stay away for ten minutes, far longer than the test
      // runs.
      res.set_header("Retry-After", "600");
      return;
    }
    SeenRequest seen;
    // Just the headers that arrived are stored, so a map of size four proves that all four were
    // sent.
    for (const char* name :
         {update_client::kHeaderUpdater, update_client::kHeaderInteractivity,
          update_client::kHeaderAppId, "PelvaServiceKey"}) {
      if (req.has_header(name)) {
        seen.headers[name] = req.get_header_value(name);
      }
    }
    base::Value::List apps;
    std::optional<base::Value::Dict> body = base::JSONReader::ReadDict(req.body);
    const base::Value::List* asked =
        body ? body->FindListByDottedPath("request.apps") : nullptr;
    // Gives the loop an object to refer to when the body has no app list. Such a request is still
    // recorded, with no ids.
    static const base::NoDestructor<base::Value::List> kNone;
    for (const base::Value& app : asked ? *asked : *kNone) {
      const std::string id = *app.GetDict().FindString("id");
      seen.ids.push_back(id);
      seen.versions.push_back(*app.GetDict().FindString("version"));
      base::Value::Dict answer;
      answer.Set("id", id);
      auto it = offers_.find(id);
      // Whether an offer is newer isn't judged here: an offered version is sent with "ok" even if
      // the browser has it already.
      if (it == offers_.end()) {
        answer.Set("status", "noupdate");
      } else {
        answer.Set("status", "ok");
        answer.Set("version", it->second.version);
        answer.Set("url", server_.GetURL("/package/" + id).spec());
        // By default the hash is taken from the very bytes that are served, so a damaged package
        // still matches its response. A test must set `sha256` to get a mismatch.
        answer.Set("sha256", it->second.sha256.empty()
                                 ? update_client::Sha256Hex(it->second.package)
                                 : it->second.sha256);
        answer.Set("size", static_cast<int>(it->second.package.size()));
      }
      apps.Append(std::move(answer));
    }
    requests_.push_back(std::move(seen));
    base::Value::Dict response;
    response.Set("apps", std::move(apps));
    std::string json;
    CHECK(base::JSONWriter::Write(base::Value(std::move(response)), &json));
    res.set_content(json, "application/json");
  }

  network::test::LoopbackServer server_;
  std::mutex lock_;
  std::map<std::string, struct Offer> offers_;
  std::vector<SeenRequest> requests_;
  bool busy_ = false;
};

// Records the update events of one component.
class EventRecorder : public update_client::UpdateClient::Observer {
 public:
  // The recorder is bound to one id because a run covers several components, whose events would
  // otherwise mix into the sequence.
  explicit EventRecorder(std::string id) : id_(std::move(id)) {}
  void OnEvent(update_client::UpdateClient::Events event,
               const std::string& id) override {
    if (id == id_) {
      events_.push_back(event);
    }
  }
  const std::vector<update_client::UpdateClient::Events>& events() const {
    return events_;
  }

 private:
  const std::string id_;
  std::vector<update_client::UpdateClient::Events> events_;
};

// One of the system's components: records each ready version.
class TestComponent : public PelvaComponent {
 public:
  TestComponent(Delegate* delegate, const TestKey& key)
      : PelvaComponent(delegate), key_(key) {}
  // Id and public key come from the same TestKey, so packages built with that key match this
  // registration.
  void Start() { Register("Test " + key_.id(), key_.id(), key_.base64_public_key()); }
  void OnComponentReady(const std::string& component_id,
                        const base::FilePath& install_dir,
                        const std::string& manifest) override {
    // Directories pile up in the order they became ready, which lets a test check both the first
    // and the latest. Of the manifests just the latest is kept.
    ready_dirs_.push_back(install_dir);
    manifest_ = manifest;
  }
  const std::vector<base::FilePath>& ready_dirs() const { return ready_dirs_; }
  const std::string& manifest() const { return manifest_; }

 private:
  // A reference into the suite's keys, which outlive the components of each test.
  const TestKey& key_;
  std::vector<base::FilePath> ready_dirs_;
  std::string manifest_;
};

// A platform component: the key's id, none of ours.
class PlatformPolicy
    : public component_updater::ComponentInstallerPolicy {
 public:
  // `ready` belongs to the caller and must outlive the policy; the fixture passes its own member.
  PlatformPolicy(const TestKey& key, std::vector<base::FilePath>* ready)
      : key_(key), ready_(ready) {}
  bool SupportsGroupPolicyEnabledComponentUpdates() const override {
    return false;
  }
  bool RequiresNetworkEncryption() const override { return false; }
  update_client::CrxInstaller::Result OnCustomInstall(
      const base::Value::Dict&, const base::FilePath&) override {
    return {};
  }
  void OnCustomUninstall() override {}
  bool VerifyInstallation(const base::Value::Dict&,
                          const base::FilePath& dir) const override {
    // An installation counts as present when the data file is there, the same file the install
    // test reads back.
    return base::PathExists(dir.Append("1/data.txt"));
  }
  void ComponentReady(const base::Version&, const base::FilePath& dir,
                      base::Value::Dict) override {
    ready_->push_back(dir);
  }
  base::FilePath GetRelativeInstallDir() const override {
    // The id as directory name is what VersionDir and Entries rely on to find the files.
    return base::FilePath(key_.id());
  }
  void GetHash(std::vector<uint8_t>* hash) const override {
    *hash = key_.hash();
  }
  std::string GetName() const override { return "Platform"; }
  component_updater::InstallerAttributes GetInstallerAttributes()
      const override {
    return {};
  }

 private:
  const TestKey& key_;
  std::vector<base::FilePath>* const ready_;
};

// Plays the browser around a real update service: StartBrowser builds the service and registers
// three components, StopBrowser tears them down, and the user-data directory and the server
// survive in between, so calling both in turn acts as a restart. RunAll drives one update run and
// waits for its result. The keys are shared by the whole suite.
class ComponentUpdateEndToEndTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    u1_key_ = new TestKey(TestKey::Generate());
    u2_key_ = new TestKey(TestKey::Generate());
    p1_key_ = new TestKey(TestKey::Generate());
    other_key_ = new TestKey(TestKey::Generate());
  }
  static void TearDownTestSuite() {
    delete u1_key_;
    delete u2_key_;
    delete p1_key_;
    delete other_key_;
  }

  // The directory override and the process-wide hooks must be in place before StartBrowser, which
  // creates the service and registers components at once.
  ComponentUpdateEndToEndTest() {
    CHECK(user_data_.CreateUniqueTempDir());
    path_override_.emplace(component_updater::DIR_COMPONENT_USER,
                           user_data_.GetPath());
    update_client::SetRequestHeadersBuilder(&HeadersWithTestKey);
    update_client::SetUpdateClientFactory(&PelvaUpdateClientFactory);
    StartBrowser();
  }
  ~ComponentUpdateEndToEndTest() override {
    // The browser goes first, while the hooks it was started with are still set. Clearing them
    // afterwards keeps them from leaking into other tests of the process, also when a test ends
    // early at an ASSERT.
    StopBrowser();
    update_client::SetRequestHeadersBuilder(nullptr);
    update_client::SetUpdateClientFactory(nullptr);
    update_client::SetPackageWriteFunctionForTesting(nullptr);
  }

  // The browser's part: the service, the holder, three components.
  void StartBrowser() {
    update_client::Configurator::Params params;
    params.prod_id = "tessal";
    params.browser_version = base::Version("156.1.98.63");
    params.update_urls = {server_.url()};
    // A day's delay keeps scheduled runs out of the tests, so the recorded requests come from
    // registrations and from RunAll.
    params.initial_delay = base::Days(1);
    params.url_loader_factory = network::SharedURLLoaderFactory::Create();
    cus_ = component_updater::ComponentUpdateServiceFactory(
        base::MakeRefCounted<update_client::Configurator>(params));
    // Done before the components start, because their registration asks for updates.
    GetOnDemandUpdateService()->SetOnDemandUpdateService(
        &cus_->GetOnDemandUpdater());
    delegate_ =
        std::make_unique<ComponentUpdaterDelegate>(cus_.get(), &local_state_, "en");
    u1_ = std::make_unique<TestComponent>(delegate_.get(), *u1_key_);
    u2_ = std::make_unique<TestComponent>(delegate_.get(), *u2_key_);
    u1_->Start();
    u2_->Start();
    // Cleared so that after a restart front() is the directory found by the new registration and
    // not one from the previous session.
    platform_ready_.clear();
    base::MakeRefCounted<component_updater::ComponentInstaller>(
        std::make_unique<PlatformPolicy>(*p1_key_, &platform_ready_))
        ->Register(cus_.get(), base::OnceClosure());
    // The registrations and the updates they ask for.
    while (cus_->GetComponentIDs().size() < 3) {
      // Registration finishes asynchronously. Running on before all three ids are known would make
      // RunAll ask for components the service doesn't have yet.
      task_environment_.RunUntilIdle();
    }
    // Returns once the start-up updates queued ahead of it are through, so a test begins with an
    // idle service.
    RunAll();
  }

  void StopBrowser() {
    // Users go before what they use: the components hold the delegate, and the delegate was given
    // the service.
    u1_.reset();
    u2_.reset();
    delegate_.reset();
    cus_.reset();
    // Lets tasks left over from the shutdown finish before the next start or the end of the test.
    task_environment_.RunUntilIdle();
  }

  // One run over every component, after what is queued.
  Error RunAll(component_updater::OnDemandUpdater::Priority priority =
                   component_updater::OnDemandUpdater::Priority::BACKGROUND) {
    base::test::TestFuture<Error> done;
    cus_->GetOnDemandUpdater().OnDemandUpdate(
        {p1_key_->id(), u1_key_->id(), u2_key_->id()}, priority,
        done.GetCallback());
    // Get() runs the task loop until the callback has delivered the error.
    return done.Get();
  }

  std::vector<std::string> Entries(const std::string& id) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code a missing directory gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(
             user_data_.GetPath().AppendASCII(id).value(), error)) {
      names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order, so the names are sorted to make comparisons stable.
    std::sort(names.begin(), names.end());
    return names;
  }

  // The layout is user data, id, version: version "1.0" of a key lies in <id>/1.0.
  base::FilePath VersionDir(const TestKey& key, const std::string& version) {
    return user_data_.GetPath().AppendASCII(key.id()).AppendASCII(version);
  }

  static TestKey* u1_key_;
  static TestKey* u2_key_;
  static TestKey* p1_key_;
  static TestKey* other_key_;

  // Members are destroyed in reverse order, so the task environment outlasts all that may post
  // tasks, and the path override is undone before the temporary directory goes.
  base::test::TaskEnvironment task_environment_;
  base::ScopedTempDir user_data_;
  std::optional<base::ScopedPathOverride> path_override_;
  UpdateServer server_;
  TestingPrefServiceSimple local_state_;
  std::unique_ptr<component_updater::ComponentUpdateService> cus_;
  std::unique_ptr<ComponentUpdaterDelegate> delegate_;
  std::unique_ptr<TestComponent> u1_;
  std::unique_ptr<TestComponent> u2_;
  std::vector<base::FilePath> platform_ready_;
};

TestKey* ComponentUpdateEndToEndTest::u1_key_ = nullptr;
TestKey* ComponentUpdateEndToEndTest::u2_key_ = nullptr;
TestKey* ComponentUpdateEndToEndTest::p1_key_ = nullptr;
TestKey* ComponentUpdateEndToEndTest::other_key_ = nullptr;

TEST_F(ComponentUpdateEndToEndTest, InstallsReplacesAndReportsAfterRestart) {
  // At start-up each of ours asked for itself; nothing was offered.
  std::vector<SeenRequest> requests = server_.TakeRequests();
  // A lower bound, because RunAll at the end of StartBrowser sends requests as well.
  ASSERT_GE(requests.size(), 2u);

  for (const TestKey* key : {u1_key_, u2_key_, p1_key_}) {
    server_.Offer(key->id(), {"1.0", BuildVersionPackage("1.0", *key)});
  }
  EventRecorder recorder(u1_key_->id());
  // Observed for this run alone. The recorder lives on the stack and has to be removed before the
  // test ends.
  delegate_->AddObserver(&recorder);
  EXPECT_EQ(RunAll(), Error::NONE);
  delegate_->RemoveObserver(&recorder);
  using Events = update_client::UpdateClient::Events;
  // The exact sequence of one successful update, so a repeated or additional event fails the test
  // too.
  EXPECT_EQ(recorder.events(),
            (std::vector<Events>{Events::COMPONENT_CHECKING_FOR_UPDATES,
                                 Events::COMPONENT_UPDATE_FOUND,
                                 Events::COMPONENT_UPDATE_DOWNLOADING,
                                 Events::COMPONENT_UPDATED}));
  requests = server_.TakeRequests();
  ASSERT_EQ(requests.size(), 2u);
  // Our two components share the first request and the platform's has one of its own, although
  // RunAll names the platform's id first.
  EXPECT_EQ(requests[0].ids,
            (std::vector<std::string>{u1_key_->id(), u2_key_->id()}));
  EXPECT_EQ(requests[1].ids, std::vector<std::string>{p1_key_->id()});
  for (const SeenRequest& request : requests) {
    ASSERT_EQ(request.headers.size(), 4u);
    EXPECT_EQ(request.headers.at("X-Goog-Update-Updater"),
              "tessal-156.1.98.63");
    // "bg" follows from RunAll's default priority, BACKGROUND.
    EXPECT_EQ(request.headers.at("X-Goog-Update-Interactivity"), "bg");
    EXPECT_EQ(request.headers.at("PelvaServiceKey"), kServiceKey);
  }
  EXPECT_EQ(requests[0].headers.at("X-Goog-Update-AppId"),
            u1_key_->id() + "," + u2_key_->id());

  // Exactly one call: at registration nothing was installed, so nothing was ready before this
  // update.
  ASSERT_EQ(u1_->ready_dirs().size(), 1u);
  EXPECT_EQ(u1_->ready_dirs()[0], VersionDir(*u1_key_, "1.0"));
  EXPECT_EQ(u2_->ready_dirs().back(), VersionDir(*u2_key_, "1.0"));
  EXPECT_EQ(platform_ready_.back(), VersionDir(*p1_key_, "1.0"));
  std::string data;
  ASSERT_TRUE(base::ReadFileToString(
      VersionDir(*u1_key_, "1.0").Append("1/data.txt"), &data));
  EXPECT_EQ(data, "data 1.0");
  std::optional<base::Value::Dict> manifest =
      base::JSONReader::ReadDict(u1_->manifest());
  ASSERT_TRUE(manifest);
  // The manifest handed to the component is the package's JSON text and carries the signing key's
  // public half.
  EXPECT_EQ(*manifest->FindString("key"), u1_key_->base64_public_key());

  // A second version takes the first one's place.
  server_.Offer(u1_key_->id(), {"2.0", BuildVersionPackage("2.0", *u1_key_)});
  // The other two are still offered 1.0, which they already have; the run must nevertheless end
  // without an error.
  EXPECT_EQ(RunAll(), Error::NONE);
  EXPECT_EQ(u1_->ready_dirs().back(), VersionDir(*u1_key_, "2.0"));
  // The removal of 1.0 may still be queued when the run reports its result, so the loop is drained
  // before the directory is listed.
  task_environment_.RunUntilIdle();
  EXPECT_EQ(Entries(u1_key_->id()), std::vector<std::string>{"2.0"});

  // After a restart the installed version is ready at registration, and the
  // component asks about it at once.
  server_.ClearOffers();
  // Drops the requests of the earlier runs, so that those read below belong to the restart.
  server_.TakeRequests();
  StopBrowser();
  StartBrowser();
  ASSERT_FALSE(u1_->ready_dirs().empty());
  EXPECT_EQ(u1_->ready_dirs().front(), VersionDir(*u1_key_, "2.0"));
  EXPECT_EQ(platform_ready_.front(), VersionDir(*p1_key_, "1.0"));
  requests = server_.TakeRequests();
  bool asked_for_u1 = false;
  for (const SeenRequest& request : requests) {
    // Only a request for this id alone counts. The one RunAll sends at start-up names both of ours
    // and goes out as "bg", so it can't be mistaken for the component's own "fg" check.
    if (request.ids == std::vector<std::string>{u1_key_->id()}) {
      asked_for_u1 = true;
      EXPECT_EQ(request.versions, std::vector<std::string>{"2.0"});
      EXPECT_EQ(request.headers.at("X-Goog-Update-Interactivity"), "fg");
    }
  }
  EXPECT_TRUE(asked_for_u1);
}

// A server that asks to wait holds background runs back for that long;
// foreground ones still ask.
TEST_F(ComponentUpdateEndToEndTest, RetryAfterHoldsBackgroundRuns) {
  // Discards the start-up traffic, since the counts below are exact.
  server_.TakeRequests();
  server_.SetBusy(true);
  {
    base::test::ScopedLogCapture log;
    EXPECT_EQ(RunAll(), Error::UPDATE_CHECK_ERROR);
    EXPECT_TRUE(log.Contains("Component update check failed"));
  }
  // The first failing request ended the run.
  EXPECT_EQ(server_.TakeRequests().size(), 1u);
  server_.SetBusy(false);
  // The server is free again, but the ten minutes haven't passed: the client answers RETRY_LATER
  // by itself, and no request reaches the server.
  EXPECT_EQ(RunAll(), Error::RETRY_LATER);
  EXPECT_TRUE(server_.TakeRequests().empty());
  EXPECT_EQ(RunAll(component_updater::OnDemandUpdater::Priority::FOREGROUND),
            Error::NONE);
  // A foreground run gets past the wait, with the usual two requests: one for ours, one for the
  // platform's.
  EXPECT_EQ(server_.TakeRequests().size(), 2u);
}

// Takes the place of the package writer and fails each write with the error of a full disk,
// without needing one.
bool FailWithNoSpace(int, const char*, size_t) {
  errno = ENOSPC;
  return false;
}

// One way in which an update to 2.0 can go wrong. `cause` is a piece of the error text that must
// be logged, which ties each failure to the intended check and not to some other one.
struct BadInputCase {
  const char* name;
  // The offer of version 2.0 of U1.
  struct Offer (*make_offer)(const TestKey& key, const TestKey& other);
  const char* cause;
  bool disk_full = false;
};

// Packs the given manifest text with a data file, so that the manifest is the part under test.
std::string Manifest(const std::string& body) {
  return BuildTar({{ArchiveEntry::kFile, "manifest.json", body},
                   {ArchiveEntry::kFile, "1/data.txt", "data"}});
}

// The lambdas capture nothing and therefore convert to the function pointer in `make_offer`.
// Packages are built when a case runs, because the keys don't exist yet when this table is
// initialised.
const BadInputCase kBadInput[] = {
    {"truncated package",
     [](const TestKey& key, const TestKey&) {
       // Half a package still passes the hash comparison, since the server hashes what it serves;
       // the signature has to catch it.
       std::string package = BuildVersionPackage("2.0", key);
       return Offer{"2.0", package.substr(0, package.size() / 2)};
     },
     "the package signature is invalid"},
    {"flipped payload byte",
     [](const TestKey& key, const TestKey&) {
       // One bit is flipped 700 bytes before the end, which leaves the length unchanged. The
       // package must be longer than that for the index to be valid.
       std::string package = BuildVersionPackage("2.0", key);
       package[package.size() - 700] ^= 0x20;
       return Offer{"2.0", package};
     },
     "the package signature is invalid"},
    {"signed by another key",
     [](const TestKey&, const TestKey& other) {
       // The signature itself is valid, but it belongs to a key other than the registered one.
       return Offer{"2.0", BuildVersionPackage("2.0", other)};
     },
     "the package is signed by another key"},
    {"SHA-256 mismatch",
     [](const TestKey& key, const TestKey&) {
       // A sound package whose announced hash is that of another text, so the download check has
       // to refuse it.
       return Offer{"2.0", BuildVersionPackage("2.0", key),
                    update_client::Sha256Hex("something else")};
     },
     "the download's SHA-256 differs from the response's"},
    {"version is a number",
     [](const TestKey& key, const TestKey&) {
       // The JSON number 2 could be read as a version, but just a string is accepted.
       return Offer{"2.0",
                    BuildPackage(Manifest("{\"version\": 2}"), key)};
     },
     "the manifest's version is not a version text"},
    {"version missing",
     [](const TestKey& key, const TestKey&) {
       // A missing version gives the same cause as one of the wrong type.
       return Offer{"2.0", BuildPackage(Manifest("{\"name\": \"x\"}"), key)};
     },
     "the manifest's version is not a version text"},
    {"entry ../x",
     [](const TestKey& key, const TestKey&) {
       // The path would climb out of the directory being unpacked. The archive has no manifest
       // either, so the expected cause also shows that the path is reported first.
       return Offer{"2.0", BuildPackage(BuildTar({{ArchiveEntry::kFile,
                                                   "../x", "x"}}),
                                        key)};
     },
     "an archive entry has an unsafe path"},
    {"entry /abs",
     [](const TestKey& key, const TestKey&) {
       return Offer{"2.0", BuildPackage(BuildTar({{ArchiveEntry::kFile,
                                                   "/abs", "x"}}),
                                        key)};
     },
     "an archive entry has an unsafe path"},
    {"symbolic link",
     [](const TestKey& key, const TestKey&) {
       // A link named "1" would send later writes below 1/ to its target, here /etc.
       return Offer{"2.0", BuildPackage(BuildTar({{ArchiveEntry::kSymlink,
                                                   "1", "/etc"}}),
                                        key)};
     },
     "an archive entry is neither a file nor a directory"},
    {"full disk",
     [](const TestKey& key, const TestKey&) {
       // Nothing is wrong with this package; the failure comes from the replaced write function.
       return Offer{"2.0", BuildVersionPackage("2.0", key)};
     },
     "writing the files failed", /*disk_full=*/true},
};

TEST_F(ComponentUpdateEndToEndTest, BadInputLeavesThePreviousVersionReady) {
  server_.Offer(u1_key_->id(), {"1.0", BuildVersionPackage("1.0", *u1_key_)});
  ASSERT_EQ(RunAll(), Error::NONE);
  ASSERT_EQ(u1_->ready_dirs().size(), 1u);

  for (const BadInputCase& test : kBadInput) {
    server_.Offer(u1_key_->id(), test.make_offer(*u1_key_, *other_key_));
    if (test.disk_full) {
      update_client::SetPackageWriteFunctionForTesting(&FailWithNoSpace);
    }
    // A fresh capture for each case, so the lines counted below are its own.
    base::test::ScopedLogCapture log;
    EXPECT_EQ(RunAll(), Error::COMPONENT_UPDATE_FAILED) << test.name;
    // Reset right after the run, so that writes work again for whatever follows.
    update_client::SetPackageWriteFunctionForTesting(nullptr);
    task_environment_.RunUntilIdle();

    size_t lines = 0;
    for (const auto& entry : log.entries()) {
      // Counts errors that name this component; messages about others or of lower severity don't
      // matter.
      if (entry.message.find(u1_key_->id()) != std::string::npos &&
          entry.severity >= logging::LOGGING_ERROR) {
        ++lines;
        EXPECT_NE(entry.message.find(test.cause), std::string::npos)
            << test.name << ": " << entry.message;
      }
    }
    // One failure gives one line: silence would hide the cause, and several would repeat it.
    EXPECT_EQ(lines, 1u) << test.name;
    // No temporary files, the previous version in place and still current.
    EXPECT_EQ(Entries(u1_key_->id()), std::vector<std::string>{"1.0"})
        << test.name;
    // Still the single call for 1.0: the component wasn't told of a version that failed.
    EXPECT_EQ(u1_->ready_dirs().size(), 1u) << test.name;
    EXPECT_EQ(cus_->GetComponent(u1_key_->id())->version.GetString(), "1.0")
        << test.name;
  }
  // The two places outside the component's own directory where the path cases might have left a
  // file.
  EXPECT_FALSE(base::PathExists(user_data_.GetPath().AppendASCII("x")));
  EXPECT_FALSE(base::PathExists(base::FilePath("/abs")));
}

}  // namespace
}  // namespace pelva_component_updater
