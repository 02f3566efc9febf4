#include "browser/ui/views/location_bar/pelva_location_bar_view.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/strings/utf_string_conversions.h"
#include "browser/ui/omnibox/pelva_omnibox_client.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "browser/ui/views/omnibox/pelva_omnibox_view_views.h"
#include "components/omnibox/browser/autocomplete_match.h"
#include "components/startup_metric_utils/browser/startup_metric_utils.h"

namespace {

class PelvaLocationBarViewTest : public BrowserWindowTestBase {
 protected:
  void SetUp() override {
    BrowserWindowTestBase::SetUp();
    startup_metric_utils::GetBrowser().ResetForTesting();
  }
  void TearDown() override {
    startup_metric_utils::GetBrowser().ResetForTesting();
    BrowserWindowTestBase::TearDown();
  }

  // The bar of `browser`, built as its toolbar builds it.
  template <typename Bar = PelvaLocationBarView>
  std::unique_ptr<LocationBarView> BarOf(Browser* browser) {
    auto bar = std::make_unique<Bar>(browser, browser->profile(),
                                     browser->is_type_popup());
    bar->Init();
    return bar;
  }
};

TEST_F(PelvaLocationBarViewTest, OmniboxIsTheSystemsInPopupWindowsToo) {
  for (Browser::Type type : {Browser::TYPE_NORMAL, Browser::TYPE_POPUP}) {
    SCOPED_TRACE(type);
    Browser* browser = AddWindow(type);
    std::unique_ptr<LocationBarView> bar = BarOf(browser);

    auto* view = dynamic_cast<PelvaOmniboxViewViews*>(bar->omnibox_view());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->popup_window_mode(), type == Browser::TYPE_POPUP);
    EXPECT_EQ(view->parent(), bar.get());
    EXPECT_EQ(view->location_bar(), bar.get());

    auto* client =
        dynamic_cast<PelvaOmniboxClient*>(view->controller()->client());
    ASSERT_TRUE(client);
    EXPECT_EQ(client->location_bar(), bar.get());
    EXPECT_EQ(client->browser(), browser);
    EXPECT_EQ(client->profile(), browser->profile());
  }
}

TEST_F(PelvaLocationBarViewTest, TheSystemsSchemeIsTakenAsAnAddress) {
  const struct {
    const char* typed;
    // Empty for a search.
    const char* system_bar;
    const char* platform_bar;
  } kCases[] = {
      {"TeSSaL://settings", "tessal://settings/", ""},
      {"tessal://settings", "tessal://settings/", ""},
      {"TESSAL://newtab/", "tessal://newtab/", ""},
      {"tessalx://settings", "", ""},
      {"https://a.example/", "https://a.example/", "https://a.example/"},
      {"settings", "", ""},
  };
  Browser* browser = AddWindow();
  std::unique_ptr<LocationBarView> system_bar = BarOf(browser);
  std::unique_ptr<LocationBarView> platform_bar =
      BarOf<LocationBarView>(browser);
  for (const auto& c : kCases) {
    for (const auto& [bar, expected] :
         {std::pair{system_bar.get(), c.system_bar},
          std::pair{platform_bar.get(), c.platform_bar}}) {
      const AutocompleteMatch match =
          bar->omnibox_view()->controller()->ClassifyText(
              base::UTF8ToUTF16(c.typed));
      const bool is_url = *expected != '\0';
      EXPECT_EQ(match.type, is_url
                                ? AutocompleteMatchType::URL_WHAT_YOU_TYPED
                                : AutocompleteMatchType::SEARCH_WHAT_YOU_TYPED)
          << c.typed << (bar == system_bar.get() ? " (system)" : " (platform)");
      if (is_url) {
        EXPECT_EQ(match.destination_url.spec(), expected) << c.typed;
      }
    }
  }
}

TEST_F(PelvaLocationBarViewTest, FirstBarRecordsTheTimeSinceStart) {
  startup_metric_utils::BrowserStartupMetricRecorder& recorder =
      startup_metric_utils::GetBrowser();
  Browser* browser = AddWindow();
  BarOf(browser);
  EXPECT_FALSE(recorder.GetStartupStep(LocationBarView::kStartupToInitMetric))
      << "nothing before the start is known";

  recorder.RecordApplicationStartTime(base::TimeTicks::Now());
  task_environment_.FastForwardBy(base::Milliseconds(250));
  BarOf(browser);
  task_environment_.FastForwardBy(base::Milliseconds(100));
  BarOf(browser);
  EXPECT_EQ(recorder.GetStartupStep(LocationBarView::kStartupToInitMetric),
            base::Milliseconds(250));
}

}  // namespace
