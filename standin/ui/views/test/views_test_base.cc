/*
 * Gives view tests a colour provider, standard widget parameters and a final run of posted tasks.
 */
#include "ui/views/test/views_test_base.h"

#include <utility>

namespace views {

ViewsTestBase::ViewsTestBase() {
  ui::AddUiColorMixer(&color_provider_, ui::ColorProviderKey());
}

ViewsTestBase::~ViewsTestBase() = default;

void ViewsTestBase::TearDown() {
  // Run here, while the fixture's members still exist for the tasks to use.
  task_environment_.RunUntilIdle();
  testing::Test::TearDown();
}

Widget::InitParams ViewsTestBase::CreateParams(
    Widget::InitParams::Type type,
    Widget::InitParams::Ownership ownership) {
  Widget::InitParams params(type, ownership);
  params.bounds = gfx::Rect(0, 0, 200, 200);
  return params;
}

std::unique_ptr<Widget> ViewsTestBase::CreateTestWidget(
    Widget::InitParams::Type type) {
  auto widget = std::make_unique<Widget>(CreateParams(type));
  // The widget gets a pointer to the fixture's own provider, so it must not outlive the fixture.
  widget->SetColorProvider(&color_provider_);
  return widget;
}

}  // namespace views
