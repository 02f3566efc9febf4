/*
 * Drives the handler as the page would, by sending WebUI messages and reading the JavaScript calls
 * that come back. The fixture loads a real template URL service on a testing profile and puts one
 * ordinary engine and the onion engine into it. One test compares both lists with the service's
 * engines; the other follows the change events from before the first request until JavaScript is
 * disallowed again.
 */
#include "browser/ui/webui/settings/pelva_search_engines_handler.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/strings/utf_string_conversions.h"
#include "base/test/task_environment.h"
#include "base/values.h"
#include "browser/search_engines/pref_names.h"
#include "browser/search_engines/search_engine_provider_util.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "chrome/test/base/testing_profile.h"
#include "components/content_settings/core/browser/pelva_content_settings_registry.h"
#include "components/prefs/pref_service.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_data.h"
#include "components/search_engines/template_url_service.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"

namespace {

std::unique_ptr<TemplateURL> Engine(std::u16string_view name,
                                    std::u16string_view keyword,
                                    std::string guid,
                                    int prepopulate_id) {
  TemplateURLData data;
  data.SetShortName(name);
  data.SetKeyword(keyword);
  data.SetURL("https://search.example/?q={searchTerms}");
  data.sync_guid = std::move(guid);
  // The id decides the list: the tests find the engine with 901 in "defaults" and those with 0 in
  // "others".
  data.prepopulate_id = prepopulate_id;
  return std::make_unique<TemplateURL>(data);
}

class PelvaSearchEnginesHandlerTest : public testing::Test {
 protected:
  PelvaSearchEnginesHandlerTest() {
    // The one preference stands for the whole set: if it is known already, registering again would
    // add preferences twice.
    if (!profile_.GetPrefs()->FindPreference(
            kSyncedDefaultPrivateSearchProviderGUID)) {
      RegisterSearchEngineProviderProfilePrefs(
          profile_.GetTestingPrefService()->registry());
    }
    service()->Load();
    // Lets the load finish, so that the engines below go into a loaded service.
    task_environment_.RunUntilIdle();
    // The onion engine is one of the prepopulated ones.
    service()->Add(Engine(u"Plain", u"plain.example", "plain-guid", 901));
    service()->Add(Engine(u"Onion", kOnionSearchKeyword, "onion-guid", 900));
    contents_ = content::WebContents::Create(
        content::WebContents::CreateParams(&profile_));
    web_ui_ = std::make_unique<content::WebUI>(contents_.get());
    web_ui_->AddMessageHandler(
        std::make_unique<PelvaSearchEnginesHandler>(&profile_));
  }

  TemplateURLService* service() {
    return TemplateURLServiceFactory::GetForProfile(&profile_);
  }

  // Sends a message with the callback id "cb" and returns the value of the single reply. The
  // reply's arguments are the id, the success flag and the value, hence index 2. Taking the calls
  // also clears them, so a later check starts from none.
  base::Value Get(const char* message) {
    web_ui_->ProcessWebUIMessage(message,
                                 base::Value::List().Append("cb"));
    std::vector<content::WebUI::JavascriptCall> calls =
        web_ui_->TakeJavascriptCalls();
    EXPECT_EQ(calls.size(), 1u);
    return calls.empty() ? base::Value() : calls[0].args[2].Clone();
  }

  static std::vector<std::string> KeywordsOf(const base::Value::List& list) {
    std::vector<std::string> keywords;
    for (const base::Value& entry : list) {
      keywords.push_back(*entry.GetDict().FindString("keyword"));
    }
    return keywords;
  }

