/*
 * Turns a stored always-translate choice into a language code that the current list supports, or
 * an empty string when the gate, the preferences or the list says no.
 */
#include "components/translate/core/browser/translate_manager.h"

#include "components/translate/core/browser/translate_download_manager.h"
#include "components/translate/core/browser/translate_language_list.h"
#include "components/translate/core/browser/translate_prefs.h"

namespace translate {
namespace {

TranslateManager::AutoTranslateGate g_auto_translate_gate = nullptr;

}  // namespace

// static
void TranslateManager::SetEmbedderAutoTranslateGate(AutoTranslateGate gate) {
  g_auto_translate_gate = gate;
}

// static
std::string TranslateManager::GetAutoTargetLanguage(const std::string& source,
                                                    TranslatePrefs* prefs) {
  // Without a gate, automatic translation is allowed.
  if (g_auto_translate_gate && !g_auto_translate_gate()) {
    return std::string();
  }
  std::string target;
  if (!prefs->ShouldAutoTranslate(source, &target)) {
    return std::string();
  }
  const TranslateLanguageList& list =
      TranslateDownloadManager::GetInstance()->language_list();
  // "pt-BR" is offered as "pt"; "zh-CN" is a language of its own.
  if (!list.IsSupportedLanguage(target)) {
    // Without a dash, find gives npos and substr keeps the whole code, so an unsupported "xx"
    // stays "xx" and fails the last check.
    target = target.substr(0, target.find('-'));
  }
  return list.IsSupportedLanguage(target) ? target : std::string();
}

}  // namespace translate
