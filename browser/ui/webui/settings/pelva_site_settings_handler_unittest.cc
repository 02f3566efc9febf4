/*
 * Drives the site-settings handler through the WebUI's message entry point and reads its answers
 * from the recorded JavaScript calls. The first test sets the wildcard rule beside the platform's
 * own answers; the second adds, lists and resets one exception in the profile's content settings.
 */
#include "browser/ui/webui/settings/pelva_site_settings_handler.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "base/values.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/test/base/testing_profile.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/content_settings/core/browser/pelva_content_settings_registry.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "ui/base/test/scoped_test_strings.h"
#include "url/gurl.h"

namespace {

constexpr char kWildcardRefused[] = "Palisar exceptions: one site each";
constexpr char kNotValid[] = "Not a valid web address";

// Members are built top to bottom: the test strings and the installed content settings come before
// the profile, and the tab before the WebUI made from it. Destruction runs the other way.
class PelvaSiteSettingsHandlerTest : public testing::Test {
 protected:
  PelvaSiteSettingsHandlerTest() {
    contents_ = content::WebContents::Create(
        content::WebContents::CreateParams(&profile_));
    web_ui_ = std::make_unique<content::WebUI>(contents_.get());
    web_ui_->AddMessageHandler(
        std::make_unique<PelvaSiteSettingsHandler>(&profile_));
  }

  // Returns argument 2, the response, of the first cr.webUIResponse call, or a none value if there
  // was no answer. Other calls are skipped, and taking them leaves none for the next Send.
  base::Value Send(const char* message, base::Value::List args) {
    web_ui_->ProcessWebUIMessage(message, args);
    std::vector<content::WebUI::JavascriptCall> calls =
        web_ui_->TakeJavascriptCalls();
    for (auto& call : calls) {
      if (call.function == "cr.webUIResponse") {
        // Cloned because `calls` is destroyed on return.
        return call.args[2].Clone();
      }
    }
    return base::Value();
  }

  base::test::TaskEnvironment task_environment_;
  ui::ScopedTestStrings strings_{
      {{IDS_SETTINGS_PALISAR_WILDCARD_PATTERN_NOT_ALLOWED, kWildcardRefused},
       {settings::IDS_SETTINGS_NOT_VALID_WEB_ADDRESS, kNotValid}}};
  // The comma expression runs the installation for its effect and stores true.
  bool installed_ = (content_settings::InstallPelvaContentSettings(), true);
  TestingProfile profile_;
  std::unique_ptr<content::WebContents> contents_;
  std::unique_ptr<content::WebUI> web_ui_;
};

// The system's rule answers the first two rows, the platform the rest. "[*.]example.com" is
// refused under "pelvaPalisar" but accepted under "cookies"; the malformed address has no '*', so
// it gets the platform's reason.
TEST_F(PelvaSiteSettingsHandlerTest, WildcardPalisarPatternsAreRefused) {
  const struct {
    const char* pattern;
    const char* category;
    bool valid;
    const char* reason;
  } kCases[] = {
      {"[*.]example.com", "pelvaPalisar", false, kWildcardRefused},
      {"*", "pelvaPalisar", false, kWildcardRefused},
      // The platform's answers.
      {"[*.]example.com", "cookies", true, ""},
      {"example.com", "pelvaPalisar", true, ""},
      {"https://exa mple.com:x", "pelvaPalisar", false, kNotValid},
      {"[*.]example.com", "autoplay", true, ""},
      {"[*.]example.com", "noSuchCategory", true, ""},
  };
  for (const auto& c : kCases) {
    base::Value answer = Send(settings::kIsPatternValidForTypeMessage,
                              base::Value::List()
                                  .Append("cb")
                                  .Append(c.pattern)
                                  .Append(c.category));
    // Stops before GetDict() is called on a none value.
    ASSERT_TRUE(answer.is_dict()) << c.pattern << " " << c.category;
    EXPECT_EQ(answer.GetDict().FindBool("isValid"), c.valid)
        << c.pattern << " " << c.category;
    EXPECT_EQ(*answer.GetDict().FindString("reason"), c.reason)
        << c.pattern << " " << c.category;
  }
  // Wrong arguments answer nothing.
  EXPECT_TRUE(Send(settings::kIsPatternValidForTypeMessage,
                   base::Value::List().Append("cb").Append("[*.]a.com"))
                  .is_none());
}

TEST_F(PelvaSiteSettingsHandlerTest, SiteExceptionsAreAddedListedAndReset) {
  auto list = [&] {
    return Send(settings::kGetExceptionListMessage,
                base::Value::List().Append("cb").Append("pelvaPalisar"));
  };
  EXPECT_EQ(list(), base::Value(base::Value::List()));
  // This message carries no callback id, so it is sent directly and its effect is read through
  // list().
  web_ui_->ProcessWebUIMessage(
      settings::kSetCategoryPermissionForPatternMessage,
      base::Value::List()
          .Append("example.com")
          .Append("")
          .Append("pelvaPalisar")
          .Append("block"));
  base::Value exceptions = list();
  ASSERT_EQ(exceptions.GetList().size(), 1u);
  // A reference into `exceptions`, which has to stay alive while the entry is read.
  const base::Value::Dict& entry = exceptions.GetList()[0].GetDict();
  EXPECT_EQ(*entry.FindString("origin"), "example.com");
  EXPECT_EQ(*entry.FindString("embeddingOrigin"), "");
  EXPECT_EQ(*entry.FindString("setting"), "block");
  // Asks the profile's map as well, to show that the block applies to the site and is not merely
  // listed.
  EXPECT_EQ(HostContentSettingsMapFactory::GetForProfile(&profile_)
                ->GetContentSetting(GURL("https://example.com/"), GURL(),
                                    ContentSettingsType::PELVA_PALISAR),
            CONTENT_SETTING_BLOCK);

  web_ui_->ProcessWebUIMessage(
      settings::kResetCategoryPermissionForPatternMessage,
      base::Value::List().Append("example.com").Append("").Append(
          "pelvaPalisar"));
  EXPECT_EQ(list(), base::Value(base::Value::List()));
}

}  // namespace
