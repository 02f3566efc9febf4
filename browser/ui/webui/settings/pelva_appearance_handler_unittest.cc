/*
 * Drives the appearance handler as a page would, by sending messages through a WebUI and reading
 * the script calls it records. The fixture prepares the preferences first and adds the handler
 * last, because the handler starts watching them as soon as it exists. Get returns the answer to a
 * message, and TakeEvents returns the listener events. Both empty the same queue of recorded
 * calls, so the order in which a test uses them matters.
 */
#include "browser/ui/webui/settings/pelva_appearance_handler.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/command_line.h"
#include "base/test/task_environment.h"
#include "base/values.h"
#include "browser/themes/pelva_dark_mode_utils.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/content_settings/core/browser/pelva_content_settings_registry.h"
#include "components/prefs/pref_service.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"

namespace {

base::Value::List Args(base::Value value) {
  return base::Value::List().Append(std::move(value));
}

// Member order matters. The browser process precedes the handler, whose constructor reads its
// local state, and web_ui_ comes last so that it is destroyed first, while the preferences its
// handler watches still exist.
class PelvaAppearanceHandlerTest : public testing::Test {
 protected:
  PelvaAppearanceHandlerTest() {
    // Registered before the handler is added, since the handler watches this preference from its
    // constructor and reads it later.
    browser_process_.testing_local_state()->registry()->RegisterIntegerPref(
        kPelvaDarkMode, 0);
    auto* registry = profile_.GetTestingPrefService()->registry();
    // A preference cannot be registered twice, so this is done only when the profile does not have
    // it yet.
    if (!profile_.GetPrefs()->FindPreference(kNewTabPageShowsOptions)) {
      registry->RegisterIntegerPref(kNewTabPageShowsOptions, 0);
    }
    contents_ = content::WebContents::Create(
        content::WebContents::CreateParams(&profile_));
    web_ui_ = std::make_unique<content::WebUI>(contents_.get());
    web_ui_->AddMessageHandler(std::make_unique<PelvaAppearanceHandler>());
  }
  ~PelvaAppearanceHandlerTest() override {
    // The command line is shared by the whole process, so a switch left behind would change the
    // theme read by later tests. Removing a switch that was not set does nothing.
    base::CommandLine::ForCurrentProcess()->RemoveSwitch(
        pelva_dark_mode::kDarkModeSwitch);
  }

  // A response call carries the callback id, a success flag and the value, hence three arguments
  // with the value at index 2. The flag is not examined, and the result is empty when no response
  // came. Events waiting in the queue are thrown away, so take them before calling this.
  std::optional<base::Value> Get(const char* message) {
    web_ui_->ProcessWebUIMessage(message, Args(base::Value("cb")));
    std::optional<base::Value> answer;
    for (auto& call : web_ui_->TakeJavascriptCalls()) {
      if (call.function == "cr.webUIResponse" && call.args.size() == 3) {
        answer = call.args[2].Clone();
      }
    }
    return answer;
  }

  // The events sent since the last take, each as [name, data].
  std::vector<base::Value::List> TakeEvents() {
    std::vector<base::Value::List> events;
    for (auto& call : web_ui_->TakeJavascriptCalls()) {
      // A response left in the queue fails here, so a test must collect its answers with Get
      // first.
      EXPECT_EQ(call.function, "cr.webUIListenerCallback");
      events.push_back(std::move(call.args));
    }
    return events;
  }
  // One event `name` with `data`.
  static std::vector<base::Value::List> Event(const char* name,
                                              base::Value data) {
    std::vector<base::Value::List> events;
    events.push_back(base::Value::List().Append(name).Append(std::move(data)));
    return events;
  }

  PrefService* local_state() { return browser_process_.local_state(); }
  PrefService* prefs() { return profile_.GetPrefs(); }

