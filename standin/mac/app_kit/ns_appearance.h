// The application's appearance (AppKit's NSApp.appearance): none, so the
// application follows the system, or one named appearance. A plain value
// that tests read; nothing is drawn.
//
//   SetApplicationAppearance(kNSAppearanceNameDarkAqua);
//   SetApplicationAppearance(std::nullopt);  // follow the system again
//
// Threading: the UI thread.

#ifndef STANDIN_MAC_APP_KIT_NS_APPEARANCE_H_
#define STANDIN_MAC_APP_KIT_NS_APPEARANCE_H_

#include <optional>
#include <string>

inline constexpr char kNSAppearanceNameAqua[] = "NSAppearanceNameAqua";
inline constexpr char kNSAppearanceNameDarkAqua[] = "NSAppearanceNameDarkAqua";

void SetApplicationAppearance(std::optional<std::string> appearance_name);
// Nullopt while the application follows the system.
std::optional<std::string> GetApplicationAppearance();

#endif  // STANDIN_MAC_APP_KIT_NS_APPEARANCE_H_
