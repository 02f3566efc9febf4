/*
 * Adapts the platform's avatar button to the kind of profile its window has. Text, border and
 * highlight are decided separately, each by asking profile() again, and regular profiles mostly
 * fall through to the base class. The highlight's shape lives in a separate generator, replaced at
 * every theme change, which reaches back to the button through a weak pointer.
 */
#include "browser/ui/views/profiles/pelva_avatar_toolbar_button.h"

#include <memory>
#include <string>

#include "base/check.h"
#include "base/strings/utf_string_conversions.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/browser/ui/layout_constants.h"
#include "third_party/skia/include/core/SkRect.h"
#include "ui/color/color_provider.h"
#include "ui/gfx/color_utils.h"
#include "ui/views/border.h"
#include "ui/views/layout/layout_provider.h"
#include "ui/views/view_class_properties.h"

namespace {

// The system's rounding for the highest emphasis: 8.
int HighestEmphasisRadius() {
  return views::LayoutProvider::Get()->GetCornerRadiusMetric(
      views::Emphasis::kMaximum, gfx::Size());
}

}  // namespace

PelvaAvatarToolbarButton::PelvaAvatarToolbarButton(Browser* browser)
    : AvatarToolbarButton(browser) {
  SetLayoutInsets(kLayoutInsets);
}

// The generator is stored as a property of the underlying view, so it is still there while this
// destructor runs.
PelvaAvatarToolbarButton::~PelvaAvatarToolbarButton() {
  // The highlight's generator can no longer reach the button.
  weak_ptr_factory_.InvalidateWeakPtrs();
}

// Null for a button built without a browser; callers test for that.
Profile* PelvaAvatarToolbarButton::profile() const {
  return browser() ? browser()->profile() : nullptr;
}

// static
int PelvaAvatarToolbarButton::CountPrivateWindows(Profile* profile) {
  int count = 0;
  for (Browser* browser : *BrowserList::GetInstance()) {
    Profile* other = browser->profile();
    // Matching through the original profile gives the same count whether `profile` is the regular
    // profile or its private one.
    if (other->IsSameOrParent(profile) && other->IsOffTheRecord() &&
        browser->type() != Browser::TYPE_DEVTOOLS) {
      ++count;
    }
  }
  return count;
}

int PelvaAvatarToolbarButton::GetIconSize() const {
  return kIconSize;
}

void PelvaAvatarToolbarButton::SetHighlight(const std::u16string& text,
                                            std::optional<SkColor> color) {
  std::u16string shown = text;
  Profile* profile = this->profile();
  // An incognito window drops the caller's text: one window shows nothing, three show "3". The
  // windows are counted at each call, and `color` is passed on unchanged in every case.
  if (profile && profile->IsIncognitoProfile()) {
    const int count = CountPrivateWindows(profile);
    shown = count >= kMinimumWindowsCounted
                ? base::UTF8ToUTF16(std::to_string(count))
                : std::u16string();
  } else if (profile && profile->IsGuestSession()) {
    shown.clear();
  }
  AvatarToolbarButton::SetHighlight(shown, color);
}

void PelvaAvatarToolbarButton::UpdateColorsAndInsets() {
  Profile* profile = this->profile();
  if (profile && profile->IsOffTheRecord()) {
    SetEnabledTextColors(kPrivateTextColor);
    SetTextColor(views::Button::STATE_DISABLED, kPrivateTextColor);
    const ui::ColorProvider* provider = GetColorProvider();
    // Without a colour provider, red stands in for the toolbar colour, so the blend still has a
    // background.
    const SkColor toolbar =
        provider ? provider->GetColor(kColorToolbar) : SK_ColorRED;
    // The translucent violet as painted over the toolbar: opaque.
    const SkColor border_color = color_utils::AlphaBlend(
        SkColorSetA(kPrivateBorderColor, SK_AlphaOPAQUE), toolbar,
        SkColorGetA(kPrivateBorderColor));
    auto border = views::CreateRoundedRectBorder(
        kPrivateBorderThickness, HighestEmphasisRadius(), border_color);
    // The line counts towards the insets: 3, 8, 3, 8 less a line of 1 leaves a padding of 2, 7, 2,
    // 7. This must be read before `border` is moved away.
    const gfx::Insets padding = kPrivateInsets - border->GetInsets();
    SetBorder(views::CreatePaddedBorder(std::move(border), padding));
    SetImageLabelSpacing(kPrivateImageLabelSpacing);
    return;
  }
  // Returns without calling the base class, so just the border is set here and no text colours.
  if (profile && profile->IsGuestSession()) {
    SetBorder(views::CreateEmptyBorder(::GetLayoutInsets(TOOLBAR_BUTTON)));
    return;
  }
  AvatarToolbarButton::UpdateColorsAndInsets();
}

void PelvaAvatarToolbarButton::OnThemeChanged() {
  AvatarToolbarButton::OnThemeChanged();
  Profile* profile = this->profile();
  // A missing profile isn't regular and gets the smaller radius.
  const bool regular =
      profile && !profile->IsOffTheRecord() && !profile->IsGuestSession();
  SetProperty(views::kHighlightPathGeneratorKey,
              std::make_unique<AvatarHighlightPathGenerator>(
                  weak_ptr_factory_.GetWeakPtr(),
                  regular ? kRegularHighlightRadius : HighestEmphasisRadius()));
}

AvatarHighlightPathGenerator::AvatarHighlightPathGenerator(
    base::WeakPtr<views::View> avatar,
    int radius)
    : avatar_(std::move(avatar)), radius_(radius) {}

AvatarHighlightPathGenerator::~AvatarHighlightPathGenerator() = default;

SkPath AvatarHighlightPathGenerator::GetHighlightPath(const views::View* view) {
  // The button owns us: a dead button here is a broken ownership.
  CHECK(avatar_) << "the avatar button is gone";
  // The shape comes from `avatar_`, not from `view`. A 60 by 28 button with insets of 2 gives a
  // rectangle of 56 by 24 at (2, 2). Skia scales radii down to fit, so 36 ends up as 12 there,
  // half the height, and the ends are fully round.
  gfx::Rect rect = avatar_->GetLocalBounds();
  rect.Inset(GetToolbarInkDropInsets(avatar_.get()));
  SkPath path;
  path.addRoundRect(
      SkRect::MakeXYWH(rect.x(), rect.y(), rect.width(), rect.height()),
      radius_, radius_);
  return path;
}
