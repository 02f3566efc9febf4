/*
 * Provides a download manager for each profile key, and a getter that delivers the Default
 * profile's manager to a callback. The getter answers at once when that profile is loaded;
 * otherwise a waiter watches the profile manager and answers when the profile appears. If the
 * profile manager goes first, the callback is dropped without being run.
 */
#include "browser/pelva_palisar/ad_block_subscription_download_manager_factory.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/task/thread_pool.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/download/background_download_service_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/browser/profiles/profile_manager_observer.h"
#include "components/keyed_service/core/simple_dependency_manager.h"

namespace pelva_palisar {

namespace {

using ManagerCallback =
    base::OnceCallback<void(AdBlockSubscriptionDownloadManager*)>;

// The manager of the loaded profile at `path`, or null.
AdBlockSubscriptionDownloadManager* FindManager(ProfileManager* profiles,
                                                const base::FilePath& path) {
  // Finds only a profile that is already loaded; it does not start loading one.
  Profile* profile = profiles->GetProfileByPath(path);
  return profile ? AdBlockSubscriptionDownloadManagerFactory::GetForKey(
                       profile->GetProfileKey())
                 : nullptr;
}

// Waits for the profile at `path`; owns itself until it runs or the profile
// manager goes.
class DefaultProfileDownloadManagerWaiter : public ProfileManagerObserver {
 public:
  DefaultProfileDownloadManagerWaiter(ProfileManager* profiles,
                       base::FilePath path,
                       ManagerCallback callback)
      : profiles_(profiles),
        path_(std::move(path)),
        callback_(std::move(callback)) {
    profiles_->AddObserver(this);
  }

  // ProfileManagerObserver:
  void OnProfileAdded(Profile* profile) override {
    // Looks up the wanted path and ignores the profile passed in, so when another profile is added
    // the waiter finds nothing and goes on waiting.
    AdBlockSubscriptionDownloadManager* manager = FindManager(profiles_, path_);
    if (!manager) {
      return;
    }
    // The order matters. The callback moves to a local because deleting the waiter destroys
    // callback_, and the waiter leaves the observer list first so that no dangling pointer stays
    // there. The callback runs last, when nothing touches the waiter's members any more.
    ManagerCallback callback = std::move(callback_);
    profiles_->RemoveObserver(this);
    delete this;
    std::move(callback).Run(manager);
  }
  void OnProfileManagerDestroying() override {
    profiles_->RemoveObserver(this);
    delete this;
  }

 private:
  ~DefaultProfileDownloadManagerWaiter() override = default;

  ProfileManager* const profiles_;
  const base::FilePath path_;
  ManagerCallback callback_;
};

// The callback may run before this returns, so a caller must be ready for both an immediate and a
// later answer.
void GetManager(const base::FilePath& path, ManagerCallback callback) {
  ProfileManager* profiles = g_browser_process->profile_manager();
  if (AdBlockSubscriptionDownloadManager* manager =
          FindManager(profiles, path)) {
    std::move(callback).Run(manager);
    return;
  }
  // Not a leak: the waiter registers itself as an observer and deletes itself in one of its two
  // notifications.
  new DefaultProfileDownloadManagerWaiter(profiles, path, std::move(callback));
}

}  // namespace

// static
AdBlockSubscriptionDownloadManagerFactory*
AdBlockSubscriptionDownloadManagerFactory::GetInstance() {
  static base::NoDestructor<AdBlockSubscriptionDownloadManagerFactory> instance;
  return instance.get();
}

// static
AdBlockSubscriptionDownloadManager*
AdBlockSubscriptionDownloadManagerFactory::GetForKey(SimpleFactoryKey* key) {
  return static_cast<AdBlockSubscriptionDownloadManager*>(
      GetInstance()->GetServiceForKey(key, /*create=*/true));
}

AdBlockSubscriptionDownloadManagerFactory::
    AdBlockSubscriptionDownloadManagerFactory()
    : SimpleKeyedServiceFactory("AdBlockSubscriptionDownloadManager",
                                SimpleDependencyManager::GetInstance()) {
  // Makes the manager shut down before the download service it uses, and lets that service be set
  // up first.
  DependsOn(BackgroundDownloadServiceFactory::GetInstance());
}

AdBlockSubscriptionDownloadManagerFactory::
    ~AdBlockSubscriptionDownloadManagerFactory() = default;

std::unique_ptr<KeyedService>
AdBlockSubscriptionDownloadManagerFactory::BuildServiceInstanceFor(
    SimpleFactoryKey* key) const {
  // The manager's file work may block, so it gets a background sequence, which runs its tasks one
  // at a time and in order.
  return std::make_unique<AdBlockSubscriptionDownloadManager>(
      BackgroundDownloadServiceFactory::GetForKey(key),
      base::ThreadPool::CreateSequencedTaskRunner(
          {base::TaskPriority::BEST_EFFORT, base::MayBlock()}));
}

AdBlockSubscriptionDownloadManager::DownloadManagerGetter
CreateDefaultProfileDownloadManagerGetter(
    const base::FilePath& default_profile_path) {
  // The path is copied into the callback, so the getter can be run repeatedly and outlive the
  // argument. The profile manager is looked up at each run, not here.
  return base::BindRepeating(&GetManager, default_profile_path);
}

}  // namespace pelva_palisar
