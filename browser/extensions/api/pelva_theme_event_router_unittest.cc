/*
 * Drives the theme event router by changing the process-wide native theme and then reads what
 * reached the profile's EventRouter. The base fixture sets the stored mode to follow the system,
 * so a switch of the theme decides the reported type unless a test stores a choice. One fixture
 * keeps the router the profile was made with, the other removes it and lets each test build its
 * own on the stack.
 */
#include "browser/extensions/api/pelva_theme_event_router.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/functional/bind.h"
#include "browser/themes/pelva_dark_mode_utils.h"
#include "browser/ui/test/browser_process_window_test_base.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "extensions/browser/event_router.h"
#include "extensions/browser/event_router_factory.h"

namespace extensions {
namespace {

using Scheme = ui::NativeTheme::PreferredColorScheme;

class PelvaThemeTestBase : public BrowserProcessWindowTestBase {
 protected:
  void SetUp() override {
    BrowserProcessWindowTestBase::SetUp();
    // With a stored mode such as kDark the event would name that mode, whatever the system
    // switches to.
    local_state()->SetInteger(kPelvaDarkMode, pelva_dark_mode::kSameAsSystem);
  }
  void TearDown() override {
    // The native theme outlives each test, so a dark scheme left here would be the next test's
    // starting point.
    theme()->set_preferred_color_scheme(Scheme::kLight);
    BrowserProcessWindowTestBase::TearDown();
  }
  static ui::NativeTheme* theme() {
    return ui::NativeTheme::GetInstanceForNativeUi();
  }
  // The scheme is stored before the observers are told, so an observer that reads the theme during
  // the notification finds the new value.
  void SwitchSystemTo(Scheme scheme) {
    theme()->set_preferred_color_scheme(scheme);
    theme()->NotifyOnNativeThemeUpdated();
  }
};

// The profile is left without the router it was made with, so that each
// test's own router is the only one.
class PelvaThemeEventRouterTest : public PelvaThemeTestBase {
 protected:
  void SetUp() override {
    PelvaThemeTestBase::SetUp();
    // A second router on the same theme would turn one switch into two events and break the size
    // checks.
    PelvaThemeEventRouterFactory::GetInstance()->SetTestingFactory(
        profile_.get(), base::BindRepeating([](content::BrowserContext*) {
          return std::unique_ptr<KeyedService>();
        }));
  }
};

using PelvaThemeEventRouterOfProfileTest = PelvaThemeTestBase;

// Nothing here asks for the router: the profile was made with it.
TEST_F(PelvaThemeEventRouterOfProfileTest, TheProfileHasOneThatBroadcasts) {
  SwitchSystemTo(Scheme::kDark);

  const auto& events = EventRouter::Get(profile_.get())->broadcast_events();
  // An ASSERT, because the lines below index the first event and its first argument.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]->event_name, "pelvaTheme.onPelvaThemeTypeChanged");
  EXPECT_EQ(events[0]->restrict_to_browser_context, profile_.get());
  ASSERT_EQ(events[0]->event_args.size(), 1u);
  EXPECT_EQ(events[0]->event_args[0].GetString(), "Dark");
}

TEST_F(PelvaThemeEventRouterTest, BroadcastsTheTypeTheBrowserNowFollows) {
  PelvaThemeEventRouter router(profile_.get());
  SwitchSystemTo(Scheme::kDark);
  SwitchSystemTo(Scheme::kLight);

  const auto& events = EventRouter::Get(profile_.get())->broadcast_events();
  ASSERT_EQ(events.size(), 2u);
  for (const auto& event : events) {
    EXPECT_EQ(event->event_name, "pelvaTheme.onPelvaThemeTypeChanged");
    EXPECT_EQ(event->histogram_value, 606);
    EXPECT_EQ(event->restrict_to_browser_context, profile_.get());
    ASSERT_EQ(event->event_args.size(), 1u);
  }
  EXPECT_EQ(events[0]->event_args[0].GetString(), "Dark");
  EXPECT_EQ(events[1]->event_args[0].GetString(), "Light");
}

TEST_F(PelvaThemeEventRouterTest, AStoredChoiceIsWhatTheEventSays) {
  // The stored kDark wins over the switch to light below, so the event says "Dark".
  local_state()->SetInteger(kPelvaDarkMode, pelva_dark_mode::kDark);
  PelvaThemeEventRouter router(profile_.get());
  SwitchSystemTo(Scheme::kLight);
  const auto& events = EventRouter::Get(profile_.get())->broadcast_events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]->event_args[0].GetString(), "Dark");
}

TEST_F(PelvaThemeEventRouterTest, NothingWithoutARouterOrAfterItsEnd) {
  // With a null EventRouter the switch to dark has nowhere to deliver its event, and the
  // notification still has to return normally.
  EventRouterFactory::GetInstance()->SetTestingFactory(
      profile_.get(), base::BindRepeating([](content::BrowserContext*) {
        return std::unique_ptr<KeyedService>();
      }));
  {
    PelvaThemeEventRouter router(profile_.get());
    SwitchSystemTo(Scheme::kDark);
    EXPECT_EQ(EventRouter::Get(profile_.get()), nullptr);
    // Proves that the router was listening during the switch above, so the missing event is not
    // due to a missing observer.
    EXPECT_TRUE(theme()->HasObserver(&router));
  }
  // The router no longer observes once gone: a change reaches nothing.
  SwitchSystemTo(Scheme::kLight);
}

}  // namespace
}  // namespace extensions
