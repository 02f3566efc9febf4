// The profile preferences that an off-the-record profile reads from and
// writes to its original profile, so they are shared and stored: the
// platform's own keys, then those the embedder appends through its hook.
//
// Threading: any; the list is built once.

#ifndef STANDIN_CHROME_BROWSER_PREFS_PREF_SERVICE_INCOGNITO_ALLOWLIST_H_
#define STANDIN_CHROME_BROWSER_PREFS_PREF_SERVICE_INCOGNITO_ALLOWLIST_H_

#include <string>
#include <vector>

namespace prefs {

// Adds the embedder's keys after the platform's. Install before the first
// off-the-record profile; null removes.
using IncognitoPersistentPrefsHook = void (*)(std::vector<std::string>* keys);
void SetIncognitoPersistentPrefsHook(IncognitoPersistentPrefsHook hook);

const std::vector<std::string>& GetIncognitoPersistentPrefsAllowlist();

}  // namespace prefs

#endif  // STANDIN_CHROME_BROWSER_PREFS_PREF_SERVICE_INCOGNITO_ALLOWLIST_H_
