/*
 * Builds the bubble with automatic translation off and on and compares its whole options menu,
 * entries and order alike.
 */
#include "browser/ui/views/translate/pelva_translate_bubble_view.h"

#include <vector>

#include "base/test/scoped_feature_list.h"
#include "components/translate/core/common/pelva_translate_features.h"
#include "components/translate/core/common/translate_util.h"
#include "gtest/gtest.h"

namespace {

using Item = TranslateBubbleView::OptionsMenuItem;

// With the platform's settings entry on, so that leaving it out shows.
TEST(PelvaTranslateBubbleViewTest, AutoTranslateDecidesTwoOptionsEntries) {
  // Static because an initializer_list only points at its elements; a constexpr one needs those to
  // have static storage too.
  static constexpr struct {
    bool auto_translate;
    std::initializer_list<Item> expected;
  } kCases[] = {
      {false,
       {Item::NEVER_TRANSLATE_LANGUAGE, Item::NEVER_TRANSLATE_SITE,
        Item::CHANGE_TARGET_LANGUAGE, Item::CHANGE_SOURCE_LANGUAGE}},
      {true,
       {Item::ALWAYS_TRANSLATE_LANGUAGE, Item::NEVER_TRANSLATE_LANGUAGE,
        Item::NEVER_TRANSLATE_SITE, Item::CHANGE_TARGET_LANGUAGE,
        Item::CHANGE_SOURCE_LANGUAGE, Item::OPEN_LANGUAGE_SETTINGS}},
  };
  for (const auto& c : kCases) {
    // In force before the bubble is constructed, since the bubble reads the feature once, into a
    // const member.
    base::test::ScopedFeatureList features;
    std::vector<base::test::FeatureRef> on = {
        translate::kTranslateOpenSettings};
    // The feature under test goes into one of the two lists, so it is set explicitly both ways and
    // its default doesn't matter.
    std::vector<base::test::FeatureRef> off;
    (c.auto_translate ? on : off)
        .push_back(translate::features::kPelvaEnableAutoTranslate);
    features.InitWithFeatures(on, off);
    EXPECT_EQ(TranslateBubbleView().GetOptionsMenuItems(),
              std::vector<Item>(c.expected))
        << "auto-translate " << c.auto_translate;
  }
}

}  // namespace
