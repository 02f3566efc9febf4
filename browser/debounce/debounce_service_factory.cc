/*
 * Hands out one DebounceService per original profile through a process-wide factory, which the
 * keyed-service system calls back to build the service at the first request. Null can come from
 * two places, the profile selections and the feature check in the builder, so callers must test
 * the pointer.
 */
#include "browser/debounce/debounce_service_factory.h"

#include "base/feature_list.h"
#include "browser/pelva_browser_process.h"
#include "chrome/browser/profiles/profile.h"
#include "components/debounce/core/browser/debounce_component_installer.h"
#include "components/debounce/core/browser/debounce_service.h"

namespace debounce {

// static
DebounceServiceFactory* DebounceServiceFactory::GetInstance() {
  // NoDestructor keeps the factory alive until the process ends, so the returned pointer never
  // dangles.
  static base::NoDestructor<DebounceServiceFactory> instance;
  return instance.get();
}

// static
DebounceService* DebounceServiceFactory::GetForBrowserContext(
    content::BrowserContext* context) {
  return static_cast<DebounceService*>(
      GetInstance()->GetServiceForBrowserContext(context, /*create=*/true));
}

// A guest session follows the same redirection to its original as a regular profile; the system
// profile gets no service.
DebounceServiceFactory::DebounceServiceFactory()
    : ProfileKeyedServiceFactory(
          "DebounceService",
          ProfileSelections::Builder()
              .WithRegular(ProfileSelection::kRedirectedToOriginal)
              .WithGuest(ProfileSelection::kRedirectedToOriginal)
              .WithSystem(ProfileSelection::kNone)
              .Build()) {}

DebounceServiceFactory::~DebounceServiceFactory() = default;

std::unique_ptr<KeyedService>
DebounceServiceFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  if (!base::FeatureList::IsEnabled(features::kPelvaDebounce)) {
    return nullptr;
  }
  // Without a browser process object the service is still built, with a null installer.
  return std::make_unique<DebounceService>(
      g_pelva_browser_process
          ? g_pelva_browser_process->debounce_component_installer()
          : nullptr,
      Profile::FromBrowserContext(context)->GetPrefs());
}

}  // namespace debounce
