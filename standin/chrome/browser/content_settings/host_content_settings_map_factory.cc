/*
 * Creates a profile's content-settings map on first request and ties its life to the profile. The
 * build step makes the map, lets the embedder's hook add to it, then wraps it in a holder that is
 * the actual keyed service. GetForProfile() returns the raw pointer from inside that holder, which
 * keeps ownership.
 */
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"

#include <memory>

#include "chrome/browser/profiles/profile.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"

namespace {

HostContentSettingsMapFactory::ProvidersHook g_providers_hook = nullptr;

// The keyed service that owns a profile's map and shuts it down with the
// profile.
class MapHolder : public KeyedService {
 public:
  explicit MapHolder(std::unique_ptr<HostContentSettingsMap> map)
      : map_(std::move(map)) {}
  void Shutdown() override { map_->ShutdownOnUIThread(); }
  HostContentSettingsMap* map() { return map_.get(); }

 private:
  std::unique_ptr<HostContentSettingsMap> map_;
};

}  // namespace

// static
void HostContentSettingsMapFactory::SetEmbedderProvidersHook(
    ProvidersHook hook) {
  g_providers_hook = hook;
}

// static
HostContentSettingsMapFactory* HostContentSettingsMapFactory::GetInstance() {
  static base::NoDestructor<HostContentSettingsMapFactory> instance;
  return instance.get();
}

// static
HostContentSettingsMap* HostContentSettingsMapFactory::GetForProfile(
    content::BrowserContext* context) {
  auto* holder = static_cast<MapHolder*>(
      GetInstance()->GetServiceForBrowserContext(context, /*create=*/true));
  // The holder is null for a profile the selections below exclude, and callers have to expect a
  // null map.
  return holder ? holder->map() : nullptr;
}

// With kOwnInstance an off-the-record profile gets a map of its own instead of sharing its
// original profile's; kNone builds nothing for the system profile.
HostContentSettingsMapFactory::HostContentSettingsMapFactory()
    : ProfileKeyedServiceFactory(
          "HostContentSettingsMap",
          ProfileSelections::Builder()
              .WithRegular(ProfileSelection::kOwnInstance)
              .WithGuest(ProfileSelection::kOwnInstance)
              .WithSystem(ProfileSelection::kNone)
              .Build()) {}

HostContentSettingsMapFactory::~HostContentSettingsMapFactory() = default;

std::unique_ptr<KeyedService>
HostContentSettingsMapFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  Profile* profile = Profile::FromBrowserContext(context);
  auto map = std::make_unique<HostContentSettingsMap>(
      profile->GetPrefs(), profile->IsOffTheRecord(),
      /*store_last_modified=*/true, /*restore_session=*/false);
  // Runs before the map is handed out, so callers of GetForProfile() meet it with the embedder's
  // providers already added.
  if (g_providers_hook) {
    g_providers_hook(map.get());
  }
  return std::make_unique<MapHolder>(std::move(map));
}
