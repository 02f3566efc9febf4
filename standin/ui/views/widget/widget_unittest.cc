#include "ui/views/widget/widget.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/scoped_observation.h"
#include "ui/views/test/views_test_base.h"
#include "ui/views/view.h"
#include "ui/views/widget/widget_delegate.h"
#include "ui/views/widget/widget_observer.h"

namespace views {
namespace {

using Log = std::vector<std::string>;

// Writes what a widget says, and what its delegate hears, to one log.
class RecordingObserver : public WidgetObserver {
 public:
  // Entries of widgets other than the first carry a `prefix`.
  explicit RecordingObserver(Log* log, std::string prefix = "")
      : log_(log), prefix_(std::move(prefix)) {}

  void OnWidgetClosing(Widget* widget) override { log_->push_back("closing"); }
  void OnWidgetDestroying(Widget* widget) override {
    log_->push_back("destroying");
  }
  void OnWidgetDestroyed(Widget* widget) override {
    log_->push_back("destroyed");
    observation_.Reset();
  }
  void OnWidgetActivationChanged(Widget* widget, bool active) override {
    log_->push_back(prefix_ + (active ? "active" : "inactive"));
  }
  void OnWidgetVisibilityChanged(Widget* widget, bool visible) override {
    log_->push_back(prefix_ + (visible ? "shown" : "hidden"));
  }
  void OnWidgetBoundsChanged(Widget* widget, const gfx::Rect& bounds) override {
    log_->push_back("bounds " + std::to_string(bounds.width()) + "x" +
                    std::to_string(bounds.height()));
  }

  void Observe(Widget* widget) { observation_.Observe(widget); }

 private:
  Log* log_;
  std::string prefix_;
  base::ScopedObservation<Widget, WidgetObserver> observation_{this};
};

// A view that logs its destruction.
class LoggedView : public View {
 public:
  LoggedView(Log* log, std::string name) : log_(log), name_(std::move(name)) {}
  ~LoggedView() override { log_->push_back(name_ + " deleted"); }

 private:
  Log* log_;
  std::string name_;
};

class LoggedDelegate : public WidgetDelegate {
 public:
  explicit LoggedDelegate(Log* log) : log_(log) {}
  ~LoggedDelegate() override { log_->push_back("delegate deleted"); }
  void WindowWillClose() override { log_->push_back("will close"); }

