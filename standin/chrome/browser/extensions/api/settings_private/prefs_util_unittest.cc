/*
 * Checks PrefsUtil directly and then through SettingsPrivateMessageHandler, over a testing profile
 * whose preferences can take user, extension and policy values. Objects are compared as JSON text,
 * which covers keys, types and left-out fields in one expectation. The second fixture adds web
 * contents and a web UI, sends messages as a page would and reads back the recorded script calls.
 * Taking those calls empties the record, so each expectation sees only what was sent since the
 * previous one.
 */
#include "chrome/browser/extensions/api/settings_private/prefs_util.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/json/json_reader.h"
#include "base/json/json_writer.h"
#include "base/test/task_environment.h"
#include "chrome/browser/extensions/api/settings_private/settings_private_message_handler.h"
#include "chrome/test/base/testing_profile.h"
#include "components/content_settings/core/common/pref_names.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/test/web_ui_call_texts.h"

namespace extensions {
namespace {

using Result = PrefsUtil::SetPrefResult;

// Registered by the fixture but absent from the allowlist, so it separates refusal by the
// allowlist from refusal of an unregistered name.
constexpr char kUnlisted[] = "test.unlisted";

std::string Json(const base::Value& value) {
  std::string json;
  EXPECT_TRUE(base::JSONWriter::Write(value, &json));
  return json;
}

base::Value Parse(const std::string& json) {
  std::optional<base::Value> value = base::JSONReader::Read(json);
  // Bad test input aborts at once, as there would be no value to return.
  CHECK(value) << json;
  return std::move(*value);
}

class PrefsUtilTest : public testing::Test {
 protected:
  PrefsUtilTest() {
    profile_.GetTestingPrefService()->registry()->RegisterBooleanPref(
        kUnlisted, false);
  }

  std::string Read(const std::string& key) {
    std::optional<settings_api::PrefObject> pref = util_.GetPref(key);
    return pref ? Json(base::Value(pref->ToValue())) : "none";
  }

  // The profile is made after the task environment, and util_ after the profile it points to;
  // destruction runs in reverse, so none of them outlives what it uses.
  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
  PrefsUtil util_{&profile_};
};

TEST_F(PrefsUtilTest, ServesOnlyAllowlistedKeysWithTheirControl) {
  // With neither a policy nor an extension value set, "controlledBy" and "enforcement" are left
  // out rather than sent as null.
  EXPECT_EQ(Read(prefs::kCookieControlsMode),
            R"({"key":"profile.cookie_controls_mode","type":"NUMBER",)"
            R"("value":0})");
  EXPECT_EQ(Read(kUnlisted), "none");
  EXPECT_EQ(Read("never.registered"), "none");

  profile_.GetTestingPrefService()->SetExtensionPref(
      prefs::kCookieControlsMode, base::Value(1));
  EXPECT_EQ(Read(prefs::kCookieControlsMode),
            R"({"controlledBy":"EXTENSION","enforcement":"ENFORCED",)"
            R"("key":"profile.cookie_controls_mode","type":"NUMBER",)"
            R"("value":1})");

  // Policy wins over the extension.
  profile_.GetTestingPrefService()->SetManagedPref(prefs::kCookieControlsMode,
                                                   base::Value(2));
  EXPECT_EQ(Read(prefs::kCookieControlsMode),
            R"({"controlledBy":"USER_POLICY","enforcement":"ENFORCED",)"
            R"("key":"profile.cookie_controls_mode","type":"NUMBER",)"
            R"("value":2})");
}

TEST_F(PrefsUtilTest, WritesTakeOnlyTheAllowlistedType) {
  static const struct {
    const char* key;
    const char* value;
    Result result;
    // The cookie controls value expected after the write, whichever key the case names; 0 is what
    // it reads when nothing is set.
    int stored;
  } kCases[] = {
      {prefs::kCookieControlsMode, "1", Result::kSuccess, 1},
      {prefs::kCookieControlsMode, "2.0", Result::kSuccess, 2},
      {prefs::kCookieControlsMode, "1.5", Result::kPrefTypeMismatch, 0},
      {prefs::kCookieControlsMode, "1e12", Result::kPrefTypeMismatch, 0},
      {prefs::kCookieControlsMode, R"("1")", Result::kPrefTypeMismatch, 0},
      {prefs::kCookieControlsMode, "true", Result::kPrefTypeMismatch, 0},
      {kUnlisted, "true", Result::kPrefNotFound, 0},
      {"never.registered", "true", Result::kPrefNotFound, 0},
  };
  for (const auto& c : kCases) {
    // Without this, a refused write could still read the 1 or 2 that an earlier case stored
    // instead of 0.
    profile_.GetPrefs()->ClearPref(prefs::kCookieControlsMode);
    EXPECT_EQ(util_.SetPref(c.key, Parse(c.value)), c.result)
        << c.key << " " << c.value;
    EXPECT_EQ(profile_.GetPrefs()->GetInteger(prefs::kCookieControlsMode),
              c.stored)
        << c.key << " " << c.value;
  }
  // The refused write of true must have left the unlisted key at its registered default.
  EXPECT_FALSE(profile_.GetPrefs()->GetBoolean(kUnlisted));

  profile_.GetTestingPrefService()->SetExtensionPref(
      prefs::kCookieControlsMode, base::Value(2));
  EXPECT_EQ(util_.SetPref(prefs::kCookieControlsMode, base::Value(1)),
            Result::kPrefNotModifiable);
  // Removed so that the next refusal can only come from the policy value.
  profile_.GetTestingPrefService()->RemoveExtensionPref(
      prefs::kCookieControlsMode);
  profile_.GetTestingPrefService()->SetManagedPref(prefs::kCookieControlsMode,
                                                   base::Value(2));
  EXPECT_EQ(util_.SetPref(prefs::kCookieControlsMode, base::Value(1)),
            Result::kPrefNotModifiable);
}

// The page's messages in a tab of the profile.
class SettingsPrivateMessageHandlerTest : public PrefsUtilTest {
 protected:
  SettingsPrivateMessageHandlerTest()
      : contents_(content::WebContents::Create(
            content::WebContents::CreateParams(&profile_))),
        web_ui_(contents_.get()) {
    // The handler gets a PrefsUtil of its own on the same profile, so it also sees changes the
    // tests make directly through profile_.
    web_ui_.AddMessageHandler(std::make_unique<SettingsPrivateMessageHandler>(
        std::make_unique<PrefsUtil>(&profile_)));
  }

