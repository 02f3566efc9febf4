/*
 * Stores translation choices in two preference dictionaries keyed by language code, one holding
 * target languages and the other counts, and reads them from the PrefService on each call.
 */
#include "components/translate/core/browser/translate_prefs.h"

#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"
#include "components/prefs/scoped_user_pref_update.h"

namespace translate {

TranslatePrefs::TranslatePrefs(PrefService* prefs) : prefs_(prefs) {}

// static
void TranslatePrefs::RegisterProfilePrefs(PrefRegistrySimple* registry) {
  // Both dictionaries must be registered before a TranslatePrefs reads or writes them.
  registry->RegisterDictionaryPref(kPrefAlwaysTranslateList);
  registry->RegisterDictionaryPref(kPrefTranslateAcceptedCount);
}

void TranslatePrefs::AddLanguagePairToAlwaysTranslateList(
    std::string_view source,
    std::string_view target) {
  // A source has one target: adding "fr" to "de" after "fr" to "en" overwrites "en".
  ScopedDictPrefUpdate(prefs_, kPrefAlwaysTranslateList)
      ->Set(source, std::string(target));
}

bool TranslatePrefs::ShouldAutoTranslate(std::string_view source,
                                         std::string* target) const {
  const std::string* found =
      prefs_->GetDict(kPrefAlwaysTranslateList).FindString(source);
  // An empty stored target counts as none, and `target` is then left untouched.
  if (!found || found->empty()) {
    return false;
  }
  *target = *found;
  return true;
}

int TranslatePrefs::GetTranslationAcceptedCount(
    std::string_view language) const {
  // A language without an entry counts as 0, so its first increment stores 1.
  return prefs_->GetDict(kPrefTranslateAcceptedCount)
      .FindInt(language)
      .value_or(0);
}

void TranslatePrefs::IncrementTranslationAcceptedCount(
    std::string_view language) {
  ScopedDictPrefUpdate(prefs_, kPrefTranslateAcceptedCount)
      ->Set(language, GetTranslationAcceptedCount(language) + 1);
}

}  // namespace translate
