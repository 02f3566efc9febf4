/*
 * Tests which clicks reach a button's callback, which of them flip a toggle, and which image a
 * label button shows per state. The tests call the buttons directly with built events, and the
 * callbacks report through bound pointers to locals of the test.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/functional/callback.h"
#include "ui/base/models/image_model.h"
#include "ui/events/event.h"
#include "ui/gfx/vector_icon_types.h"
#include "ui/views/controls/button/label_button.h"
#include "ui/views/controls/button/toggle_button.h"

namespace views {
namespace {

constexpr gfx::VectorIcon kIcon{"icon"};

TEST(ButtonTest, ClickRunsTheCallbackWithTheEventsFlags) {
  std::vector<int> flags;
  Button button(base::BindRepeating(
      [](std::vector<int>* seen, const ui::Event& event) {
        seen->push_back(event.flags());
      },
      &flags));
  for (int f : {int{ui::EF_NONE}, ui::EF_COMMAND_DOWN | ui::EF_SHIFT_DOWN}) {
    button.NotifyClick(ui::Event(f));
  }
  EXPECT_EQ(flags, (std::vector<int>{ui::EF_NONE,
                                     ui::EF_COMMAND_DOWN | ui::EF_SHIFT_DOWN}));

  int closure_runs = 0;
  // Replaces the first callback, so the next click adds nothing to `flags`. A closure takes no
  // event and can only count its runs.
  button.SetCallback(
      base::BindRepeating([](int* runs) { ++*runs; }, &closure_runs));
  button.NotifyClick(ui::Event(ui::EF_ALT_DOWN));
  EXPECT_EQ(closure_runs, 1);
  // No callback: a click does nothing.
  Button().NotifyClick(ui::Event());
}

TEST(ToggleButtonTest, OnlyAClickTheButtonTakesFlipsItAndRunsTheCallback) {
  int runs = 0;
  ToggleButton toggle(base::BindRepeating([](int* runs) { ++*runs; }, &runs));
  const struct {
    int flags;
    bool on_after;
    int runs_after;
  } kCases[] = {
      // Only the left button is taken: the others change nothing.
      {ui::EF_RIGHT_MOUSE_BUTTON, false, 0},
      {ui::EF_MIDDLE_MOUSE_BUTTON, false, 0},
      {ui::EF_LEFT_MOUSE_BUTTON, true, 1},
      // No mouse button (a key press): taken.
      {ui::EF_NONE, false, 2},
  };
  // The cases share one toggle, so their order matters and the expected values build up: two
  // refused clicks leave it off with 0 runs, the left click turns it on (1 run), and the key press
  // turns it off again (2 runs).
  for (const auto& c : kCases) {
    toggle.NotifyClick(ui::Event(c.flags));
    EXPECT_EQ(toggle.GetIsOn(), c.on_after) << c.flags;
    EXPECT_EQ(runs, c.runs_after) << c.flags;
  }
  // The new flags replace the left button rather than add to it. The switch is off after the loop,
  // so this click turns it on and makes the third run.
  toggle.SetTriggerableEventFlags(ui::EF_RIGHT_MOUSE_BUTTON);
  toggle.NotifyClick(ui::Event(ui::EF_RIGHT_MOUSE_BUTTON));
  EXPECT_TRUE(toggle.GetIsOn());
  EXPECT_EQ(runs, 3);
}

TEST(LabelButtonTest, StatesWithoutAnImageShowTheNormalOne) {
  LabelButton button;
  // With no image set at all, the fallback to the normal state yields an empty image too.
  EXPECT_TRUE(button.GetImageModel(Button::STATE_HOVERED).IsEmpty());
  button.SetImageModel(Button::STATE_NORMAL,
                       ui::ImageModel::FromVectorIcon(kIcon, 1, 20));
  button.SetImageModel(Button::STATE_DISABLED,
                       ui::ImageModel::FromVectorIcon(kIcon, 2, 20));
  const struct {
    Button::ButtonState state;
    int color_id;
  } kCases[] = {{Button::STATE_NORMAL, 1},
                {Button::STATE_HOVERED, 1},
                {Button::STATE_PRESSED, 1},
                {Button::STATE_DISABLED, 2}};
  for (const auto& c : kCases) {
    EXPECT_EQ(button.GetImageModel(c.state).color_id(), c.color_id) << c.state;
  }
  // One repaint for each of the two SetImageModel() calls; reading the images schedules none.
  EXPECT_EQ(button.schedule_paint_count(), 2);
}

}  // namespace
}  // namespace views
