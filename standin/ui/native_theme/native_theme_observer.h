// Told when the native UI's theme changed (the system's appearance turned
// light or dark).
//
//   base::ScopedObservation<ui::NativeTheme, ui::NativeThemeObserver>
//       observation_{this};
//   observation_.Observe(ui::NativeTheme::GetInstanceForNativeUi());
//
// Threading: the UI thread.

#ifndef STANDIN_UI_NATIVE_THEME_NATIVE_THEME_OBSERVER_H_
#define STANDIN_UI_NATIVE_THEME_NATIVE_THEME_OBSERVER_H_

#include "base/observer_list_types.h"

namespace ui {

class NativeTheme;

class NativeThemeObserver : public base::CheckedObserver {
 public:
  virtual void OnNativeThemeUpdated(NativeTheme* observed_theme) = 0;

 protected:
  ~NativeThemeObserver() override = default;
};

}  // namespace ui

#endif  // STANDIN_UI_NATIVE_THEME_NATIVE_THEME_OBSERVER_H_