  base::test::TaskEnvironment task_environment_;
  // The comma expression runs the installation while members are being initialised, which puts it
  // before profile_ is built. The order of these members matters in reverse too: web_ui_, with the
  // handler that holds the profile, goes before contents_ and profile_.
  bool installed_ = (content_settings::InstallPelvaContentSettings(), true);
  TestingProfile profile_;
  std::unique_ptr<content::WebContents> contents_;
  std::unique_ptr<content::WebUI> web_ui_;
};

TEST_F(PelvaSearchEnginesHandlerTest, TheOnionEngineIsInNoList) {
  const std::string onion = base::UTF16ToUTF8(kOnionSearchKeyword);
  ASSERT_EQ(onion.front(), ':');
  ASSERT_TRUE(onion.ends_with(".onion"));

  base::Value lists = Get(settings::kGetSearchEnginesListMessage);
  ASSERT_TRUE(lists.is_dict());
  const base::Value::List* defaults = lists.GetDict().FindList("defaults");
  ASSERT_TRUE(defaults);
  std::vector<std::string> keywords = KeywordsOf(*defaults);
  // Shows that the filter leaves other engines alone; without this an empty list would pass the
  // next check.
  EXPECT_NE(std::find(keywords.begin(), keywords.end(), "plain.example"),
            keywords.end());
  EXPECT_EQ(std::find(keywords.begin(), keywords.end(), onion),
            keywords.end());

  base::Value private_list = Get(kGetPrivateSearchEnginesListMessage);
  ASSERT_TRUE(private_list.is_list());
  std::vector<std::string> expected;
  for (const TemplateURL* url : service()->GetTemplateURLs()) {
    if (url->keyword() != kOnionSearchKeyword) {
      expected.push_back(url->sync_guid());
    }
  }
  ASSERT_EQ(private_list.GetList().size(), expected.size());
  // Exactly one engine is held back: with n engines in the service the page gets n - 1. It also
  // proves that the onion engine really is in the service.
  EXPECT_EQ(private_list.GetList().size() + 1,
            service()->GetTemplateURLs().size());
  // The private list keeps the service's own order, so entries are compared index by index.
  for (size_t i = 0; i < expected.size(); ++i) {
    const base::Value::Dict& entry = private_list.GetList()[i].GetDict();
    EXPECT_EQ(*entry.FindString("value"), expected[i]);
    EXPECT_TRUE(entry.FindString("name"));
  }
}

TEST_F(PelvaSearchEnginesHandlerTest, EachChangeSendsBothListsAfterStoring) {
  // Nothing is followed before the page may be called.
  service()->Add(Engine(u"Early", u"early", "early-guid", 0));
  EXPECT_TRUE(web_ui_->TakeJavascriptCalls().empty());
  // The request allows JavaScript for the handler; its reply is taken here and does not count
  // among the calls below.
  Get(kGetPrivateSearchEnginesListMessage);

  // The private window's choice names an engine that comes now.
  profile_.GetPrefs()->SetString(kSyncedDefaultPrivateSearchProviderGUID,
                                 "user-guid");
  service()->Add(Engine(u"Mine", u"mine", "user-guid", 0));
  std::vector<content::WebUI::JavascriptCall> calls =
      web_ui_->TakeJavascriptCalls();
  // One added engine gives two calls, the platform's event first and the private one second. In an
  // event the name is argument 0 and the list argument 1.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].args[0], base::Value(settings::kSearchEnginesChangedEvent));
  // "early" appears although its own change sent nothing, because each event carries the whole
  // list.
  EXPECT_EQ(KeywordsOf(*calls[0].args[1].GetDict().FindList("others")),
            (std::vector<std::string>{"early", "mine"}));
  EXPECT_EQ(calls[1].args[0], base::Value(kPrivateSearchEnginesChangedEvent));
  const base::Value::List& private_list = calls[1].args[1].GetList();
  ASSERT_FALSE(private_list.empty());
  EXPECT_EQ(*private_list.back().GetDict().FindString("value"), "user-guid");
  EXPECT_EQ(*private_list.back().GetDict().FindString("name"), "Mine");
  // The stored record follows the list.
  EXPECT_EQ(*profile_.GetPrefs()
                 ->GetDict(kSyncedDefaultPrivateSearchProviderData)
                 .FindString("keyword"),
            "mine");

  // A reload stops the events.
  web_ui_->DisallowJavascriptOnAllHandlers();
  // The handler is still registered and still hears the model, but IsJavascriptAllowed is false
  // again.
  service()->Add(Engine(u"Late", u"late", "late-guid", 0));
  EXPECT_TRUE(web_ui_->TakeJavascriptCalls().empty());
}

}  // namespace
