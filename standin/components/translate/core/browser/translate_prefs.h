// A profile's translation choices: which source languages are always
// translated, and into what, and how often the user accepted a translation
// from each language.
//
//   translate::TranslatePrefs prefs(profile->GetPrefs());
//   prefs.AddLanguagePairToAlwaysTranslateList("fr", "en");
//
// Threading: the UI thread. `prefs` outlives this object.

#ifndef COMPONENTS_TRANSLATE_CORE_BROWSER_TRANSLATE_PREFS_H_
#define COMPONENTS_TRANSLATE_CORE_BROWSER_TRANSLATE_PREFS_H_

#include <string>
#include <string_view>

class PrefRegistrySimple;
class PrefService;

namespace translate {

inline constexpr char kPrefAlwaysTranslateList[] = "translate_allowlists";
inline constexpr char kPrefTranslateAcceptedCount[] =
    "translate_accepted_count";

class TranslatePrefs {
 public:
  explicit TranslatePrefs(PrefService* prefs);
  TranslatePrefs(const TranslatePrefs&) = delete;
  TranslatePrefs& operator=(const TranslatePrefs&) = delete;

  static void RegisterProfilePrefs(PrefRegistrySimple* registry);

  void AddLanguagePairToAlwaysTranslateList(std::string_view source,
                                            std::string_view target);
  // Whether `source` is always translated; its target in `target`.
  bool ShouldAutoTranslate(std::string_view source, std::string* target) const;

  int GetTranslationAcceptedCount(std::string_view language) const;
  void IncrementTranslationAcceptedCount(std::string_view language);

 private:
  PrefService* const prefs_;
};

}  // namespace translate

#endif  // COMPONENTS_TRANSLATE_CORE_BROWSER_TRANSLATE_PREFS_H_
