/*
 * Builds cookie settings on top of a profile's content-settings map and hands out counted
 * references to them. The settings are not a keyed service themselves, so a holder stands in as
 * the service, and GetForProfile() unwraps it. The embedder's builder, when set, replaces the
 * default construction and gets the same three inputs.
 */
#include "chrome/browser/content_settings/cookie_settings_factory.h"

#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "components/content_settings/core/browser/cookie_settings.h"
#include "components/keyed_service/content/browser_context_dependency_manager.h"

namespace {

// Read each time a service is built, so a later change leaves settings that already exist as they
// are.
CookieSettingsFactory::EmbedderBuilder g_embedder_builder = nullptr;

// The profile's reference; users keep theirs past the profile's shutdown.
class CookieSettingsHolder : public KeyedService {
 public:
  explicit CookieSettingsHolder(
      scoped_refptr<content_settings::CookieSettings> settings)
      : settings_(std::move(settings)) {}
  const scoped_refptr<content_settings::CookieSettings>& settings() const {
    return settings_;
  }

  // KeyedService:
  void Shutdown() override { settings_->ShutdownOnUIThread(); }

 private:
  scoped_refptr<content_settings::CookieSettings> settings_;
};

}  // namespace

// static
CookieSettingsFactory* CookieSettingsFactory::GetInstance() {
  static base::NoDestructor<CookieSettingsFactory> instance;
  return instance.get();
}

// static
void CookieSettingsFactory::SetEmbedderBuilder(EmbedderBuilder builder) {
  g_embedder_builder = builder;
}

// static
scoped_refptr<content_settings::CookieSettings>
CookieSettingsFactory::GetForProfile(content::BrowserContext* context) {
  // The cast holds because BuildServiceInstanceForBrowserContext() returns nothing but a
  // CookieSettingsHolder or null.
  auto* holder = static_cast<CookieSettingsHolder*>(
      GetInstance()->GetServiceForBrowserContext(context, /*create=*/true));
  return holder ? holder->settings() : nullptr;
}

CookieSettingsFactory::CookieSettingsFactory()
    : ProfileKeyedServiceFactory(
          "CookieSettings",
          ProfileSelections::BuildForRegularAndIncognito()) {
  // Makes the dependency manager shut this service down before the map it was built over.
  DependsOn(HostContentSettingsMapFactory::GetInstance());
}

CookieSettingsFactory::~CookieSettingsFactory() = default;

std::unique_ptr<KeyedService>
CookieSettingsFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  HostContentSettingsMap* map =
      HostContentSettingsMapFactory::GetForProfile(context);
  // Without a map there is nothing to read settings from; the null service becomes a null
  // reference in GetForProfile().
  if (!map) {
    return nullptr;
  }
  Profile* profile = Profile::FromBrowserContext(context);
  if (g_embedder_builder) {
    return std::make_unique<CookieSettingsHolder>(g_embedder_builder(
        map, profile->GetPrefs(), profile->IsOffTheRecord()));
  }
  return std::make_unique<CookieSettingsHolder>(
      base::MakeRefCounted<content_settings::CookieSettings>(
          map, profile->GetPrefs(), profile->IsOffTheRecord()));
}
