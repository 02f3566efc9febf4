/*
 * Checks which profile types the private new tab page's config accepts, and what the page's data
 * source holds once a controller has been made through that config. The second test builds the
 * chain by hand: an incognito profile, a tab with a colour provider, a WebUI and its controller.
 * It then looks the source up by profile and host name and reads back its resources, strings and
 * policy. The provider goes on the tab before the controller is made, since the expected
 * background string comes from its colour.
 */
#include "browser/ui/webui/new_tab_page/pelva_private_new_tab_ui.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "browser/ui/webui/pelva_webui_host_tables.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "content/public/browser/url_data_source.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_data_source.h"
#include "ui/color/color_provider.h"
#include "url/gurl.h"

namespace {

using profile_metrics::BrowserProfileType;

class PelvaPrivateNewTabUITest : public testing::Test {
 protected:
  // Members are destroyed in reverse order, so the task environment is there before the browser
  // process object and outlasts it.
  base::test::TaskEnvironment task_environment_;
  TestingBrowserProcess browser_process_;
};

TEST_F(PelvaPrivateNewTabUITest, ConfigIsOnForPrivateGuestAndIsolated) {
  struct Case {
    BrowserProfileType type;
    bool enabled;
  };
  static const Case kCases[] = {
      {BrowserProfileType::kRegular, false},
      {BrowserProfileType::kIncognito, true},
      {BrowserProfileType::kGuest, true},
      {BrowserProfileType::kIsolated, true},
  };
  PelvaPrivateNewTabUIConfig config;
  EXPECT_EQ(config.scheme(), "chrome");
  EXPECT_EQ(config.host(), "newtab");
  for (const Case& c : kCases) {
    TestingProfile::Builder builder;
    builder.SetProfileType(c.type);
    std::unique_ptr<TestingProfile> profile = builder.Build();
    // The streamed number is the profile type, which tells a failing row from the others in the
    // loop.
    EXPECT_EQ(config.IsWebUIEnabled(profile.get()), c.enabled)
        << static_cast<int>(c.type);
  }
}

TEST_F(PelvaPrivateNewTabUITest, PageSetsUpItsSourceOverTheHosts) {
  TestingProfile::Builder builder;
  builder.SetProfileType(BrowserProfileType::kIncognito);
  std::unique_ptr<TestingProfile> profile = builder.Build();
  auto contents = content::WebContents::Create(
      content::WebContents::CreateParams(profile.get()));
  ui::ColorProvider provider;
  // The macro takes alpha first, while the string expected below has it last: alpha FF with 01,
  // 02, 03 reads "#010203ff".
  provider.AddMixer().Set(kColorNewTabPageBackground,
                          SkColorSetARGB(0xFF, 0x01, 0x02, 0x03));
  contents->SetColorProvider(&provider);
  content::WebUI web_ui(contents.get());
  // The config is a temporary that is gone after this statement; the controller it made stays with
  // the WebUI.
  web_ui.SetController(PelvaPrivateNewTabUIConfig().CreateWebUIController(
      &web_ui, GURL("chrome://newtab")));

  ASSERT_TRUE(web_ui.GetController()->GetAs<PelvaPrivateNewTabUI>());
  EXPECT_TRUE(web_ui.mojo_bindings_enabled());
  auto* source = static_cast<content::WebUIDataSource*>(
      content::URLDataSource::Find(profile.get(), "newtab"));
  // Fatal when null, since the checks below dereference the source.
  ASSERT_TRUE(source);

  struct PathCase {
    const char* path;
    int id;
  };
  // The empty path is the page's document. The last row's id is not among those the private page's
  // header defines, so it checks that the host's shared resources are served as well.
  static const PathCase kPaths[] = {
      {"", IDR_PELVA_PRIVATE_NEW_TAB_HTML},
      {"private_new_tab.bundle.js", IDR_PELVA_PRIVATE_NEW_TAB_BUNDLE_JS},
      {"private_new_tab.bundle.js.LICENSE.txt",
       IDR_PELVA_PRIVATE_NEW_TAB_BUNDLE_JS_LICENSE},
      {"img/toolbar/menu_btn.svg", IDR_PELVA_NEW_TAB_MENU_BTN_SVG},
  };
  for (const PathCase& c : kPaths) {
    EXPECT_EQ(source->GetResourceIdForPath(c.path), c.id) << c.path;
  }

  // The host's 83 strings, then the page's six: five of them replace host
  // strings in place, one is new.
  const auto& keys = source->load_time_keys();
  // The total is 85: 83 host keys, one new page string and the colour. It is fatal because the
  // lines below index up to 84. Key 82 is still the host's last one, which shows that the five
  // replaced strings kept their places and added no entries.
  ASSERT_EQ(keys.size(), 83u + 1u + 1u);
  EXPECT_EQ(keys[82], "boxDdgButton");
  EXPECT_EQ(keys[83], "searchPlaceholderLabel");
  EXPECT_EQ(keys[84], "backgroundColor");
  EXPECT_EQ(*source->GetLoadTimeData().FindString("backgroundColor"),
            "#010203ff");
  EXPECT_EQ(source->GetContentSecurityPolicyOverride(
                network::mojom::CSPDirectiveName::kTrustedTypes),
            "trusted-types default;");
}

}  // namespace
