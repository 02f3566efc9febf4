/*
 * Sends the settings page's messages to the handler and compares the script calls that come back,
 * word for word. Each test opens its pages with OpenPage(), which fixes the page's reference value
 * at that moment, and then talks to them through Send(). All pages of a test share one local
 * state, so a change sent from one page can reach the others. The recording component updater
 * shows when the module was asked for.
 */
#include "browser/ui/webui/settings/widevine_settings_handler.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/scoped_path_override.h"
#include "base/test/task_environment.h"
#include "browser/widevine/recording_update_service.h"
#include "chrome/test/base/testing_browser_process.h"
#include "components/component_updater/component_updater_paths.h"
#include "components/component_updater/widevine_cdm_component_installer_policy.h"
#include "components/constants/pref_names.h"
#include "content/public/browser/web_ui.h"
#include "content/public/test/web_ui_call_texts.h"

namespace {

// Settings pages over a testing local state and component updater.
class WidevineSettingsHandlerTest : public testing::Test {
 protected:
  // The body runs once all members are built, so cus_ can be handed over although it is declared
  // last. The opt-in must be registered before OpenPage() reads it; its default of false is the
  // state each test starts from.
  WidevineSettingsHandlerTest() {
    browser_process_.testing_local_state()->registry()->RegisterBooleanPref(
        kWidevineOptedIn, false);
    browser_process_.SetComponentUpdater(&cus_);
  }

  // A settings page built now, as the settings controller builds it.
  std::unique_ptr<content::WebUI> OpenPage() {
    auto page = std::make_unique<content::WebUI>(nullptr);
    // The opt-in is read here, at the moment of opening, so two pages opened around a change hold
    // different reference values.
    page->AddMessageHandler(std::make_unique<WidevineSettingsHandler>(
        browser_process_.local_state()->GetBoolean(kWidevineOptedIn)));
    return page;
  }

  // Sends `message` with `args` and returns what the page was sent.
  std::vector<std::string> Send(content::WebUI& page,
                                const char* message,
                                base::Value::List args) {
    page.ProcessWebUIMessage(message, args);
    // Posted work has to finish before the texts are taken, or a late call would be missed here
    // and turn up in the next Send().
    task_environment_.RunUntilIdle();
    return content::TakeJavascriptCallTexts(page);
  }
  static base::Value::List Args(base::Value value) {
    return base::Value::List().Append(std::move(value));
  }

