#include "browser/ntp_background_images/view_counter_service_factory.h"

#include "components/ntp_background_images/common/pref_names.h"
#include "components/pref_registry/pref_registry_syncable.h"

namespace ntp_background_images {

// static
ViewCounterServiceFactory* ViewCounterServiceFactory::GetInstance() {
  static base::NoDestructor<ViewCounterServiceFactory> instance;
  return instance.get();
}

ViewCounterServiceFactory::ViewCounterServiceFactory()
    : PelvaPendingServiceFactory("ViewCounterService") {}

ViewCounterServiceFactory::~ViewCounterServiceFactory() = default;

void ViewCounterServiceFactory::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  registry->RegisterBooleanPref(prefs::kNewTabPageShowBackgroundImage, true);
}

}  // namespace ntp_background_images
