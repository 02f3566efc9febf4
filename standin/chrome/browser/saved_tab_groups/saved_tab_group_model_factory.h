// Each profile's saved tab groups; off-the-record profiles have none.
//
//   tab_groups::SavedTabGroupModel* model =
//       SavedTabGroupModelFactory::GetForProfile(profile);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_SAVED_TAB_GROUPS_SAVED_TAB_GROUP_MODEL_FACTORY_H_
#define STANDIN_CHROME_BROWSER_SAVED_TAB_GROUPS_SAVED_TAB_GROUP_MODEL_FACTORY_H_

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"

class Profile;

namespace tab_groups {
class SavedTabGroupModel;
}

class SavedTabGroupModelFactory : public ProfileKeyedServiceFactory {
 public:
  static SavedTabGroupModelFactory* GetInstance();
  // Made on first use; null for an off-the-record profile.
  static tab_groups::SavedTabGroupModel* GetForProfile(Profile* profile);

 private:
  friend class base::NoDestructor<SavedTabGroupModelFactory>;
  SavedTabGroupModelFactory();
  ~SavedTabGroupModelFactory() override;

  // BrowserContextKeyedServiceFactory:
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
};

#endif  // STANDIN_CHROME_BROWSER_SAVED_TAB_GROUPS_SAVED_TAB_GROUP_MODEL_FACTORY_H_
