/*
 * Checks what constructing the new tab controller registers, for both the full page and the blank
 * one. A test first sets any preferences it needs and then calls Open(), because the controller
 * reads them only in its constructor. It then inspects the data source, the message handlers and
 * the image source that resulted. The mojo factories are not bound here.
 */
#include "browser/ui/webui/new_tab_page/pelva_new_tab_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/test/task_environment.h"
#include "browser/ui/webui/new_tab_page/pelva_new_tab_message_handler.h"
#include "browser/ui/webui/new_tab_page/top_sites_message_handler.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "content/public/browser/url_data_source.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_data_source.h"
#include "ui/base/test/scoped_test_strings.h"

namespace {

class PelvaNewTabUITest : public testing::Test {
 protected:
  // Opens the page in a new tab; returns its data source.
  content::WebUIDataSource* Open() {
    contents_ = content::WebContents::Create(
        content::WebContents::CreateParams(&profile_));
    web_ui_ = std::make_unique<content::WebUI>(contents_.get());
    // The controller's constructor registers the data source, so the lookup that follows depends
    // on this line having run.
    web_ui_->SetController(std::make_unique<PelvaNewTabUI>(web_ui_.get()));
    return static_cast<content::WebUIDataSource*>(
        content::URLDataSource::Find(&profile_, "newtab"));
  }

  // A missing key is recorded as a failure before false is returned, so an EXPECT_FALSE on the
  // result cannot pass just because the key is absent.
  bool LoadTimeBool(content::WebUIDataSource* source, const char* key) {
    std::optional<bool> value = source->GetLoadTimeData().FindBool(key);
    EXPECT_TRUE(value) << key;
    return value.value_or(false);
  }

  // Members are destroyed in reverse order: the WebUI goes before the tab it points to, the tab
  // before its profile, and the task environment last.
  base::test::TaskEnvironment task_environment_;
  ui::ScopedTestStrings strings_{{{IDS_NEW_TAB_TITLE, "New Tab"}}};
  TestingProfile profile_;
  std::unique_ptr<content::WebContents> contents_;
  std::unique_ptr<content::WebUI> web_ui_;
};

TEST_F(PelvaNewTabUITest, DashboardPage) {
  content::WebUIDataSource* source = Open();
  ASSERT_TRUE(source);
  EXPECT_TRUE(web_ui_->mojo_bindings_enabled());
  EXPECT_EQ(u"New Tab", web_ui_->GetOverriddenTitle());
  EXPECT_EQ(IDR_PELVA_NEW_TAB_HTML, source->GetResourceIdForPath(""));
  EXPECT_EQ(IDR_PELVA_NEW_TAB_BUNDLE_JS,
            source->GetResourceIdForPath("pelva_new_tab.bundle.js"));
  EXPECT_EQ("New Tab", *source->GetLoadTimeData().FindString("newTabTitle"));
  EXPECT_TRUE(LoadTimeBool(source, "featureCustomBackgroundEnabled"));
  // The returned value is ignored, since it follows the feature's state; the call still fails the
  // test if the key is missing.
  LoadTimeBool(source, "featureFlagSearchWidget");
  EXPECT_EQ("trusted-types default;",
            source->GetContentSecurityPolicyOverride(
                network::mojom::CSPDirectiveName::kTrustedTypes));
  // The assertion on the size guards the two indexed accesses that follow.
  ASSERT_EQ(2u, web_ui_->GetHandlersForTesting().size());
  EXPECT_TRUE(dynamic_cast<PelvaNewTabMessageHandler*>(
      web_ui_->GetHandlersForTesting()[0].get()));
  EXPECT_TRUE(dynamic_cast<TopSitesMessageHandler*>(
      web_ui_->GetHandlersForTesting()[1].get()));
  // The stored images are served to the page.
  EXPECT_TRUE(content::URLDataSource::Find(&profile_, "custom-wallpaper"));
}

TEST_F(PelvaNewTabUITest, PolicyBackgroundTurnsCustomBackgroundsOff) {
  // An empty dictionary is enough, because the controller asks whether the preference is managed
  // and not what it holds.
  profile_.GetTestingPrefService()->SetManagedPref(
      prefs::kNtpCustomBackgroundDict, base::Value(base::Value::Dict()));
  content::WebUIDataSource* source = Open();
  ASSERT_TRUE(source);
  EXPECT_FALSE(LoadTimeBool(source, "featureCustomBackgroundEnabled"));
}

TEST_F(PelvaNewTabUITest, BlankPageHasNoMessages) {
  // The number must equal NewTabPageShowsOptions::kBlankpage, which the constructor compares with,
  // and must be stored before Open().
  profile_.GetPrefs()->SetInteger(kNewTabPageShowsOptions, 2);
  content::WebUIDataSource* source = Open();
  ASSERT_TRUE(source);
  EXPECT_EQ(u"New Tab", web_ui_->GetOverriddenTitle());
  EXPECT_EQ(IDR_PELVA_BLANK_NEW_TAB_HTML, source->GetResourceIdForPath(""));
  EXPECT_EQ("New Tab", *source->GetLoadTimeData().FindString("newTabTitle"));
  EXPECT_FALSE(source->GetLoadTimeData().Find("featureFlagSearchWidget"));
  EXPECT_TRUE(web_ui_->GetHandlersForTesting().empty());
  EXPECT_FALSE(content::URLDataSource::Find(&profile_, "custom-wallpaper"));
  // With no handler registered, nothing takes the message and the call returns false.
  EXPECT_FALSE(web_ui_->ProcessWebUIMessage(kGetNewTabPageStatsMessage,
                                            base::Value::List()));
}

}  // namespace
