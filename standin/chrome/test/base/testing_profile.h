// A profile for tests: in-memory preferences with every profile key the
// platform and the installed embedder hooks declare (keyed-service factories'
// keys included), and testing factories set before its services start.
//
//   TestingProfile profile;
//   TestingProfile::Builder builder;
//   builder.SetProfileType(profile_metrics::BrowserProfileType::kGuest);
//   std::unique_ptr<TestingProfile> guest = builder.Build();
//   Profile* otr = profile.GetPrimaryOTRProfile(/*create_if_needed=*/true);
//
// Threading: the test's thread, inside a base::test::TaskEnvironment.

#ifndef STANDIN_CHROME_TEST_BASE_TESTING_PROFILE_H_
#define STANDIN_CHROME_TEST_BASE_TESTING_PROFILE_H_

#include <memory>
#include <utility>
#include <vector>

#include "base/files/file_path.h"
#include "base/files/scoped_temp_dir.h"
#include "chrome/browser/profiles/profile.h"
#include "components/keyed_service/content/browser_context_keyed_service_factory.h"

namespace sync_preferences {
class TestingPrefServiceSyncable;
}

class TestingProfile : public Profile {
 public:
  class Builder {
   public:
    Builder();
    ~Builder();
    // Defaults to a new temporary directory the profile removes.
    Builder& SetPath(const base::FilePath& path);
    Builder& SetProfileType(profile_metrics::BrowserProfileType type);
    Builder& SetIsNewProfile(bool is_new_profile);
    Builder& AddTestingFactory(
        BrowserContextKeyedServiceFactory* factory,
        BrowserContextKeyedServiceFactory::TestingFactory testing_factory);
    std::unique_ptr<TestingProfile> Build();

   private:
    base::FilePath path_;
    profile_metrics::BrowserProfileType type_ =
        profile_metrics::BrowserProfileType::kRegular;
    bool is_new_profile_ = false;
    std::vector<std::pair<BrowserContextKeyedServiceFactory*,
                          BrowserContextKeyedServiceFactory::TestingFactory>>
        testing_factories_;
  };

  // A regular profile in a temporary directory.
  TestingProfile();
  ~TestingProfile() override;

  // The user layer of the preferences, for setting values as a stored file
  // would hold them. Null for an off-the-record profile.
  sync_preferences::TestingPrefServiceSyncable* GetTestingPrefService();

 protected:
  std::unique_ptr<Profile> CreateOffTheRecordProfile(
      const OTRProfileID& id) override;

 private:
  // Takes ownership of `temp_dir`, the profile's directory.
  explicit TestingProfile(base::ScopedTempDir* temp_dir);
  TestingProfile(const base::FilePath& path,
                 std::unique_ptr<sync_preferences::TestingPrefServiceSyncable>
                     prefs,
                 profile_metrics::BrowserProfileType type,
                 bool is_new_profile,
                 std::unique_ptr<base::ScopedTempDir> temp_dir);

  sync_preferences::TestingPrefServiceSyncable* const testing_prefs_;
  std::unique_ptr<base::ScopedTempDir> temp_dir_;
};

#endif  // STANDIN_CHROME_TEST_BASE_TESTING_PROFILE_H_
