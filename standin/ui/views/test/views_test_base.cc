#include "ui/views/test/views_test_base.h"

#include <utility>

namespace views {

ViewsTestBase::ViewsTestBase() = default;
ViewsTestBase::~ViewsTestBase() = default;

void ViewsTestBase::TearDown() {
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
  return std::make_unique<Widget>(CreateParams(type));
}

}  // namespace views
