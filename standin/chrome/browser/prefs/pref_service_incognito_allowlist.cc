#include "chrome/browser/prefs/pref_service_incognito_allowlist.h"

#include "base/no_destructor.h"

namespace prefs {

namespace {

IncognitoPersistentPrefsHook g_hook = nullptr;

// The platform's keys: choices about the browser's look that a private
// window shares with its profile.
constexpr const char* kPlatformPersistentPrefs[] = {
    "bookmark_bar.show_on_all_tabs",
    "browser.show_home_button",
};

}  // namespace

void SetIncognitoPersistentPrefsHook(IncognitoPersistentPrefsHook hook) {
  g_hook = hook;
}

const std::vector<std::string>& GetIncognitoPersistentPrefsAllowlist() {
  static const base::NoDestructor<std::vector<std::string>> keys([] {
    std::vector<std::string> list(std::begin(kPlatformPersistentPrefs),
                                  std::end(kPlatformPersistentPrefs));
    if (g_hook) {
      g_hook(&list);
    }
    return list;
  }());
  return *keys;
}

}  // namespace prefs
