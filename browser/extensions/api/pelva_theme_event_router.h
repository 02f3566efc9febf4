// Tells the profile's extensions when the browser's theme type changed with
// the system's appearance: "pelvaTheme.onPelvaThemeTypeChanged" with "Dark"
// or "Light". Each regular profile has one, made with it by
// PelvaThemeEventRouterFactory once that factory exists (and local state
// does).
//
//   PelvaThemeEventRouter router(profile);  // observes the native theme
//   PelvaThemeEventRouterFactory::GetForBrowserContext(profile);
//
// Not copyable. Threading: the UI thread.

#ifndef BROWSER_EXTENSIONS_API_PELVA_THEME_EVENT_ROUTER_H_
#define BROWSER_EXTENSIONS_API_PELVA_THEME_EVENT_ROUTER_H_

#include <memory>

#include "base/no_destructor.h"
#include "base/scoped_observation.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"
#include "components/keyed_service/core/keyed_service.h"
#include "ui/native_theme/native_theme.h"
#include "ui/native_theme/native_theme_observer.h"

class Profile;

namespace extensions {

inline constexpr char kOnPelvaThemeTypeChanged[] =
    "pelvaTheme.onPelvaThemeTypeChanged";

class PelvaThemeEventRouter : public KeyedService,
                              public ui::NativeThemeObserver {
 public:
  // `profile` outlives the router.
  explicit PelvaThemeEventRouter(Profile* profile);
  PelvaThemeEventRouter(const PelvaThemeEventRouter&) = delete;
  PelvaThemeEventRouter& operator=(const PelvaThemeEventRouter&) = delete;
  ~PelvaThemeEventRouter() override;

  // ui::NativeThemeObserver:
  void OnNativeThemeUpdated(ui::NativeTheme* observed_theme) override;

 private:
  Profile* const profile_;
  base::ScopedObservation<ui::NativeTheme, ui::NativeThemeObserver>
      observation_{this};
};

class PelvaThemeEventRouterFactory : public ProfileKeyedServiceFactory {
 public:
  static PelvaThemeEventRouterFactory* GetInstance();
  // Null for a profile served by none, or without local state.
  static PelvaThemeEventRouter* GetForBrowserContext(
      content::BrowserContext* context);

 private:
  friend class base::NoDestructor<PelvaThemeEventRouterFactory>;
  PelvaThemeEventRouterFactory();
  ~PelvaThemeEventRouterFactory() override;

  // ProfileKeyedServiceFactory:
  bool ServiceIsCreatedWithContext() const override;
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
};

}  // namespace extensions

#endif  // BROWSER_EXTENSIONS_API_PELVA_THEME_EVENT_ROUTER_H_
