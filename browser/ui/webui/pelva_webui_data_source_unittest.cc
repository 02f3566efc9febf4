/*
 * Checks the per-host resource and string tables by themselves, then the data sources built from
 * them. The fixture supplies a profile, a tab and a WebUI without opening a browser window, so
 * colours can come only from a provider that a test sets on the tab. Sources are registered in the
 * fixture's profile, where creating one under a used name replaces the earlier one.
 */
#include "browser/ui/webui/pelva_webui_data_source.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "browser/ui/webui/pelva_webui_host_tables.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "content/public/browser/url_data_source.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "ui/color/color_provider.h"

namespace pelva {
namespace {

using network::mojom::CSPDirectiveName;

// The counts pin the table sizes, so adding or removing a string for a host means changing its
// number here.
TEST(PelvaWebUIHostTablesTest, ListsByExactHost) {
  struct Case {
    const char* host;
    size_t resources;
    size_t strings;
  };
  // Besides the real hosts, the cases try other letter case, one letter short, one letter extra
  // and an empty name, which a prefix or case-blind lookup would wrongly match.
  static const Case kCases[] = {
      {"newtab", 1, 83},  {"adblock", 0, 17}, {"webcompat", 0, 17},
      {"welcome", 1, 0},  {"NEWTAB", 0, 0},   {"Adblock", 0, 0},
      {"newta", 0, 0},    {"newtabx", 0, 0},  {"", 0, 0},
      {"settings", 0, 0},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(GetWebUIResourcesForHost(c.host).size(), c.resources) << c.host;
    EXPECT_EQ(GetWebUILocalizedStringsForHost(c.host).size(), c.strings)
        << c.host;
  }
}

TEST(PelvaWebUIHostTablesTest, EntriesKeepThePagesOrderAndDistinctIds) {
  struct Case {
    const char* host;
    const char* first;
    const char* last;
  };
  static const Case kCases[] = {
      {"newtab", "adsTrackersBlocked", "boxDdgButton"},
      {"adblock", "additionalFiltersTitle", "customListSubscriptionsUnsubscribe"},
      {"webcompat", "reportModalTitle", "confirmationNotice"},
  };
  // Ids from all three hosts are pooled, so an id used by two hosts fails just like one repeated
  // within a host.
  std::vector<int> ids;
  for (const Case& c : kCases) {
    auto strings = GetWebUILocalizedStringsForHost(c.host);
    // Stops the test before front() and back(), which are undefined on an empty span.
    ASSERT_FALSE(strings.empty()) << c.host;
    EXPECT_STREQ(strings.front().name, c.first) << c.host;
    EXPECT_STREQ(strings.back().name, c.last) << c.host;
    for (const webui::LocalizedString& s : strings) {
      ids.push_back(s.id);
    }
  }
  // Sorting puts equal ids side by side, where adjacent_find can see them; reaching end() means
  // there are no duplicates.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());

  EXPECT_STREQ(GetWebUIResourcesForHost("newtab")[0].path,
               "img/toolbar/menu_btn.svg");
  EXPECT_STREQ(GetWebUIResourcesForHost("welcome")[0].path, "favicon.ico");
}

// Member order matters: the tab is created from the profile and the WebUI from the tab, and
// destruction runs the other way, so neither outlives what it points to.
class PelvaWebUIDataSourceTest : public testing::Test {
 protected:
  PelvaWebUIDataSourceTest()
      : contents_(content::WebContents::Create(
            content::WebContents::CreateParams(&profile_))),
        web_ui_(contents_.get()) {}

