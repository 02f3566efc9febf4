/*
 * Gives each regular or guest profile its own removal delegate through the keyed-service system. A
 * lookup goes to the single factory, which builds the delegate on first request, with the
 * embedder's builder if one is set. The builder is process-wide and read only at that moment, so
 * setting it later does not change delegates already built.
 */
#include "chrome/browser/browsing_data/chrome_browsing_data_remover_delegate_factory.h"

#include "chrome/browser/browsing_data/chrome_browsing_data_remover_delegate.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"

namespace {

ChromeBrowsingDataRemoverDelegateFactory::DelegateBuilder g_builder = nullptr;

}  // namespace

// static
void ChromeBrowsingDataRemoverDelegateFactory::SetEmbedderDelegateBuilder(
    DelegateBuilder builder) {
  g_builder = builder;
}

// static
ChromeBrowsingDataRemoverDelegateFactory*
ChromeBrowsingDataRemoverDelegateFactory::GetInstance() {
  static base::NoDestructor<ChromeBrowsingDataRemoverDelegateFactory> instance;
  return instance.get();
}

// static
ChromeBrowsingDataRemoverDelegate*
ChromeBrowsingDataRemoverDelegateFactory::GetForProfile(
    content::BrowserContext* context) {
  // The downcast holds because both paths of BuildServiceInstanceForBrowserContext() yield this
  // class or a subclass. A system profile has no delegate, so the result is null there.
  return static_cast<ChromeBrowsingDataRemoverDelegate*>(
      GetInstance()->GetServiceForBrowserContext(context, /*create=*/true));
}

ChromeBrowsingDataRemoverDelegateFactory::
    ChromeBrowsingDataRemoverDelegateFactory()
    : ProfileKeyedServiceFactory(
          "BrowsingDataRemover",
          ProfileSelections::Builder()
              .WithRegular(ProfileSelection::kOwnInstance)
              .WithGuest(ProfileSelection::kOwnInstance)
              .WithSystem(ProfileSelection::kNone)
              .Build()) {
  // The delegate looks up the settings map during a removal; the dependency has the map's service
  // shut down after the delegate.
  DependsOn(HostContentSettingsMapFactory::GetInstance());
}

ChromeBrowsingDataRemoverDelegateFactory::
    ~ChromeBrowsingDataRemoverDelegateFactory() = default;

std::unique_ptr<KeyedService>
ChromeBrowsingDataRemoverDelegateFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  if (g_builder) {
    return g_builder(context);
  }
  return std::make_unique<ChromeBrowsingDataRemoverDelegate>(context);
}
