// A fixture for tests of views: a UI main thread with mock time, the views
// layout provider as the current one, a light-mode colour provider, and test
// widgets the test owns (CreateTestWidget gives them that colour provider). Whatever the test posted (a widget's destruction
// after Close() among it) runs before the fixture goes.
//
//   std::unique_ptr<views::Widget> widget = CreateTestWidget();
//   widget->SetContentsView(std::make_unique<MyView>());
//   widget->Close();
//   task_environment()->RunUntilIdle();  // the views are destroyed
//
// Threading: the test's thread.

#ifndef STANDIN_UI_VIEWS_TEST_VIEWS_TEST_BASE_H_
#define STANDIN_UI_VIEWS_TEST_VIEWS_TEST_BASE_H_

#include <memory>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "ui/color/color_provider.h"
#include "ui/views/layout/layout_provider.h"
#include "ui/views/widget/widget.h"

namespace views {

class ViewsTestBase : public testing::Test {
 protected:
  ViewsTestBase();
  ~ViewsTestBase() override;

  // Runs what is left posted.
  void TearDown() override;

  // Init parameters as tests want them: the test owns the widget.
  Widget::InitParams CreateParams(
      Widget::InitParams::Type type = Widget::InitParams::TYPE_WINDOW_FRAMELESS,
      Widget::InitParams::Ownership ownership =
          Widget::InitParams::CLIENT_OWNS_WIDGET);
  // A widget the test owns, made from CreateParams(type), at 0, 0, 200 x
  // 200, not shown.
  std::unique_ptr<Widget> CreateTestWidget(
      Widget::InitParams::Type type =
          Widget::InitParams::TYPE_WINDOW_FRAMELESS);

  base::test::TaskEnvironment* task_environment() { return &task_environment_; }
  ui::ColorProvider* color_provider() { return &color_provider_; }
  LayoutProvider* layout_provider() { return &layout_provider_; }

 private:
  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::MainThreadType::UI,
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  LayoutProvider layout_provider_;
  ui::ColorProvider color_provider_;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_TEST_VIEWS_TEST_BASE_H_
