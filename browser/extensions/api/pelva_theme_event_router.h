// Tells the profile's extensions when the browser's theme type changed with
// the system's appearance: "pelvaTheme.onPelvaThemeTypeChanged" with "Dark"
// or "Light".
//
//   PelvaThemeEventRouter router(profile);  // observes the native theme
//
// Not copyable. Threading: the UI thread.

#ifndef BROWSER_EXTENSIONS_API_PELVA_THEME_EVENT_ROUTER_H_
#define BROWSER_EXTENSIONS_API_PELVA_THEME_EVENT_ROUTER_H_

#include "base/scoped_observation.h"
#include "ui/native_theme/native_theme.h"
#include "ui/native_theme/native_theme_observer.h"

class Profile;

namespace extensions {

inline constexpr char kOnPelvaThemeTypeChanged[] =
    "pelvaTheme.onPelvaThemeTypeChanged";

class PelvaThemeEventRouter : public ui::NativeThemeObserver {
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

}  // namespace extensions

#endif  // BROWSER_EXTENSIONS_API_PELVA_THEME_EVENT_ROUTER_H_
