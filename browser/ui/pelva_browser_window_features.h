// Puts the system's feature objects into every window's construction, in
// this order: its command controller (its states set once, at once), its
// content-setting bubble delegate and its location-bar model delegate.
// Part of InstallPelvaBrowserHooks().
//
//   InstallPelvaBrowserWindowFeatures();
//   Browser* browser = Browser::Create(params);
//   browser->command_controller();  // a PelvaBrowserCommandController
//
// Threading: main thread, before the first window. Installing again is a
// no-op.

#ifndef BROWSER_UI_PELVA_BROWSER_WINDOW_FEATURES_H_
#define BROWSER_UI_PELVA_BROWSER_WINDOW_FEATURES_H_

void InstallPelvaBrowserWindowFeatures();

#endif  // BROWSER_UI_PELVA_BROWSER_WINDOW_FEATURES_H_
