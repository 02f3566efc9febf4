#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/functional/callback.h"
#include "ui/base/models/image_model.h"
#include "ui/events/event.h"
#include "ui/gfx/vector_icon_types.h"
#include "ui/views/controls/button/label_button.h"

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
  button.SetCallback(
      base::BindRepeating([](int* runs) { ++*runs; }, &closure_runs));
  button.NotifyClick(ui::Event(ui::EF_ALT_DOWN));
  EXPECT_EQ(closure_runs, 1);
  // No callback: a click does nothing.
  Button().NotifyClick(ui::Event());
}

TEST(LabelButtonTest, StatesWithoutAnImageShowTheNormalOne) {
  LabelButton button;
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
  EXPECT_EQ(button.schedule_paint_count(), 2);
}

}  // namespace
}  // namespace views
