#include "ui/native_theme/native_theme.h"

namespace ui {
namespace {
NativeTheme* g_native_ui_theme = nullptr;
}  // namespace

NativeTheme::NativeTheme() = default;
NativeTheme::~NativeTheme() = default;

// static
NativeTheme* NativeTheme::GetInstanceForNativeUi() {
  if (!g_native_ui_theme) {
    // Kept for the process, as the platform keeps it.
    g_native_ui_theme = new NativeTheme();
  }
  return g_native_ui_theme;
}

void NativeTheme::NotifyOnNativeThemeUpdated() {
  for (NativeThemeObserver& observer : observers_) {
    observer.OnNativeThemeUpdated(this);
  }
}

}  // namespace ui
