// Saved entries of internal pages under the product's scheme ("tessal") or
// the upstream's ("pelva") are restored as the platform's "chrome" pages,
// without their page state. The content layer's default driver runs this
// first when it sanitizes an entry.
//
//   sessions::SessionNavigationDriver::SetEmbedderSanitizeStep(
//       &pelva::SanitizeSessionNavigationEntry);
//
// Threading: the UI thread; stateless.

#ifndef COMPONENTS_SESSIONS_PELVA_SESSION_NAVIGATION_DRIVER_H_
#define COMPONENTS_SESSIONS_PELVA_SESSION_NAVIGATION_DRIVER_H_

namespace sessions {
class SessionNavigationEntry;
}

namespace pelva {

// REQUIRES: `entry` is not null.
void SanitizeSessionNavigationEntry(sessions::SessionNavigationEntry* entry);

}  // namespace pelva

#endif  // COMPONENTS_SESSIONS_PELVA_SESSION_NAVIGATION_DRIVER_H_
