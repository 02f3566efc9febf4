/*
 * Drives the handler as a page would, by sending messages through a WebUI and reading the script
 * calls made in return. The fixture builds a profile, its contents and a WebUI with the handler
 * added; its helpers send a message or drain the recorded calls. Draining discards what was
 * recorded, so a Get between a change and TakeChangeEvents would lose the events. The tests cover
 * round trips from setter to getter, refused arguments, and which changes send an event. Within a
 * test the cases share one map, so their order matters.
 */
#include "browser/ui/webui/settings/pelva_default_palisar_handler.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/scoped_log_capture.h"
#include "base/test/task_environment.h"
#include "base/values.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/test/base/testing_profile.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/content_settings/core/browser/pelva_content_settings_registry.h"
#include "components/content_settings/core/common/pref_names.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "url/gurl.h"

namespace {

// Wraps a single value, as a well-formed message to this handler takes exactly one argument.
base::Value::List Args(base::Value value) {
  return base::Value::List().Append(std::move(value));
}

class PelvaDefaultPalisarHandlerTest : public testing::Test {
 protected:
  // The body runs after the member initializers, so the content types and profile_ already exist
  // here.
  PelvaDefaultPalisarHandlerTest() {
    contents_ = content::WebContents::Create(
        content::WebContents::CreateParams(profile_.get()));
    web_ui_ = std::make_unique<content::WebUI>(contents_.get());
    // Adding the handler is what gets its messages registered; nothing else in the fixture calls
    // RegisterMessages.
    web_ui_->AddMessageHandler(std::make_unique<PelvaDefaultPalisarHandler>());
  }

  // The same map the handler writes to, as both ask the factory with the same profile.
  HostContentSettingsMap* map() {
    return HostContentSettingsMapFactory::GetForProfile(profile_.get());
  }

  // The answer to getter `message`; none when nothing was answered.
  std::optional<base::Value> Get(const char* message) {
    // The text "cb" stands as the callback id and is matched again below to tell the answer from
    // other calls.
    web_ui_->ProcessWebUIMessage(message, Args(base::Value("cb")));
    std::optional<base::Value> answer;
    // Change events waiting from before are drained here too and are not kept.
    for (auto& call : web_ui_->TakeJavascriptCalls()) {
      // A response carries the id, a success flag and the value, hence three arguments with the
      // answer at index 2.
      if (call.function == "cr.webUIResponse" && call.args.size() == 3 &&
          call.args[0] == base::Value("cb")) {
        answer = call.args[2].Clone();
      }
    }
    return answer;
  }

  // Gives no result: a refusal has to be seen in the log or through a later read.
  void Set(const char* message, base::Value value) {
    web_ui_->ProcessWebUIMessage(message, Args(std::move(value)));
  }

  // How many change events the page has been sent since the last count.
  int TakeChangeEvents() {
    int events = 0;
    for (auto& call : web_ui_->TakeJavascriptCalls()) {
      // A getter's answer must have been drained before this is called, as a leftover response
      // fails here.
      EXPECT_EQ(call.function, "cr.webUIListenerCallback");
      if (!call.args.empty() &&
          call.args[0] == base::Value(kPalisarSettingsChangedEvent)) {
        EXPECT_EQ(call.args.size(), 1u);
        ++events;
      }
    }
    return events;
  }

