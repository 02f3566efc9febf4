// The browser's side of translating one page: here, the language a page
// in a given source language is translated into on load, without asking.
//
//   std::string target =
//       TranslateManager::GetAutoTargetLanguage("fr", &translate_prefs);
//
// The embedder may set a gate of automatic translation, once at start-up.
//
// Threading: the UI thread.

#ifndef COMPONENTS_TRANSLATE_CORE_BROWSER_TRANSLATE_MANAGER_H_
#define COMPONENTS_TRANSLATE_CORE_BROWSER_TRANSLATE_MANAGER_H_

#include <string>

namespace translate {

class TranslatePrefs;

class TranslateManager {
 public:
  TranslateManager() = delete;

  // Whether pages may be translated automatically at all.
  using AutoTranslateGate = bool (*)();
  static void SetEmbedderAutoTranslateGate(AutoTranslateGate gate);

  // The target stored for always translating `source`, as a supported
  // language code; empty when there is none.
  static std::string GetAutoTargetLanguage(const std::string& source,
                                           TranslatePrefs* prefs);
};

}  // namespace translate

#endif  // COMPONENTS_TRANSLATE_CORE_BROWSER_TRANSLATE_MANAGER_H_