 private:
  Log* log_;
};

class WidgetTest : public ViewsTestBase {
 protected:
  Log log_;
  RecordingObserver observer_{&log_};
};

TEST_F(WidgetTest, RootViewOwnsTheContentsAndViewsFindTheirWidget) {
  std::unique_ptr<Widget> widget = CreateTestWidget();
  auto* contents =
      widget->SetContentsView(std::make_unique<LoggedView>(&log_, "first"));
  View* inner = contents->AddChildView(std::make_unique<View>());
  EXPECT_EQ(widget->GetContentsView(), contents);
  EXPECT_EQ(contents->parent(), widget->GetRootView());
  EXPECT_EQ(inner->GetWidget(), widget.get());
  EXPECT_EQ(View().GetWidget(), nullptr);
  EXPECT_EQ(contents->bounds(), gfx::Rect(0, 0, 200, 200));

  widget->SetContentsView(std::make_unique<View>());
  EXPECT_EQ(log_, Log{"first deleted"});
  EXPECT_EQ(Widget::GetWidgetForNativeWindow(widget->GetNativeWindow()),
            widget.get());
  EXPECT_EQ(Widget::GetWidgetForNativeWindow(nullptr), nullptr);
}

TEST_F(WidgetTest, ObserversHearOfVisibilityActivationAndBounds) {
  std::unique_ptr<Widget> a = CreateTestWidget();
  std::unique_ptr<Widget> b = CreateTestWidget();
  observer_.Observe(a.get());
  RecordingObserver b_observer(&log_, "b ");
  b_observer.Observe(b.get());

  a->Show();
  EXPECT_TRUE(a->IsVisible());
  EXPECT_TRUE(a->IsActive());
  b->Show();  // takes activation from a
  EXPECT_FALSE(a->IsActive());
  a->SetBounds(gfx::Rect(5, 5, 300, 100));
  a->SetBounds(gfx::Rect(5, 5, 300, 100));  // unchanged: no word
  a->SetSize(gfx::Size(40, 20));
  EXPECT_EQ(a->GetWindowBoundsInScreen(), gfx::Rect(5, 5, 40, 20));
  EXPECT_EQ(a->GetRootView()->bounds(), gfx::Rect(0, 0, 40, 20));
  a->Activate();
  a->Hide();
  EXPECT_EQ(log_, (Log{"shown", "active", "b shown", "inactive", "b active",
                       "bounds 300x100", "bounds 40x20", "b inactive", "active",
                       "inactive", "hidden"}));
  EXPECT_FALSE(a->IsActive());
  EXPECT_FALSE(b->IsActive());
}

TEST_F(WidgetTest, CloseTellsAtOnceAndDestroysInAPostedTask) {
  std::unique_ptr<Widget> widget = CreateTestWidget();
  auto* delegate = new LoggedDelegate(&log_);
  delegate->SetOwnedByWidget(true);
  Widget::InitParams params = CreateParams();
  params.delegate = delegate;
  widget = std::make_unique<Widget>(std::move(params));
  EXPECT_EQ(delegate->GetWidget(), widget.get());
  widget->SetContentsView(std::make_unique<LoggedView>(&log_, "contents"));
  observer_.Observe(widget.get());
  widget->Show();
  log_.clear();

  widget->CloseWithReason(Widget::ClosedReason::kLostFocus);
  widget->Close();  // a second close is ignored
  EXPECT_TRUE(widget->IsClosed());
  EXPECT_EQ(widget->closed_reason(), Widget::ClosedReason::kLostFocus);
  EXPECT_EQ(static_cast<int>(widget->closed_reason()), 3);
  EXPECT_EQ(log_, (Log{"will close", "closing"}));
  ASSERT_NE(widget->GetContentsView(), nullptr);

  task_environment()->RunUntilIdle();
  EXPECT_EQ(log_, (Log{"will close", "closing", "destroying",
                       "contents deleted", "delegate deleted", "destroyed"}));
  EXPECT_EQ(widget->GetRootView(), nullptr);
  EXPECT_FALSE(widget->IsVisible());
  EXPECT_EQ(Widget::GetWidgetForNativeWindow(widget->GetNativeWindow()),
            nullptr);
}

TEST_F(WidgetTest, CloseNowDestroysAtOnceAndAPendingCloseThenDoesNothing) {
  std::unique_ptr<Widget> widget = CreateTestWidget();
  observer_.Observe(widget.get());
  widget->Close();
  widget->CloseNow();
  EXPECT_EQ(log_, (Log{"closing", "destroying", "destroyed"}));
  task_environment()->RunUntilIdle();
  EXPECT_EQ(log_.size(), 3u);
}

TEST_F(WidgetTest, WidgetDeletedBeforeItsPostedDestructionGoesOnce) {
  std::unique_ptr<Widget> widget = CreateTestWidget();
  observer_.Observe(widget.get());
  widget->Close();
  widget.reset();
  task_environment()->RunUntilIdle();
  EXPECT_EQ(log_, (Log{"closing", "destroying", "destroyed"}));
}

TEST_F(WidgetTest, NativeOwnedWidgetDeletesItselfAndItsParentClosesIt) {
  std::unique_ptr<Widget> parent = CreateTestWidget();
  Widget::InitParams params(Widget::InitParams::TYPE_BUBBLE);
  params.parent = parent->GetNativeWindow();
  params.name = "Child";
  auto* child = new Widget(std::move(params));
  child->SetContentsView(std::make_unique<LoggedView>(&log_, "child view"));
  observer_.Observe(child);
  EXPECT_EQ(child->parent(), parent.get());
  EXPECT_EQ(child->GetName(), "Child");
  EXPECT_EQ(parent->GetChildWidgets(), std::vector<Widget*>{child});

  parent->CloseNow();
  EXPECT_EQ(log_,
            (Log{"closing", "destroying", "child view deleted", "destroyed"}));
}

}  // namespace
}  // namespace views
