// The platform's theme of the native UI: whether it draws with dark
// colours. Here the scheme is a value that tests set; it starts light.
//
//   ui::NativeTheme::GetInstanceForNativeUi()->GetPreferredColorScheme();
//
// Setting the scheme tells no one; NotifyOnNativeThemeUpdated() tells the
// observers, as the platform does once the system's appearance settled.
//
// Threading: the UI thread.

#ifndef STANDIN_UI_NATIVE_THEME_NATIVE_THEME_H_
#define STANDIN_UI_NATIVE_THEME_NATIVE_THEME_H_

#include "base/observer_list.h"
#include "ui/native_theme/native_theme_observer.h"

namespace ui {

class NativeTheme {
 public:
  enum class PreferredColorScheme { kDark, kLight };

  // Made on first use and kept for the process.
  static NativeTheme* GetInstanceForNativeUi();

  NativeTheme(const NativeTheme&) = delete;
  NativeTheme& operator=(const NativeTheme&) = delete;

  PreferredColorScheme GetPreferredColorScheme() const {
    return preferred_color_scheme_;
  }
  void set_preferred_color_scheme(PreferredColorScheme scheme) {
    preferred_color_scheme_ = scheme;
  }

  // An observer removes itself before it goes.
  void AddObserver(NativeThemeObserver* observer) {
    observers_.AddObserver(observer);
  }
  void RemoveObserver(NativeThemeObserver* observer) {
    observers_.RemoveObserver(observer);
  }
  bool HasObserver(const NativeThemeObserver* observer) const {
    return observers_.HasObserver(observer);
  }
  // Tells every observer that the theme changed.
  void NotifyOnNativeThemeUpdated();

 private:
  NativeTheme();
  ~NativeTheme();

  PreferredColorScheme preferred_color_scheme_ = PreferredColorScheme::kLight;
  base::ObserverList<NativeThemeObserver> observers_;
};

}  // namespace ui

#endif  // STANDIN_UI_NATIVE_THEME_NATIVE_THEME_H_
