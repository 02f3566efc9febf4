// The profile button of the system's toolbars. Regular windows: the
// platform's button with a 16 px icon and a round highlight. Private
// windows: lavender text in a thin rounded violet border, and the number
// of the profile's private windows once there are two or more. Guest
// windows: no text.
//
//   auto button = std::make_unique<PelvaAvatarToolbarButton>(browser);
//
// `browser` outlives the button. Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_PROFILES_PELVA_AVATAR_TOOLBAR_BUTTON_H_
#define BROWSER_UI_VIEWS_PROFILES_PELVA_AVATAR_TOOLBAR_BUTTON_H_

#include <optional>
#include <string>

#include "base/memory/weak_ptr.h"
#include "browser/ui/views/toolbar/pelva_toolbar_button.h"
#include "third_party/skia/include/core/SkColor.h"
#include "ui/gfx/geometry/insets.h"
#include "ui/views/controls/highlight_path_generator.h"

class Profile;

class PelvaAvatarToolbarButton : public AvatarToolbarButton {
  VIEWS_METADATA_DECLARED_IN(
      "PelvaAvatarToolbarButton",
      "pelva/browser/ui/views/profiles/pelva_avatar_toolbar_button",
      AvatarToolbarButton)

 public:
  static constexpr int kIconSize = 16;
  static constexpr gfx::Insets kLayoutInsets{2};
  // A regular profile's highlight.
  static constexpr int kRegularHighlightRadius = 36;
  // Private windows'.
  static constexpr SkColor kPrivateTextColor =
      SkColorSetARGB(0xFF, 0xCC, 0xBE, 0xFE);
  static constexpr SkColor kPrivateBorderColor =
      SkColorSetARGB(0x66, 0x7B, 0x63, 0xBF);
  static constexpr int kPrivateBorderThickness = 1;
  static constexpr gfx::Insets kPrivateInsets = gfx::Insets::TLBR(3, 8, 3, 8);
  static constexpr int kPrivateImageLabelSpacing = 8;
  // From this many private windows on, each shows the count.
  static constexpr int kMinimumWindowsCounted = 2;

  explicit PelvaAvatarToolbarButton(Browser* browser);
  PelvaAvatarToolbarButton(const PelvaAvatarToolbarButton&) = delete;
  PelvaAvatarToolbarButton& operator=(const PelvaAvatarToolbarButton&) =
      delete;
  ~PelvaAvatarToolbarButton() override;

  // The private windows open for `profile`'s original profile, without
  // developer tools windows.
  static int CountPrivateWindows(Profile* profile);

  // AvatarToolbarButton:
  int GetIconSize() const override;
  void SetHighlight(const std::u16string& text,
                    std::optional<SkColor> color) override;
  void UpdateColorsAndInsets() override;

 protected:
  // AvatarToolbarButton: installs the highlight's shape for the profile.
  void OnThemeChanged() override;

 private:
  Profile* profile() const;

  base::WeakPtrFactory<PelvaAvatarToolbarButton> weak_ptr_factory_{this};
};

// The avatar button's highlight: its bounds less the toolbar's ink-drop
// insets, rounded by a fixed radius. The button owns it.
class AvatarHighlightPathGenerator : public views::HighlightPathGenerator {
 public:
  AvatarHighlightPathGenerator(base::WeakPtr<views::View> avatar, int radius);
  ~AvatarHighlightPathGenerator() override;

  int radius() const { return radius_; }

  // views::HighlightPathGenerator: REQUIRES: the button is alive (checked).
  SkPath GetHighlightPath(const views::View* view) override;

 private:
  const base::WeakPtr<views::View> avatar_;
  const int radius_;
};

#endif  // BROWSER_UI_VIEWS_PROFILES_PELVA_AVATAR_TOOLBAR_BUTTON_H_
