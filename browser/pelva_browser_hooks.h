// Puts the system's steps into the platform's hooks: preference registration
// and migration at their fixed points, the condition on password filling in
// private windows, the searchbox's images for the system's icons, and the
// system's content-settings types, histogram values and managed lists, the
// Chromium-family browsers in the importer list, the About page's version
// updater, the system's part of browsing-data removals, the keychain names of
// the platform's own encryption password, how the password and cookie
// readers treat undecryptable "ts1" values, and the system's prepopulated
// search engines with its rule for extension-provided default engines, and
// the history recording's question whether a tab browses off the record, and
// the savings predictor among the observers of each page load, and in a
// window's pages the download danger decision's last step and the
// full-screen bubble, the layout provider of the views set-up, and the
// bookmark context menu's controller, and the product's scheme for internal
// pages in security displays and restored navigations, and translation's
// gates on its downloads, and the profile's switches over the address bar's
// suggestions. The
// browser installs them at start-up; tests of the system's browser code do so
// before their first test.
//
//   InstallPelvaBrowserHooks();
//   chrome::RegisterProfilePrefs(registry);  // now with the system's keys
//
// Threading: main thread, before the platform first uses any of the hooks.
// Installing again is a no-op.

#ifndef BROWSER_PELVA_BROWSER_HOOKS_H_
#define BROWSER_PELVA_BROWSER_HOOKS_H_

void InstallPelvaBrowserHooks();

#endif  // BROWSER_PELVA_BROWSER_HOOKS_H_
