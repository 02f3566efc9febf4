// What the translate bubble asks about one page's translation: here,
// whether it offers the always-translate shortcut for the page's language.
//
//   TranslateUIDelegate delegate(&translate_prefs, "fr", "en", false);
//   if (delegate.ShouldShowAlwaysTranslateShortcut()) ...
//
// The embedder may set a gate of the shortcut, once at start-up.
//
// Threading: the UI thread. `prefs` outlives the delegate.

#ifndef COMPONENTS_TRANSLATE_CORE_BROWSER_TRANSLATE_UI_DELEGATE_H_
#define COMPONENTS_TRANSLATE_CORE_BROWSER_TRANSLATE_UI_DELEGATE_H_

#include <string>

namespace translate {

class TranslatePrefs;

class TranslateUIDelegate {
 public:
  // Accepted translations from a language after which the shortcut shows.
  static constexpr int kAlwaysTranslateShortcutMinimumAccepts = 3;

  using ShortcutGate = bool (*)();
  static void SetEmbedderAlwaysTranslateShortcutGate(ShortcutGate gate);

  TranslateUIDelegate(TranslatePrefs* prefs,
                      std::string source_language,
                      std::string target_language,
                      bool is_incognito);
  TranslateUIDelegate(const TranslateUIDelegate&) = delete;
  TranslateUIDelegate& operator=(const TranslateUIDelegate&) = delete;
  ~TranslateUIDelegate();

  const std::string& source_language() const { return source_language_; }

  bool ShouldShowAlwaysTranslateShortcut() const;

 private:
  TranslatePrefs* const prefs_;
  const std::string source_language_;
  const std::string target_language_;
  const bool is_incognito_;
};

}  // namespace translate

#endif  // COMPONENTS_TRANSLATE_CORE_BROWSER_TRANSLATE_UI_DELEGATE_H_
