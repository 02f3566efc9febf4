// Each original profile's history service, its database in the profile's
// directory.
//
//   history::HistoryService* history =
//       HistoryServiceFactory::GetForProfile(profile);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_HISTORY_HISTORY_SERVICE_FACTORY_H_
#define STANDIN_CHROME_BROWSER_HISTORY_HISTORY_SERVICE_FACTORY_H_

#include <memory>

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"

class Profile;

namespace history {
class HistoryService;
}

namespace prefs {
// True: the profile keeps no browsing history.
inline constexpr char kSavingBrowserHistoryDisabled[] =
    "history.saving_disabled";
}  // namespace prefs

class HistoryServiceFactory : public ProfileKeyedServiceFactory {
 public:
  static HistoryServiceFactory* GetInstance();
  // Built on first use; null for an off-the-record profile.
  static history::HistoryService* GetForProfile(Profile* profile);

 private:
  friend class base::NoDestructor<HistoryServiceFactory>;
  HistoryServiceFactory();
  ~HistoryServiceFactory() override;

  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
  void RegisterProfilePrefs(
      user_prefs::PrefRegistrySyncable* registry) override;
};

#endif  // STANDIN_CHROME_BROWSER_HISTORY_HISTORY_SERVICE_FACTORY_H_
