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

#include <functional>
#include <optional>
#include <string>

inline constexpr char kNSAppearanceNameAqua[] = "NSAppearanceNameAqua";
inline constexpr char kNSAppearanceNameDarkAqua[] = "NSAppearanceNameDarkAqua";
inline constexpr char kNSAppearanceNameAccessibilityHighContrastAqua[] =
    "NSAppearanceNameAccessibilityHighContrastAqua";
inline constexpr char kNSAppearanceNameAccessibilityHighContrastDarkAqua[] =
    "NSAppearanceNameAccessibilityHighContrastDarkAqua";

void SetApplicationAppearance(std::optional<std::string> appearance_name);
// Nullopt while the application follows the system.
std::optional<std::string> GetApplicationAppearance();

// The appearance that drawing uses (NSAppearance.currentAppearance), by
// name; nullopt until set. Each change is recorded (mac/os_version.h).
class NSAppearance {
 public:
  explicit NSAppearance(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  static std::optional<std::string> currentAppearance();
  static void setCurrentAppearance(std::optional<std::string> name);

  // macOS 11.0: runs `block` with this appearance current, then restores
  // the one before.
  void performAsCurrentDrawingAppearance(const std::function<void()>& block);

 private:
  std::string name_;
};

#endif  // STANDIN_MAC_APP_KIT_NS_APPEARANCE_H_