  // Built first and destroyed last, so the members below have a task environment for their whole
  // life.
  base::test::TaskEnvironment task_environment_;
  base::ScopedPathOverride component_dir_{component_updater::DIR_COMPONENT_USER};
  TestingBrowserProcess browser_process_;
  RecordingUpdateService cus_;
};

TEST_F(WidevineSettingsHandlerTest, OnThenOffEndsWithNoRestartNeeded) {
  std::unique_ptr<content::WebUI> a = OpenPage();
  std::unique_ptr<content::WebUI> b = OpenPage();
  // This request also allows script calls on page b. Without it, b would not get the events
  // expected of it below. In the answer, the first boolean says the request succeeded and the
  // second is the value.
  EXPECT_EQ(Send(*b, kIsWidevineEnabledMessage, Args(base::Value("b1"))),
            std::vector<std::string>{R"(cr.webUIResponse["b1",true,false])"});

  // Both pages were opened with the opt-in off, so on differs from the reference (true) and off
  // equals it again (false). Comparing whole vectors checks the order of the two events as well.
  const std::vector<std::string> on = {
      R"(cr.webUIListenerCallback["widevine-enabled-changed",true])",
      R"(cr.webUIListenerCallback["pelva-needs-restart-changed",true])"};
  const std::vector<std::string> off = {
      R"(cr.webUIListenerCallback["widevine-enabled-changed",false])",
      R"(cr.webUIListenerCallback["pelva-needs-restart-changed",false])"};
  // Page a may not be called yet when its own change lands.
  EXPECT_TRUE(
      Send(*a, kSetWidevineEnabledMessage, Args(base::Value(true))).empty());
  EXPECT_EQ(content::TakeJavascriptCallTexts(*b), on);
  // The request allows calls on page a from now on. Only the answer comes: the events of the
  // earlier change are not sent afterwards.
  EXPECT_EQ(Send(*a, kGetRestartNeededMessage, Args(base::Value("a1"))),
            std::vector<std::string>{R"(cr.webUIResponse["a1",true,true])"});
  EXPECT_EQ(Send(*a, kSetWidevineEnabledMessage, Args(base::Value(false))),
            off);
  EXPECT_EQ(content::TakeJavascriptCallTexts(*b), off);
  EXPECT_EQ(Send(*a, kGetRestartNeededMessage, Args(base::Value("a2"))),
            std::vector<std::string>{R"(cr.webUIResponse["a2",true,false])"});
  // The writes so far are on, off, on. Two of them turn the opt-in on, hence the two registrations
  // expected below.
  EXPECT_EQ(Send(*a, kSetWidevineEnabledMessage, Args(base::Value(true))), on);

  // Turning off kept the module; each turn on asks for it.
  EXPECT_EQ(cus_.registered,
            std::vector<std::string>(
                2, component_updater::kWidevineCdmComponentId));
}

TEST_F(WidevineSettingsHandlerTest, OffWhileOffWritesNothing) {
  std::unique_ptr<content::WebUI> page = OpenPage();
  // Script calls are allowed first, so that the empty result below means no event was fired, not
  // that the page could not be called yet.
  Send(*page, kIsWidevineEnabledMessage, Args(base::Value("cb")));
  EXPECT_TRUE(
      Send(*page, kSetWidevineEnabledMessage, Args(base::Value(false))).empty());
  // GetBoolean() would give false from the default too; HasPrefPath() tells whether a value was
  // stored.
  EXPECT_FALSE(browser_process_.local_state()->HasPrefPath(kWidevineOptedIn));
}

TEST_F(WidevineSettingsHandlerTest, APageOpenedAfterTheChangeNeedsNoRestart) {
  std::unique_ptr<content::WebUI> first = OpenPage();
  Send(*first, kSetWidevineEnabledMessage, Args(base::Value(true)));
  // This page is built with the opt-in already on, so its reference is true and the answer is
  // false, while a page opened before the change would answer true.
  std::unique_ptr<content::WebUI> later = OpenPage();
  EXPECT_EQ(
      Send(*later, kGetRestartNeededMessage, Args(base::Value("cb"))),
      std::vector<std::string>{R"(cr.webUIResponse["cb",true,false])"});
}

TEST_F(WidevineSettingsHandlerTest, MalformedMessagesDoNothing) {
  std::unique_ptr<content::WebUI> page = OpenPage();
  const struct {
    const char* message;
    base::Value::List args;
  } kCases[] = {
      {kGetRestartNeededMessage, base::Value::List()},
      {kGetRestartNeededMessage, Args(base::Value(1))},
      {kGetRestartNeededMessage, Args(base::Value("cb")).Append(true)},
      {kIsWidevineEnabledMessage, base::Value::List()},
      {kSetWidevineEnabledMessage, base::Value::List()},
      {kSetWidevineEnabledMessage, Args(base::Value(1))},
      {kSetWidevineEnabledMessage, Args(base::Value("true"))},
      {kSetWidevineEnabledMessage, Args(base::Value(true)).Append(true)},
  };
  // Send() takes its arguments by value and a List is moved, not copied, so each const case is
  // cloned.
  for (const auto& c : kCases) {
    EXPECT_TRUE(Send(*page, c.message, c.args.Clone()).empty()) << c.message;
  }
  // "setWidevineEnabled" has no answer, so an empty result alone does not prove that it was
  // ignored. The stored opt-in and the updater's record do.
  EXPECT_FALSE(browser_process_.local_state()->GetBoolean(kWidevineOptedIn));
  EXPECT_TRUE(cus_.registered.empty());
}

}  // namespace
