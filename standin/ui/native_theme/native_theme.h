// The platform's theme of the native UI: whether it draws with dark
// colours. Here the scheme is a value that tests set; it starts light.
//
//   ui::NativeTheme::GetInstanceForNativeUi()->GetPreferredColorScheme();
//
// Threading: the UI thread.

#ifndef STANDIN_UI_NATIVE_THEME_NATIVE_THEME_H_
#define STANDIN_UI_NATIVE_THEME_NATIVE_THEME_H_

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

 private:
  NativeTheme();
  ~NativeTheme();

  PreferredColorScheme preferred_color_scheme_ = PreferredColorScheme::kLight;
};

}  // namespace ui

#endif  // STANDIN_UI_NATIVE_THEME_NATIVE_THEME_H_