  // What the page was sent for `message` with the JSON list `args`.
  std::vector<std::string> Send(const std::string& message,
                                const std::string& args) {
    web_ui_.ProcessWebUIMessage(message, Parse(args).GetList());
    return content::TakeJavascriptCallTexts(web_ui_);
  }

  // Declared before web_ui_, which is built from its pointer and so has to be destroyed first.
  std::unique_ptr<content::WebContents> contents_;
  content::WebUI web_ui_;
};

TEST_F(SettingsPrivateMessageHandlerTest, MalformedMessagesDoNothing) {
  static const struct {
    const char* message;
    const char* args;
  } kCases[] = {
      {kSettingsPrivateGetPref, "[]"},
      {kSettingsPrivateGetPref, R"(["cb"])"},
      {kSettingsPrivateGetPref, R"(["cb",1])"},
      {kSettingsPrivateGetPref, R"([1,"profile.cookie_controls_mode"])"},
      {kSettingsPrivateSetPref, R"(["cb","profile.cookie_controls_mode"])"},
      {kSettingsPrivateSetPref, R"(["cb",null,1])"},
      {kSettingsPrivateGetAllPrefs, "[]"},
      {kSettingsPrivateGetAllPrefs, R"([null])"},
  };
  for (const auto& c : kCases) {
    // Even a rejection would fail here: a malformed message must produce no call at all.
    EXPECT_TRUE(Send(c.message, c.args).empty()) << c.message << c.args;
  }
  EXPECT_EQ(profile_.GetPrefs()->GetInteger(prefs::kCookieControlsMode), 0);
}

TEST_F(SettingsPrivateMessageHandlerTest, AnswersAndFollowsServedKeys) {
  // Nothing is followed before the page may be called.
  profile_.GetPrefs()->SetInteger(prefs::kCookieControlsMode, 2);
  // No message has been handled yet, so the handler has not allowed JavaScript and its registrar
  // watches nothing.
  EXPECT_TRUE(web_ui_.TakeJavascriptCalls().empty());

  // In the response, false marks the rejection and null is the empty value passed with it.
  EXPECT_EQ(Send(kSettingsPrivateGetPref, R"(["a","test.unlisted"])"),
            std::vector<std::string>{R"(cr.webUIResponse["a",false,null])"});
  // The value goes from 2 to 1, and the change event precedes the response because observers are
  // notified during SetPref, before the handler resolves the callback.
  EXPECT_EQ(
      Send(kSettingsPrivateSetPref,
           R"(["b","profile.cookie_controls_mode",1])"),
      (std::vector<std::string>{
          R"(cr.webUIListenerCallback["prefs-changed",[{"key":)"
          R"("profile.cookie_controls_mode","type":"NUMBER","value":1}]])",
          R"(cr.webUIResponse["b",true,true])"}));
  // A refused write still resolves, with false as its result, unlike the rejected getPref above.
  EXPECT_EQ(Send(kSettingsPrivateSetPref, R"(["c","test.unlisted",true])"),
            std::vector<std::string>{R"(cr.webUIResponse["c",true,false])"});

  web_ui_.ProcessWebUIMessage(kSettingsPrivateGetAllPrefs,
                              Parse(R"(["d"])").GetList());
  std::vector<content::WebUI::JavascriptCall> calls =
      web_ui_.TakeJavascriptCalls();
  ASSERT_EQ(calls.size(), 1u);
  // The arguments are the callback id, the success flag and the result, so index 2 is the list.
  const base::Value::List& prefs = calls[0].args[2].GetList();
  EXPECT_FALSE(prefs.empty());
  for (const base::Value& pref : prefs) {
    EXPECT_NE(*pref.GetDict().FindString("key"), kUnlisted);
  }

  // An unserved key's change is not sent.
  profile_.GetPrefs()->SetBoolean(kUnlisted, true);
  EXPECT_TRUE(web_ui_.TakeJavascriptCalls().empty());
}

}  // namespace
}  // namespace extensions