  // Declared first, so it is there before the profile and outlives it.
  base::test::TaskEnvironment task_environment_;
  // The system's content-settings types exist before the profile's map.
  bool installed_ = (content_settings::InstallPelvaContentSettings(), true);
  // Members go in reverse order: the WebUI with its handler first, then the contents, then the
  // profile that both use.
  std::unique_ptr<TestingProfile> profile_ = std::make_unique<TestingProfile>();
  std::unique_ptr<content::WebContents> contents_;
  std::unique_ptr<content::WebUI> web_ui_;
};

// Each table case writes through a setter and reads through a getter, with the state of earlier
// cases left in place. Opposite values follow each other, such as false and then true for ads, so
// a setter that did nothing would fail one of the two.
TEST_F(PelvaDefaultPalisarHandlerTest, SettersWriteTheDefaultsGettersReadThem) {
  const struct {
    const char* setter;
    base::Value value;
    const char* getter;
    base::Value answer;
  } kCases[] = {
      {kSetAdControlTypeMessage, base::Value(false), kIsAdControlEnabledMessage,
       base::Value(false)},
      {kSetAdControlTypeMessage, base::Value(true), kIsAdControlEnabledMessage,
       base::Value(true)},
      {kSetCosmeticFilteringControlTypeMessage, base::Value("block"),
       kIsFirstPartyCosmeticFilteringEnabledMessage, base::Value(true)},
      {kSetCosmeticFilteringControlTypeMessage,
       base::Value("block_third_party"),
       kIsFirstPartyCosmeticFilteringEnabledMessage, base::Value(false)},
      {kSetCookieControlTypeMessage, base::Value("block"),
       kGetCookieControlTypeMessage, base::Value("block")},
      {kSetCookieControlTypeMessage, base::Value("allow"),
       kGetCookieControlTypeMessage, base::Value("allow")},
      {kSetCookieControlTypeMessage, base::Value("block_third_party"),
       kGetCookieControlTypeMessage, base::Value("block_third_party")},
      // On is the standard level, which reads back as "default".
      {kSetFingerprintingBlockEnabledMessage, base::Value(true),
       kGetFingerprintingControlTypeMessage, base::Value("default")},
      {kSetFingerprintingBlockEnabledMessage, base::Value(true),
       kGetFingerprintingBlockEnabledMessage, base::Value(true)},
      {kSetFingerprintingBlockEnabledMessage, base::Value(false),
       kGetFingerprintingControlTypeMessage, base::Value("allow")},
      {kSetFingerprintingBlockEnabledMessage, base::Value(false),
       kGetFingerprintingBlockEnabledMessage, base::Value(false)},
      {kSetFingerprintingControlTypeMessage, base::Value("block"),
       kGetFingerprintingControlTypeMessage, base::Value("block")},
      {kSetFingerprintingControlTypeMessage, base::Value("block_third_party"),
       kGetFingerprintingControlTypeMessage, base::Value("default")},
      {kSetHttpsUpgradeControlTypeMessage, base::Value("block"),
       kGetHttpsUpgradeControlTypeMessage, base::Value("block")},
      {kSetHttpsUpgradeControlTypeMessage, base::Value("allow"),
       kGetHttpsUpgradeControlTypeMessage, base::Value("allow")},
      {kSetForgetFirstPartyStorageEnabledMessage, base::Value(true),
       kGetForgetFirstPartyStorageEnabledMessage, base::Value(true)},
      {kSetForgetFirstPartyStorageEnabledMessage, base::Value(false),
       kGetForgetFirstPartyStorageEnabledMessage, base::Value(false)},
  };
  for (const auto& c : kCases) {
    // Cloned because base::Value cannot be copied implicitly and the table is const.
    Set(c.setter, c.value.Clone());
    // An unanswered getter gives an empty optional, which does not equal the expected value and so
    // fails too.
    EXPECT_EQ(Get(c.getter), c.answer) << c.setter << " " << c.value;
  }

  // Scripts: the platform's own default.
  Set(kSetNoScriptControlTypeMessage, base::Value(true));
  // The handler has no getter for scripts, so the result is read from the map.
  EXPECT_EQ(map()->GetDefaultContentSetting(ContentSettingsType::JAVASCRIPT),
            CONTENT_SETTING_BLOCK);
  // Shows that false lifts the block set just above.
  Set(kSetNoScriptControlTypeMessage, base::Value(false));
  EXPECT_EQ(map()->GetDefaultContentSetting(ContentSettingsType::JAVASCRIPT),
            CONTENT_SETTING_ALLOW);
}

// Puts known values in place, sends malformed messages, then reads the values again to show that
// nothing was written.
TEST_F(PelvaDefaultPalisarHandlerTest, RefusesArgumentsThePageNeverSends) {
  Set(kSetCosmeticFilteringControlTypeMessage, base::Value("block"));
  Set(kSetHttpsUpgradeControlTypeMessage, base::Value("block"));
  // Also allows script calls. Without that, a write that slipped through would send no event, and
  // the loop's check for an empty call list would prove less.
  ASSERT_EQ(Get(kIsFirstPartyCosmeticFilteringEnabledMessage),
            base::Value(true));
  web_ui_->TakeJavascriptCalls();

  const struct {
    const char* message;
    base::Value::List args;
  } kCases[] = {
      // A text outside the four control types.
      {kSetCosmeticFilteringControlTypeMessage, Args(base::Value("strict"))},
      {kSetHttpsUpgradeControlTypeMessage, Args(base::Value("BLOCK"))},
      {kSetCookieControlTypeMessage, Args(base::Value(""))},
      // Wrong kinds.
      {kSetCosmeticFilteringControlTypeMessage, Args(base::Value(0))},
      {kSetAdControlTypeMessage, Args(base::Value("false"))},
      {kSetNoScriptControlTypeMessage, Args(base::Value(1))},
      {kGetCookieControlTypeMessage, Args(base::Value(7))},
      // Wrong counts.
      {kSetForgetFirstPartyStorageEnabledMessage, base::Value::List()},
      {kSetFingerprintingBlockEnabledMessage,
       base::Value::List().Append(false).Append(false)},
      {kIsAdControlEnabledMessage, base::Value::List()},
      {kGetHttpsUpgradeControlTypeMessage,
       base::Value::List().Append("cb").Append("cb")},
  };
  for (const auto& c : kCases) {
    // One capture per case, so a line logged by an earlier case cannot satisfy this one.
    base::test::ScopedLogCapture log;
    // True is expected although the arguments are refused: the name has a handler, and the
    // arguments are judged inside it.
    EXPECT_TRUE(web_ui_->ProcessWebUIMessage(c.message, c.args));
    EXPECT_TRUE(log.Contains("Invalid input")) << c.message << " " << c.args;
    EXPECT_TRUE(web_ui_->TakeJavascriptCalls().empty()) << c.message;
  }
  // Still the values set at the start, so neither "strict" nor 0 reached the cosmetic rule, nor
  // "BLOCK" the HTTPS one.
  EXPECT_EQ(Get(kIsFirstPartyCosmeticFilteringEnabledMessage),
            base::Value(true));
  EXPECT_EQ(Get(kGetHttpsUpgradeControlTypeMessage), base::Value("block"));
  // The number 1 was not taken for true, so scripts are still allowed.
  EXPECT_EQ(map()->GetDefaultContentSetting(ContentSettingsType::JAVASCRIPT),
            CONTENT_SETTING_ALLOW);
}

// Goes from a page that has not asked yet, through one that listens, to one that has been cut off.
TEST_F(PelvaDefaultPalisarHandlerTest, TellsThePageOfDefaultChangesOnly) {
  // Nothing is sent before the page may be called.
  Set(kSetAdControlTypeMessage, base::Value(false));
  // No getter has run yet, so the handler may not call the page about the ad write.
  EXPECT_TRUE(web_ui_->TakeJavascriptCalls().empty());
  // Allows script calls and drains the answer, so the first case starts from zero. The ad default
  // is now off, which makes the write of true below a real change.
  ASSERT_TRUE(Get(kIsAdControlEnabledMessage));

  const ContentSettingsPattern site =
      ContentSettingsPattern::FromString("[*.]example.com");
  const ContentSettingsPattern other =
      ContentSettingsPattern::FromString("[*.]other.com");
  const struct {
    const char* name;
    std::function<void()> change;
    int events;
  } kCases[] = {
      // Ads and trackers: the trackers rule tells, the ads rule does not.
      {"ads", [&] { Set(kSetAdControlTypeMessage, base::Value(true)); }, 1},
      {"scripts",
       [&] { Set(kSetNoScriptControlTypeMessage, base::Value(true)); }, 0},
      {"site pair",
       [&] {
         // Neither pattern is the wildcard, so the handler drops the change although its type is a
         // reported one.
         map()->SetContentSettingCustomScope(
             site, other, ContentSettingsType::PELVA_COSMETIC_FILTERING,
             CONTENT_SETTING_BLOCK);
       },
       0},
      {"wildcard secondary",
       [&] {
         // The same rule with a wildcard as secondary pattern is reported, even though it is for
         // one site.
         map()->SetContentSettingCustomScope(
             site, ContentSettingsPattern::Wildcard(),
             ContentSettingsType::PELVA_COSMETIC_FILTERING,
             CONTENT_SETTING_BLOCK);
       },
       1},
      {"wildcard site of another type",
       [&] {
         // Passes the pattern test, but PELVA_REFERRERS is not in the handler's list of types.
         map()->SetContentSettingCustomScope(
             site, ContentSettingsPattern::Wildcard(),
             ContentSettingsType::PELVA_REFERRERS, CONTENT_SETTING_BLOCK);
       },
       0},
      {"third-party cookies",
       [&] {
         // Reaches the handler through the cookie settings' own observer and must be counted once,
         // not twice.
         profile_->GetPrefs()->SetInteger(
             prefs::kCookieControlsMode,
             static_cast<int>(
                 content_settings::CookieControlsMode::kBlockThirdParty));
       },
       1},
      {"forget first-party storage",
       [&] {
         Set(kSetForgetFirstPartyStorageEnabledMessage, base::Value(true));
       },
       1},
  };
  for (const auto& c : kCases) {
    // The events are counted straight after the change with no task run between, so the notice has
    // to arrive within the change itself.
    c.change();
    EXPECT_EQ(TakeChangeEvents(), c.events) << c.name;
  }

  // A reload stops the events until the page asks again.
  web_ui_->DisallowJavascriptOnAllHandlers();
  // The ad default has been on since the first case, so this is a real change, and it would send
  // an event if calls were still allowed.
  Set(kSetAdControlTypeMessage, base::Value(false));
  EXPECT_EQ(TakeChangeEvents(), 0);
}

}  // namespace
