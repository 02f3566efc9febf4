/*
 * Builds profiles for tests on in-memory preferences, either through the Builder or by plain
 * default construction. Both ways end in the same constructor, which hands the preferences to
 * Profile and keeps a typed pointer to them. Keyed services are created last, once the profile
 * object is complete.
 */
#include "chrome/test/base/testing_profile.h"

#include "base/check.h"
#include "chrome/browser/prefs/browser_prefs.h"
#include "components/keyed_service/content/browser_context_dependency_manager.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"

namespace {

// Registers the browser's and the services' preferences up front, since a preference must be
// registered before it is read.
std::unique_ptr<sync_preferences::TestingPrefServiceSyncable>
CreateTestingPrefs() {
  auto prefs = std::make_unique<sync_preferences::TestingPrefServiceSyncable>();
  chrome::RegisterProfilePrefs(prefs->registry());
  chrome::RegisterProfilePrefsForServices(prefs->registry());
  return prefs;
}

}  // namespace

TestingProfile::Builder::Builder() = default;

TestingProfile::Builder::~Builder() = default;

TestingProfile::Builder& TestingProfile::Builder::SetPath(
    const base::FilePath& path) {
  path_ = path;
  return *this;
}

TestingProfile::Builder& TestingProfile::Builder::SetProfileType(
    profile_metrics::BrowserProfileType type) {
  type_ = type;
  return *this;
}

TestingProfile::Builder& TestingProfile::Builder::SetIsNewProfile(
    bool is_new_profile) {
  is_new_profile_ = is_new_profile;
  return *this;
}

TestingProfile::Builder& TestingProfile::Builder::AddTestingFactory(
    BrowserContextKeyedServiceFactory* factory,
    BrowserContextKeyedServiceFactory::TestingFactory testing_factory) {
  // Only collected here, because a factory is set per profile and none exists until Build().
  testing_factories_.emplace_back(factory, std::move(testing_factory));
  return *this;
}

std::unique_ptr<TestingProfile> TestingProfile::Builder::Build() {
  std::unique_ptr<base::ScopedTempDir> temp_dir;
  base::FilePath path = path_;
  // Without a path the profile gets a fresh temporary directory and owns it, so the directory goes
  // away with the profile. With a path, temp_dir stays null and the caller's directory is left
  // alone.
  if (path.empty()) {
    temp_dir = std::make_unique<base::ScopedTempDir>();
    CHECK(temp_dir->CreateUniqueTempDir());
    path = temp_dir->GetPath();
  }
  std::unique_ptr<TestingProfile> profile(
      new TestingProfile(path, CreateTestingPrefs(), type_, is_new_profile_,
                         std::move(temp_dir)));
  // Must come before the services are created, or they would be built by the real factories. The
  // callbacks are moved out, so a builder holding testing factories serves one Build().
  for (auto& [factory, testing_factory] : testing_factories_) {
    factory->SetTestingFactory(profile.get(), std::move(testing_factory));
  }
  BrowserContextDependencyManager::GetInstance()->CreateBrowserContextServices(
      profile.get());
  return profile;
}

TestingProfile::TestingProfile()
    : TestingProfile([] {
        auto* temp_dir = new base::ScopedTempDir();
        CHECK(temp_dir->CreateUniqueTempDir());
        return temp_dir;
      }()) {
  BrowserContextDependencyManager::GetInstance()->CreateBrowserContextServices(
      this);
}

// Takes ownership of the raw pointer. The path and the owner come from the same pointer in one
// argument list, whose evaluation order is unspecified; a raw pointer stays valid either way.
TestingProfile::TestingProfile(base::ScopedTempDir* temp_dir)
    : TestingProfile(temp_dir->GetPath(),
                     CreateTestingPrefs(),
                     profile_metrics::BrowserProfileType::kRegular,
                     /*is_new_profile=*/false,
                     std::unique_ptr<base::ScopedTempDir>(temp_dir)) {}

TestingProfile::TestingProfile(
    const base::FilePath& path,
    std::unique_ptr<sync_preferences::TestingPrefServiceSyncable> prefs,
    profile_metrics::BrowserProfileType type,
    bool is_new_profile,
    std::unique_ptr<base::ScopedTempDir> temp_dir)
    : Profile(path, std::move(prefs), type, is_new_profile),
      testing_prefs_(
          static_cast<sync_preferences::TestingPrefServiceSyncable*>(
              GetPrefs())),
      temp_dir_(std::move(temp_dir)) {}

TestingProfile::~TestingProfile() = default;

sync_preferences::TestingPrefServiceSyncable*
TestingProfile::GetTestingPrefService() {
  return testing_prefs_;
}

std::unique_ptr<Profile> TestingProfile::CreateOffTheRecordProfile(
    const OTRProfileID& id) {
  return Profile::CreateOffTheRecordProfile(id);
}
