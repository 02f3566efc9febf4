/*
 * Hands out saved tab group models per profile through one shared factory, which builds a model
 * when a profile first asks for it.
 */
#include "chrome/browser/saved_tab_groups/saved_tab_group_model_factory.h"

#include "chrome/browser/profiles/profile.h"
#include "components/saved_tab_groups/saved_tab_group_model.h"

// static
SavedTabGroupModelFactory* SavedTabGroupModelFactory::GetInstance() {
  // Built on the first call and never destroyed, so no destructor order at process exit matters.
  static base::NoDestructor<SavedTabGroupModelFactory> instance;
  return instance.get();
}

// static
tab_groups::SavedTabGroupModel* SavedTabGroupModelFactory::GetForProfile(
    Profile* profile) {
  // The cast relies on BuildServiceInstanceForBrowserContext() making this very type.
  return static_cast<tab_groups::SavedTabGroupModel*>(
      GetInstance()->GetServiceForBrowserContext(profile, /*create=*/true));
}

SavedTabGroupModelFactory::SavedTabGroupModelFactory()
    : ProfileKeyedServiceFactory("SavedTabGroupModel") {}

SavedTabGroupModelFactory::~SavedTabGroupModelFactory() = default;

std::unique_ptr<KeyedService>
SavedTabGroupModelFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  return std::make_unique<tab_groups::SavedTabGroupModel>();
}
