/*
 * Decides whether the always-translate shortcut is offered, from the embedder's gate, the
 * incognito flag and the accepted count that the prefs hold for the source language. The gate is
 * one global for the process, so setting it also changes the answer of delegates that already
 * exist.
 */
#include "components/translate/core/browser/translate_ui_delegate.h"

#include <utility>

#include "components/translate/core/browser/translate_prefs.h"

namespace translate {
namespace {

TranslateUIDelegate::ShortcutGate g_shortcut_gate = nullptr;

}  // namespace

// static
void TranslateUIDelegate::SetEmbedderAlwaysTranslateShortcutGate(
    ShortcutGate gate) {
  g_shortcut_gate = gate;
}

TranslateUIDelegate::TranslateUIDelegate(TranslatePrefs* prefs,
                                         std::string source_language,
                                         std::string target_language,
                                         bool is_incognito)
    : prefs_(prefs),
      source_language_(std::move(source_language)),
      target_language_(std::move(target_language)),
      is_incognito_(is_incognito) {}

TranslateUIDelegate::~TranslateUIDelegate() = default;

bool TranslateUIDelegate::ShouldShowAlwaysTranslateShortcut() const {
  // Without a gate the other conditions decide alone; a gate can only withhold the shortcut, not
  // force it.
  if (g_shortcut_gate && !g_shortcut_gate()) {
    return false;
  }
  // Incognito is tested first, so the prefs are not read there. With the minimum of 3, a count of
  // 2 hides the shortcut and 3 shows it.
  return !is_incognito_ &&
         prefs_->GetTranslationAcceptedCount(source_language_) >=
             kAlwaysTranslateShortcutMinimumAccepts;
}

}  // namespace translate
