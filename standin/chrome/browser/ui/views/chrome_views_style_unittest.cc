/*
 * Checks the rules behind the colours and measures that the browser's views use: how colour mixers
 * stack, how colour ids are numbered, how corner radii are chosen and which layout provider is
 * current. The current provider is shared by the whole process: making one replaces it. The layout
 * tests therefore keep theirs as locals, which are gone before the next test starts.
 */
#include <memory>

#include <gtest/gtest.h>

#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/browser/ui/color/chrome_color_mixer.h"
#include "chrome/browser/ui/views/chrome_layout_provider.h"
#include "ui/color/color_provider.h"
#include "ui/views/layout/layout_provider.h"

namespace {

using ColorMode = ui::ColorProviderKey::ColorMode;

ui::ColorProviderKey KeyFor(ColorMode mode) {
  ui::ColorProviderKey key;
  key.color_mode = mode;
  return key;
}

TEST(ColorProviderTest, ModesGiveTheirOwnColoursAndUnknownIdsThePlaceholder) {
  static constexpr ui::ColorId kIds[] = {ui::kColorSeparator,
                                         kColorToolbarButtonIcon,
                                         kColorToolbarButtonIconInactive};
  ui::ColorProvider light;
  // Each provider gets the native UI's mixer first and the browser's second, both with the same
  // mode, as the ids checked come from both sets.
  ui::AddUiColorMixer(&light, KeyFor(ColorMode::kLight));
  AddChromeColorMixer(&light, KeyFor(ColorMode::kLight));
  ui::ColorProvider dark;
  ui::AddUiColorMixer(&dark, KeyFor(ColorMode::kDark));
  AddChromeColorMixer(&dark, KeyFor(ColorMode::kDark));
  for (ui::ColorId id : kIds) {
    SCOPED_TRACE(id);
    EXPECT_NE(light.GetColor(id), ui::kPlaceholderColor);
    EXPECT_NE(dark.GetColor(id), ui::kPlaceholderColor);
    EXPECT_NE(light.GetColor(id), dark.GetColor(id));
  }
  // With no mixer added, even an id known elsewhere has no colour to give.
  ui::ColorProvider empty;
  EXPECT_EQ(empty.GetColor(ui::kColorSeparator), ui::kPlaceholderColor);
}

TEST(ColorProviderTest, ALaterMixerWinsAndEarlierOnesStillAnswer) {
  ui::ColorProvider provider;
  ui::ColorMixer& first = provider.AddMixer();
  // Id 1 is set in the first mixer only, 2 in both, and 3 in the first once the second exists, so
  // only 2 should change.
  first.Set(1, SK_ColorRED);
  first.Set(2, SK_ColorRED);
  // The first mixer's reference stays valid after the second is added.
  provider.AddMixer().Set(2, SK_ColorWHITE);
  first.Set(3, SK_ColorBLACK);
  EXPECT_EQ(provider.GetColor(1), SK_ColorRED);
  EXPECT_EQ(provider.GetColor(2), SK_ColorWHITE);
  EXPECT_EQ(provider.GetColor(3), SK_ColorBLACK);
}

TEST(ColorIdTest, BrowserIdsFollowTheNativeUisWithoutOverlap) {
  // The number is pinned, so a change to the id list that shifts this id fails here.
  EXPECT_EQ(ui::kColorSeparator, 409);
  EXPECT_GE(kColorToolbarButtonIcon, ui::kUiColorsEnd);
  EXPECT_LT(kColorToolbarButtonIconInactive, kChromeColorsEnd);
}

TEST(LayoutProviderTest, CornerRadiiByEmphasisAndSize) {
  struct Case {
    views::Emphasis emphasis;
    gfx::Size size;
    int radius;
  };
  // The first five rows keep one size and vary the emphasis. At kMaximum the radius is half the
  // shorter side, rounded down: 20 gives 10, 7 gives 3 and an empty size gives 0.
  static const Case kCases[] = {
      {views::Emphasis::kNone, {40, 20}, 0},
      {views::Emphasis::kLow, {40, 20}, 4},
      {views::Emphasis::kMedium, {40, 20}, 4},
      {views::Emphasis::kHigh, {40, 20}, 8},
      {views::Emphasis::kMaximum, {40, 20}, 10},
      {views::Emphasis::kMaximum, {7, 30}, 3},
      {views::Emphasis::kMaximum, {0, 0}, 0},
  };
  // Not named again, but while it lives it is what LayoutProvider::Get returns below.
  ChromeLayoutProvider provider;
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.emphasis));
    EXPECT_EQ(
        views::LayoutProvider::Get()->GetCornerRadiusMetric(c.emphasis, c.size),
        c.radius);
  }
}

TEST(LayoutProviderTest, CurrentProviderIsTheLastMadeUntilItGoes) {
  views::LayoutProvider* defaults = views::LayoutProvider::Get();
  ASSERT_NE(defaults, nullptr);
  auto first = ChromeLayoutProvider::CreateLayoutProvider();
  EXPECT_EQ(views::LayoutProvider::Get(), first.get());
  auto second = std::make_unique<ChromeLayoutProvider>();
  EXPECT_EQ(views::LayoutProvider::Get(), second.get());
  // The earlier provider going leaves the current one in place.
  first.reset();
  EXPECT_EQ(views::LayoutProvider::Get(), second.get());
  // The current provider goes this time, and the one made before it is already gone, so the
  // default takes over again.
  second.reset();
  EXPECT_EQ(views::LayoutProvider::Get(), defaults);
  EXPECT_EQ(defaults->GetDistanceMetric(
                views::DISTANCE_DIALOG_CONTENT_MARGIN_BOTTOM_CONTROL),
            10);
}

TEST(LayoutProviderDeathTest, UnknownEmphasisDies) {
  ChromeLayoutProvider provider;
  // The cast makes a value that names no emphasis, which must end the process rather than yield
  // some radius.
  EXPECT_DEATH(provider.GetCornerRadiusMetric(static_cast<views::Emphasis>(5)),
               "emphasis");
}

}  // namespace
