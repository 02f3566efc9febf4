/*
 * Checks the provider's radii and its one differing distance, then how providers replace each
 * other as the current one. Constructing a provider makes it the value of
 * views::LayoutProvider::Get(), so the tests touch state shared by the process and let their
 * providers go before they end. The set-up test gets its provider through the installed factory
 * instead of making one itself.
 */
#include "browser/ui/views/pelva_layout_provider.h"

#include <memory>

#include <gtest/gtest.h>

#include "chrome/browser/ui/views/chrome_browser_main_extra_parts_views.h"
#include "chrome/browser/ui/views/chrome_layout_provider.h"

namespace {

TEST(PelvaLayoutProviderTest, CornerRadiiIgnoreTheSize) {
  static constexpr int kRadii[] = {0, 2, 8, 4, 8};
  static const gfx::Size kSizes[] = {{0, 0}, {40, 20}};
  PelvaLayoutProvider provider;
  for (const gfx::Size& size : kSizes) {
    for (int emphasis = 0; emphasis <= 4; ++emphasis) {
      EXPECT_EQ(provider.GetCornerRadiusMetric(
                    static_cast<views::Emphasis>(emphasis), size),
                kRadii[emphasis])
          << "emphasis " << emphasis << " at " << size.width() << "x"
          << size.height();
    }
  }
}

TEST(PelvaLayoutProviderTest, OneDistanceDiffersFromTheBrowsersProvider) {
  static constexpr int kMetrics[] = {
      views::DISTANCE_DIALOG_CONTENT_MARGIN_BOTTOM_CONTROL,
      views::DISTANCE_RELATED_CONTROL_HORIZONTAL, 4101, 4103, 0};
  const ChromeLayoutProvider browser;
  const PelvaLayoutProvider system;
  for (int metric : kMetrics) {
    // Other metrics are compared with the base provider's own answer, not with literals. The check
    // for 10 below proves that 8 is a real difference.
    const int expected =
        metric == views::DISTANCE_DIALOG_CONTENT_MARGIN_BOTTOM_CONTROL
            ? 8
            : browser.GetDistanceMetric(metric);
    EXPECT_EQ(system.GetDistanceMetric(metric), expected) << metric;
  }
  EXPECT_EQ(browser.GetDistanceMetric(
                views::DISTANCE_DIALOG_CONTENT_MARGIN_BOTTOM_CONTROL),
            10);
}

TEST(PelvaLayoutProviderTest, ClearsTheCurrentProviderOnlyWhileItIsIt) {
  auto system = std::make_unique<PelvaLayoutProvider>();
  EXPECT_EQ(views::LayoutProvider::Get(), system.get());
  auto later = std::make_unique<ChromeLayoutProvider>();
  // Destroying a provider that is no longer current leaves the newer one in place.
  system.reset();
  EXPECT_EQ(views::LayoutProvider::Get(), later.get());
  later.reset();
  system = std::make_unique<PelvaLayoutProvider>();
  system.reset();
  // The cast gives null both for no provider and for one of another type.
  EXPECT_EQ(dynamic_cast<PelvaLayoutProvider*>(views::LayoutProvider::Get()),
            nullptr);
}

TEST(PelvaLayoutProviderTest, TheViewsSetUpMakesTheInstalledProvider) {
  ChromeLayoutProvider::SetLayoutProviderFactory(&CreatePelvaLayoutProvider);
  {
    // The inner scope destroys `parts` before the factory is cleared and the last check runs.
    ChromeBrowserMainExtraPartsViews parts;
    EXPECT_EQ(parts.layout_provider(), nullptr);
    parts.PreCreateMainMessageLoop();
    ASSERT_NE(parts.layout_provider(), nullptr);
    EXPECT_EQ(views::LayoutProvider::Get(), parts.layout_provider());
    EXPECT_EQ(views::LayoutProvider::Get()->GetCornerRadiusMetric(
                  views::Emphasis::kMaximum, gfx::Size(40, 20)),
              8);
  }
  ChromeLayoutProvider::SetLayoutProviderFactory(nullptr);
  EXPECT_EQ(dynamic_cast<PelvaLayoutProvider*>(views::LayoutProvider::Get()),
            nullptr);
}

TEST(PelvaLayoutProviderDeathTest, EmphasisOutsideTheLevelsDies) {
  PelvaLayoutProvider provider;
  // 5 is the first index past the five-entry table.
  EXPECT_DEATH(provider.GetCornerRadiusMetric(static_cast<views::Emphasis>(5)),
               "emphasis");
}

}  // namespace