  base::test::TaskEnvironment task_environment_;
  TestingBrowserProcess browser_process_;
  TestingProfile profile_;
  std::unique_ptr<content::WebContents> contents_;
  content::WebUI web_ui_;
};

// An empty optional stands for a directive that was not overridden at all, which differs from one
// overridden with an empty string.
TEST_F(PelvaWebUIDataSourceTest, TrustedTypesPolicyFollowsTheFlag) {
  struct Case {
    bool disable;
    std::optional<std::string> require_for;
    std::optional<std::string> trusted_types;
  };
  static const Case kCases[] = {
      {true, "", ""},
      {false, std::nullopt, "trusted-types default;"},
  };
  for (const Case& c : kCases) {
    // Each round replaces the "adblock" source, so overrides from the previous case don't carry
    // over.
    content::WebUIDataSource* source =
        CreatePageDataSource(&web_ui_, "adblock", {}, 7, c.disable);
    EXPECT_EQ(source->GetContentSecurityPolicyOverride(
                  CSPDirectiveName::kRequireTrustedTypesFor),
              c.require_for)
        << c.disable;
    EXPECT_EQ(
        source->GetContentSecurityPolicyOverride(CSPDirectiveName::kTrustedTypes),
        c.trusted_types)
        << c.disable;
  }
}

// Gives the default, the page table and the host table different ids, so each answer shows where
// it came from. The menu button is absent from kResources and must come from the host's extras;
// "missing.js" is in neither and falls back to 10.
TEST_F(PelvaWebUIDataSourceTest, ServesDefaultTableAndHostExtras) {
  static const webui::ResourcePath kResources[] = {{"page.bundle.js", 11},
                                                   {"img/a.svg", 12}};
  content::WebUIDataSource* source = CreatePageDataSource(
      &web_ui_, "newtab", kResources, 10, /*disable_trusted_types_csp=*/false);

  struct Case {
    const char* path;
    int id;
  };
  static const Case kCases[] = {
      {"", 10},
      {"page.bundle.js", 11},
      {"img/a.svg", 12},
      {"img/toolbar/menu_btn.svg", IDR_PELVA_NEW_TAB_MENU_BTN_SVG},
      {"missing.js", 10},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(source->GetResourceIdForPath(c.path), c.id) << c.path;
  }

  auto strings = GetWebUILocalizedStringsForHost("newtab");
  // Equal sizes are required before the loop indexes both lists, and they also show that no other
  // keys were added.
  ASSERT_EQ(source->load_time_keys().size(), strings.size());
  for (size_t i = 0; i < strings.size(); ++i) {
    EXPECT_EQ(source->load_time_keys()[i], strings[i].name) << i;
  }
}

TEST_F(PelvaWebUIDataSourceTest, ASourceOfTheSameNameReplacesTheEarlier) {
  CreatePageDataSource(&web_ui_, "adblock", {}, 1, false);
  content::WebUIDataSource* second =
      CreatePageDataSource(&web_ui_, "adblock", {}, 2, false);
  // Looks the source up by name and compares pointers, since the first source is gone once the
  // second is added.
  EXPECT_EQ(content::URLDataSource::Find(&profile_, "adblock"), second);
  EXPECT_EQ(second->GetResourceIdForPath(""), 2);
}

TEST_F(PelvaWebUIDataSourceTest, BackgroundColorIsRgbaHexFromTheTab) {
  struct Case {
    SkColor color;
    const char* expected;
  };
  // The first case needs lower case and a leading zero, as 0x0C must print as "0c"; the second
  // shows a partial alpha moving to the end.
  static const Case kCases[] = {
      {SkColorSetARGB(0xFF, 0x12, 0xAB, 0x0C), "#12ab0cff"},
      {SkColorSetARGB(0x80, 0xFF, 0x00, 0x01), "#ff000180"},
  };
  for (const Case& c : kCases) {
    ui::ColorProvider provider;
    provider.AddMixer().Set(kColorNewTabPageBackground, c.color);
    contents_->SetColorProvider(&provider);
    content::WebUIDataSource* source =
        CreatePageDataSource(&web_ui_, "newtab", {}, 1, false);
    SetPageBackgroundColor(source, contents_.get());
    // `provider` dies at the end of this round, so the tab must let go of it first. The source
    // already holds the colour as text, so the checks below still work.
    contents_->SetColorProvider(nullptr);
    const std::string* text =
        source->GetLoadTimeData().FindString("backgroundColor");
    // Must be fatal, because the next line dereferences `text`.
    ASSERT_TRUE(text) << c.expected;
    EXPECT_EQ(*text, c.expected);
  }
}

// The tab has no provider and the profile no browser window, so both lookups fail and the key has
// to be absent, not empty.
TEST_F(PelvaWebUIDataSourceTest, NoBackgroundColorWithoutAProvider) {
  content::WebUIDataSource* source =
      CreatePageDataSource(&web_ui_, "newtab", {}, 1, false);
  SetPageBackgroundColor(source, contents_.get());
  EXPECT_FALSE(source->GetLoadTimeData().Find("backgroundColor"));
}

}  // namespace
}  // namespace pelva
