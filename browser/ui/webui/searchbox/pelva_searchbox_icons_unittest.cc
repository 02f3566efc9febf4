/*
 * Checks the icon mapping through SearchboxHandler, the platform's own entry point, rather than by
 * calling the mapping function directly. The tests run with the refreshed icons feature off and
 * on.
 */
#include "browser/ui/webui/searchbox/pelva_searchbox_icons.h"

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "chrome/browser/ui/webui/searchbox/searchbox_handler.h"
#include "components/vector_icons/pelva_vector_icons.h"

namespace {

class SearchboxIconsTest : public testing::TestWithParam<bool> {
 protected:
  SearchboxIconsTest() {
    // Set in the constructor so that the feature state is in place before the test body asks for
    // an icon.
    features_.InitWithFeatureState(kSearchboxRefreshedIcons, GetParam());
  }
  base::test::ScopedFeatureList features_;
};

TEST_P(SearchboxIconsTest, AssistantIconMapsWhateverTheVariant) {
  EXPECT_EQ("//resources/pelva-icons/window-tab-new.svg",
            SearchboxHandler::AutocompleteMatchVectorIconToResourceName(
                kKivrenWindowTabNewIcon));
}

TEST_P(SearchboxIconsTest, PlatformIconsComeFirstAndUnknownIconsMapToNothing) {
  // The platform's path changes with the feature, which shows that the parameter really takes
  // effect.
  EXPECT_EQ(GetParam() ? "//resources/images/icon_search.svg"
                       : "//resources/images/icon_search_old.svg",
            SearchboxHandler::AutocompleteMatchVectorIconToResourceName(
                kSearchboxSearchIcon));
  constexpr gfx::VectorIcon kUnknown{"not_an_icon"};
  EXPECT_EQ("", SearchboxHandler::AutocompleteMatchVectorIconToResourceName(
                    kUnknown));
}

// Bool() supplies false and true, so the two tests above give four runs.
INSTANTIATE_TEST_SUITE_P(All, SearchboxIconsTest, testing::Bool());

}  // namespace