  base::test::TaskEnvironment task_environment_;
  // The system's content-settings types exist before any profile's map, as
  // other tests of this program need them.
  bool installed_ = (content_settings::InstallPelvaContentSettings(), true);
  TestingBrowserProcess browser_process_;
  TestingProfile profile_;
  std::unique_ptr<content::WebContents> contents_;
  std::unique_ptr<content::WebUI> web_ui_;
};

TEST_F(PelvaAppearanceHandlerTest, ThemeTypeIsStoredAsSentAndReadWithTheSwitch) {
  // No event before the page may be called.
  local_state()->SetInteger(kPelvaDarkMode, 2);
  EXPECT_TRUE(TakeEvents().empty());

  // This is the first message, so it also shows that script is allowed before the value is stored.
  // The earlier 2 makes 1 a real change; writing an equal value would notify nobody.
  web_ui_->ProcessWebUIMessage(kSetPelvaThemeTypeMessage, Args(base::Value(1)));
  EXPECT_EQ(local_state()->GetInteger(kPelvaDarkMode), 1);
  EXPECT_EQ(TakeEvents(), Event(kPelvaThemeTypeChangedEvent, base::Value(1)));
  EXPECT_EQ(Get(kGetPelvaThemeTypeMessage), base::Value(1));

  // Any integer is stored; the page offers only the three.
  web_ui_->ProcessWebUIMessage(kSetPelvaThemeTypeMessage, Args(base::Value(7)));
  EXPECT_EQ(local_state()->GetInteger(kPelvaDarkMode), 7);
  // Clears the event caused by storing 7.
  TakeEvents();
  // Not an integer: refused.
  web_ui_->ProcessWebUIMessage(kSetPelvaThemeTypeMessage,
                               Args(base::Value("Dark")));
  EXPECT_EQ(local_state()->GetInteger(kPelvaDarkMode), 7);

  // The switch decides what is read, in any letter case.
  local_state()->SetInteger(kPelvaDarkMode, 1);
  TakeEvents();
  base::CommandLine::ForCurrentProcess()->AppendSwitchASCII(
      pelva_dark_mode::kDarkModeSwitch, "LIGHT");
  // The switch gives 2 although 1 is stored, and the next check confirms that reading did not
  // overwrite the preference.
  EXPECT_EQ(Get(kGetPelvaThemeTypeMessage), base::Value(2));
  EXPECT_EQ(local_state()->GetInteger(kPelvaDarkMode), 1);
}

TEST_F(PelvaAppearanceHandlerTest, EachNewTabPreferenceTellsTheDashboardFlag) {
  // Besides fetching the list, this message allows script. Without it, the preference changes
  // below would produce no events.
  std::optional<base::Value> answer = Get(kGetNewTabShowsOptionsListMessage);
  ASSERT_TRUE(answer && answer->is_list());
  // Refers into `answer`, which therefore has to stay alive and unchanged while the options are
  // checked.
  const base::Value::List& options = answer->GetList();
  ASSERT_EQ(options.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(options[i].GetDict().FindInt("value"), i);
    EXPECT_TRUE(options[i].GetDict().FindString("name"));
  }
  // The preference is still at its registered default here, and the dashboard settings are
  // offered.
  EXPECT_EQ(Get(kShouldShowNewTabDashboardSettingsMessage), base::Value(true));

  // The rows build on each other, as nothing is reset between them. Row four gives true because
  // option 1 from row three is still set when the home page becomes a new tab. In row six the home
  // page changes under option 2 and the flag stays false. Each row must change its preference's
  // value, or no event would come.
  const struct {
    const char* pref;
    base::Value value;
    bool flag;
  } kCases[] = {
      {prefs::kHomePageIsNewTabPage, base::Value(false), true},
      {prefs::kHomePage, base::Value("https://example.com/"), true},
      // The home page: the dashboard only when the home page is a new tab.
      {kNewTabPageShowsOptions, base::Value(1), false},
      {prefs::kHomePage, base::Value("chrome://newtab/"), true},
      // A blank page never shows the dashboard.
      {kNewTabPageShowsOptions, base::Value(2), false},
      {prefs::kHomePage, base::Value("https://example.org/"), false},
      {kNewTabPageShowsOptions, base::Value(0), true},
  };
  for (const auto& c : kCases) {
    prefs()->Set(c.pref, c.value);
    // Exactly one event is expected per change, even where the flag keeps its value, as in the
    // first two rows.
    EXPECT_EQ(TakeEvents(), Event(kShowNewTabDashboardSettingsChangedEvent,
                                  base::Value(c.flag)))
        << c.pref << " " << c.value;
  }
}

}  // namespace
