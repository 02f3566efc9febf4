/*
 * Checks the order in which a widget tells its delegate, its observers and its views what happens
 * to it, and which callback a dialog runs as it ends. Small recorders append words to a shared
 * Log, and tests compare the whole list, so an extra, lost or misplaced entry fails. Close() tells
 * at once but leaves the destruction to a posted task, which RunUntilIdle() lets run; CloseNow()
 * does both before it returns. The log must outlive the widgets, whose destruction still writes to
 * it.
 */
#include "ui/views/widget/widget.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/scoped_observation.h"
#include "ui/base/test/scoped_test_strings.h"
#include "ui/color/color_id.h"
#include "ui/strings/grit/ui_strings.h"
#include "ui/views/test/views_test_base.h"
#include "ui/views/view.h"
#include "ui/views/widget/widget_delegate.h"
#include "ui/views/widget/widget_observer.h"
#include "ui/views/window/dialog_delegate.h"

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
    // Lets go while the widget is still valid; otherwise the observation would later try to remove
    // itself from a widget that is gone.
    observation_.Reset();
  }
  void OnWidgetActivationChanged(Widget* widget, bool active) override {
    log_->push_back(prefix_ + (active ? "active" : "inactive"));
  }
  void OnWidgetVisibilityChanged(Widget* widget, bool visible) override {
    log_->push_back(prefix_ + (visible ? "shown" : "hidden"));
  }
  // Bounds, closing and destruction entries carry no prefix, unlike those for activation and
  // visibility. Only the size is logged, so bounds of (5, 5, 300, 100) read "bounds 300x100".
  void OnWidgetBoundsChanged(Widget* widget, const gfx::Rect& bounds) override {
    log_->push_back("bounds " + std::to_string(bounds.width()) + "x" +
                    std::to_string(bounds.height()));
  }

  // The observation holds one widget at a time, so a test that watches two needs a second
  // observer.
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
  // This entry shows when a widget that owns its delegate lets it go, relative to the views and
  // the observers' last call.
  ~LoggedDelegate() override { log_->push_back("delegate deleted"); }
  void WindowWillClose() override { log_->push_back("will close"); }

 private:
  Log* log_;
};

class WidgetTest : public ViewsTestBase {
 protected:
  // Declared before the observer that points to it, so it is destroyed after it. Widgets local to
  // a test body go earlier still, while both can take their entries.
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
  // A view outside any widget's tree answers null.
  EXPECT_EQ(View().GetWidget(), nullptr);
  EXPECT_EQ(contents->bounds(), gfx::Rect(0, 0, 200, 200));

  // The old contents are destroyed during the call, not when the widget goes, so their entry is
  // there on the next line.
  widget->SetContentsView(std::make_unique<View>());
  EXPECT_EQ(log_, Log{"first deleted"});
  EXPECT_EQ(Widget::GetWidgetForNativeWindow(widget->GetNativeWindow()),
            widget.get());
  EXPECT_EQ(Widget::GetWidgetForNativeWindow(nullptr), nullptr);
}

// A view that logs when it joins a widget.
class JoiningView : public View {
 public:
  JoiningView(Log* log, std::string name) : log_(log), name_(std::move(name)) {}

 private:
  void AddedToWidget() override { log_->push_back(name_ + " added"); }

  Log* log_;
  std::string name_;
};

TEST_F(WidgetTest, ViewsHearWhenTheyJoinAWidgetParentsFirst) {
  auto outer = std::make_unique<JoiningView>(&log_, "outer");
  outer->AddChildView(std::make_unique<JoiningView>(&log_, "inner"));
  // Joining a parent that is itself in no widget gives no word; the call waits until the whole
  // tree is attached.
  EXPECT_EQ(log_, Log{});

  std::unique_ptr<Widget> widget = CreateTestWidget();
  View* contents = widget->SetContentsView(std::move(outer));
  // The outer parentheses keep the macro from taking the comma inside the braces as the end of an
  // argument.
  EXPECT_EQ(log_, (Log{"outer added", "inner added"}));

  // The tree is already in a widget, so the new view hears at once, and the views above it are not
  // told again.
  contents->AddChildView(std::make_unique<JoiningView>(&log_, "late"));
  EXPECT_EQ(log_, (Log{"outer added", "inner added", "late added"}));
}

TEST_F(WidgetTest, ViewsReadTheirWidgetsColourProviderAndTheCurrentLayout) {
  std::unique_ptr<Widget> widget = CreateTestWidget();
  // AddChildView() returns the child, so this is the view below the contents, which shows that the
  // provider is reached from deeper in the tree.
  View* inner = widget->SetContentsView(std::make_unique<View>())
                    ->AddChildView(std::make_unique<View>());
  ASSERT_EQ(inner->GetColorProvider(), color_provider());
  EXPECT_NE(inner->GetColorProvider()->GetColor(ui::kColorSeparator),
            ui::kPlaceholderColor);
  EXPECT_EQ(View().GetColorProvider(), nullptr);
  EXPECT_EQ(LayoutProvider::Get(), layout_provider());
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
  // Changes the size alone: the origin stays at (5, 5), while the root view, measured in the
  // widget's own coordinates, stays at (0, 0).
  a->SetSize(gfx::Size(40, 20));
  EXPECT_EQ(a->GetWindowBoundsInScreen(), gfx::Rect(5, 5, 40, 20));
  EXPECT_EQ(a->GetRootView()->bounds(), gfx::Rect(0, 0, 40, 20));
  a->Activate();
  a->Hide();
  // Showing a gives "shown", "active". Showing b gives "b shown", then a's "inactive" before "b
  // active": the widget that loses activation is told before the one that gains it. Activating a
  // again gives "b inactive", "active", and hiding it gives "inactive" before "hidden".
  EXPECT_EQ(log_, (Log{"shown", "active", "b shown", "inactive", "b active",
                       "bounds 300x100", "bounds 40x20", "b inactive", "active",
                       "inactive", "hidden"}));
  EXPECT_FALSE(a->IsActive());
  // Hiding the active widget does not hand activation to the other visible one.
  EXPECT_FALSE(b->IsActive());
}

TEST_F(WidgetTest, CloseTellsAtOnceAndDestroysInAPostedTask) {
  std::unique_ptr<Widget> widget = CreateTestWidget();
  auto* delegate = new LoggedDelegate(&log_);
  // Passes ownership of the raw pointer to the widget made below, so the test must not delete it.
  delegate->SetOwnedByWidget(true);
  Widget::InitParams params = CreateParams();
  params.delegate = delegate;
  // Replaces the plain test widget with one that has the logging delegate. The observer is
  // attached only afterwards, so the first widget's end leaves no entry.
  widget = std::make_unique<Widget>(std::move(params));
  EXPECT_EQ(delegate->GetWidget(), widget.get());
  widget->SetContentsView(std::make_unique<LoggedView>(&log_, "contents"));
  observer_.Observe(widget.get());
  widget->Show();
  // Drops the entries from Show(), so the lists below hold the close alone.
  log_.clear();

  widget->CloseWithReason(Widget::ClosedReason::kLostFocus);
  widget->Close();  // a second close is ignored
  EXPECT_TRUE(widget->IsClosed());
  // The first close sets the reason; the plain Close() after it does not overwrite kLostFocus.
  EXPECT_EQ(widget->closed_reason(), Widget::ClosedReason::kLostFocus);
  // Pins the number too, so reordering the enum fails here.
  EXPECT_EQ(static_cast<int>(widget->closed_reason()), 3);
  EXPECT_EQ(log_, (Log{"will close", "closing"}));
  // Between the close and the posted task the views are still there.
  ASSERT_NE(widget->GetContentsView(), nullptr);

  task_environment()->RunUntilIdle();
  // The views go before the delegate, and the observers' last call comes after both.
  EXPECT_EQ(log_, (Log{"will close", "closing", "destroying",
                       "contents deleted", "delegate deleted", "destroyed"}));
  // The test still owns the Widget object, so it can be asked after its window is gone: it has no
  // root view and is no longer found by its native window.
  EXPECT_EQ(widget->GetRootView(), nullptr);
  EXPECT_FALSE(widget->IsVisible());
  EXPECT_EQ(Widget::GetWidgetForNativeWindow(widget->GetNativeWindow()),
            nullptr);
}

TEST_F(WidgetTest, ClosingCallbacksRunOnceAfterWillCloseInOrder) {
  auto* delegate = new LoggedDelegate(&log_);
  delegate->SetOwnedByWidget(true);
  // Registered before any widget exists; the delegate keeps the callbacks until a widget that uses
  // it closes.
  for (const char* name : {"first", "second"}) {
    // BindOnce() wants a lambda without captures, so the log and the name are bound as arguments.
    delegate->RegisterWindowClosingCallback(base::BindOnce(
        [](Log* log, std::string name) { log->push_back(name); }, &log_,
        std::string(name)));
  }
  Widget::InitParams params = CreateParams();
  params.delegate = delegate;
  auto widget = std::make_unique<Widget>(std::move(params));
  observer_.Observe(widget.get());

  widget->Close();
  // The closing half is already done, so this adds only the destruction: "will close" and
  // "closing" appear once.
  widget->CloseNow();  // closing again runs none of them
  EXPECT_EQ(log_, (Log{"will close", "first", "second", "closing",
                       "destroying", "delegate deleted", "destroyed"}));
}

TEST_F(WidgetTest, CloseNowDestroysAtOnceAndAPendingCloseThenDoesNothing) {
  std::unique_ptr<Widget> widget = CreateTestWidget();
  observer_.Observe(widget.get());
  widget->Close();
  widget->CloseNow();
  EXPECT_EQ(log_, (Log{"closing", "destroying", "destroyed"}));
  // The task that Close() posted runs now, finds the widget already destroyed and adds no fourth
  // entry.
  task_environment()->RunUntilIdle();
  EXPECT_EQ(log_.size(), 3u);
}

TEST_F(WidgetTest, WidgetDeletedBeforeItsPostedDestructionGoesOnce) {
  std::unique_ptr<Widget> widget = CreateTestWidget();
  observer_.Observe(widget.get());
  widget->Close();
  // Here the Widget object itself is freed before the task runs, so the task must not touch it.
  // The destructor still sends "destroying" and "destroyed", without a second "closing".
  widget.reset();
  task_environment()->RunUntilIdle();
  EXPECT_EQ(log_, (Log{"closing", "destroying", "destroyed"}));
}

TEST_F(WidgetTest, NativeOwnedWidgetDeletesItselfAndItsParentClosesIt) {
  std::unique_ptr<Widget> parent = CreateTestWidget();
  Widget::InitParams params(Widget::InitParams::TYPE_BUBBLE);
  params.parent = parent->GetNativeWindow();
  params.name = "Child";
  // Made with plain parameters and held by a raw pointer: this widget deletes itself once its
  // window is destroyed, so no unique_ptr may own it.
  auto* child = new Widget(std::move(params));
  child->SetContentsView(std::make_unique<LoggedView>(&log_, "child view"));
  // Only the child is watched, so the parent's own closing adds nothing to the log.
  observer_.Observe(child);
  EXPECT_EQ(child->parent(), parent.get());
  EXPECT_EQ(child->GetName(), "Child");
  EXPECT_EQ(parent->GetChildWidgets(), std::vector<Widget*>{child});

  // The child is closed and destroyed within this call; `child` dangles afterwards.
  parent->CloseNow();
  EXPECT_EQ(log_,
            (Log{"closing", "destroying", "child view deleted", "destroyed"}));
}

// A window kind with a root view of its own; it logs its own going.
class OwnRootWidget : public Widget {
 public:
  explicit OwnRootWidget(Log* log) : log_(log) {}
  ~OwnRootWidget() override { log_->push_back("own widget deleted"); }

 protected:
  // Uses log_, so it may run only once the constructor has set it.
  std::unique_ptr<View> CreateRootView() override {
    return std::make_unique<LoggedView>(log_, "own root");
  }

 private:
  Log* log_;
};

TEST_F(WidgetTest, SubclassMakesTheRootViewAndDeletesItselfAsItself) {
  auto* widget = new OwnRootWidget(&log_);
  // Init() is a separate step because a virtual call made from Widget's constructor would not
  // reach the CreateRootView() override of a subclass.
  widget->Init(Widget::InitParams(Widget::InitParams::TYPE_WINDOW));
  View* contents = widget->SetContentsView(std::make_unique<View>());
  ASSERT_TRUE(widget->GetRootView());
  EXPECT_EQ(contents->parent(), widget->GetRootView());
  EXPECT_EQ(contents->GetWidget(), widget);

  widget->CloseNow();
  // The second entry comes from the subclass's destructor, so the widget deleted itself through a
  // virtual one. `widget` is no longer valid here.
  EXPECT_EQ(log_, (Log{"own root deleted", "own widget deleted"}));
}

// The callback a dialog ran, written to a log.
base::OnceClosure Record(Log* log, std::string name) {
  return base::BindOnce(
      [](Log* log, std::string name) { log->push_back(name); }, log,
      std::move(name));
}

class DialogOnWidgetTest : public ViewsTestBase {
 protected:
  // A dialog in a window over `parent_`, its callbacks writing to log_.
  DialogDelegateView* ShowDialog() {
    auto dialog = std::make_unique<DialogDelegateView>();
    dialog->SetAcceptCallback(Record(&log_, "accept"));
    dialog->SetCancelCallback(Record(&log_, "cancel"));
    dialog->SetCloseCallback(Record(&log_, "close"));
    // Taken before the move. The widget owns the dialog from then on, so the pointer is good only
    // until that widget is destroyed.
    DialogDelegateView* raw = dialog.get();
    Widget* widget = DialogDelegate::CreateDialogWidget(
        std::move(dialog), nullptr, parent_->GetNativeWindow());
    widget->Show();
    return raw;
  }

  // Before the parent, whose going closes the dialogs, which write to it.
  Log log_;
  std::unique_ptr<Widget> parent_ = CreateTestWidget();
};

TEST_F(DialogOnWidgetTest, EachEndRunsOneCallbackOnce) {
  using Reason = Widget::ClosedReason;
  enum class End { kAccept, kCancel, kClose, kCloseNow, kParentGone };
  const struct {
    End end;
    // Used only by kClose; in the other rows it just shows up in the trace.
    Reason reason;
    const char* ran;
  } kCases[] = {
      {End::kAccept, Reason::kUnspecified, "accept"},
      {End::kCancel, Reason::kUnspecified, "cancel"},
      {End::kClose, Reason::kEscKeyPressed, "cancel"},
      {End::kClose, Reason::kCancelButtonClicked, "cancel"},
      {End::kClose, Reason::kCloseButtonClicked, "close"},
      {End::kClose, Reason::kLostFocus, "close"},
      {End::kClose, Reason::kUnspecified, "close"},
      {End::kClose, Reason::kAcceptButtonClicked, "close"},
      {End::kCloseNow, Reason::kUnspecified, "close"},
      {End::kParentGone, Reason::kUnspecified, "close"},
  };
  // The rows share one parent but each gets a new dialog, since a dialog that has ended never runs
  // a callback again.
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << "end " << static_cast<int>(c.end) << ", reason "
                 << static_cast<int>(c.reason));
    log_.clear();
    DialogDelegateView* dialog = ShowDialog();
    Widget* widget = dialog->GetWidget();
    switch (c.end) {
      case End::kAccept:
        dialog->Accept();
        // The widget can still be read because Accept() closes it with CloseWithReason(), which
        // leaves the destruction to a posted task.
        EXPECT_EQ(widget->closed_reason(), Reason::kAcceptButtonClicked);
        break;
      case End::kCancel:
        dialog->Cancel();
        EXPECT_EQ(widget->closed_reason(), Reason::kCancelButtonClicked);
        break;
      case End::kClose:
        // The reason picks the callback: kEscKeyPressed logs "cancel" and kLostFocus logs "close".
        // kAcceptButtonClicked also logs "close", as only Accept() itself runs the accept
        // callback.
        widget->CloseWithReason(c.reason);
        // Asked again while the window waits for its destruction.
        dialog->Accept();
        dialog->Cancel();
        break;
      case End::kCloseNow:
        // Destroys widget and dialog before returning, so neither pointer may be used after this.
        widget->CloseNow();
        break;
      case End::kParentGone:
        parent_->CloseNow();
        // Restores a parent, which ShowDialog() needs for any row that follows.
        parent_ = CreateTestWidget();
        break;
    }
    // Checked twice: the callback has run by the time the end returns, and the posted destruction
    // adds no other.
    EXPECT_EQ(log_, Log{c.ran});
    task_environment()->RunUntilIdle();
    EXPECT_EQ(log_, Log{c.ran});
  }
}

TEST_F(DialogOnWidgetTest, DialogIsTheWidgetsContents) {
  auto dialog = std::make_unique<DialogDelegateView>();
  dialog->SetUseDefaultFillLayout(true);
  View* child = dialog->AddChildView(std::make_unique<View>());
  child->SetPreferredSize(gfx::Size(30, 10));
  DialogDelegateView* raw = dialog.get();
  Widget* widget = DialogDelegate::CreateDialogWidget(
      std::move(dialog), nullptr, parent_->GetNativeWindow());
  EXPECT_EQ(widget->GetContentsView(), raw);
  EXPECT_EQ(widget->widget_delegate(), raw);
  EXPECT_EQ(widget->parent(), parent_.get());
  EXPECT_EQ(widget->type(), Widget::InitParams::TYPE_WINDOW);
  // With the fill layout and default margins the dialog asks for just what its child prefers, 30
  // by 10; given 60 by 40, it stretches the child to all of it.
  EXPECT_EQ(raw->GetPreferredSize(), gfx::Size(30, 10));
  widget->SetBounds(gfx::Rect(0, 0, 60, 40));
  EXPECT_EQ(child->bounds(), gfx::Rect(0, 0, 60, 40));
  EXPECT_EQ(raw->GetAccessibleRole(), ax::mojom::Role::kDialog);
  // Destroys the dialog with its widget; `raw` and `child` go with it.
  widget->CloseNow();
}

TEST(DialogDelegateTest, WithoutAWidgetAcceptRunsItsCallbackOnce) {
  Log log;
  DialogDelegateView dialog;
  dialog.SetAcceptCallback(Record(&log, "accept"));
  dialog.SetCancelCallback(Record(&log, "cancel"));
  // GetWidget() is null here, so the callback runs and there is nothing to close. The two calls
  // after it find the dialog ended and return.
  dialog.Accept();
  dialog.Accept();
  dialog.Cancel();
  EXPECT_EQ(log, Log{"accept"});
  EXPECT_TRUE(dialog.has_ended());
}

TEST(DialogDelegateTest, ButtonLabelsDefaultToTheToolkitsTexts) {
  // Replaces the toolkit's texts while in scope, so the test does not depend on their real
  // wording.
  ui::ScopedTestStrings strings(
      {{IDS_APP_OK, "OK text"}, {IDS_APP_CANCEL, "Cancel text"}});
  DialogDelegateView dialog;
  EXPECT_EQ(dialog.GetDialogButtonLabel(ui::mojom::DialogButton::kOk),
            u"OK text");
  EXPECT_EQ(dialog.GetDialogButtonLabel(ui::mojom::DialogButton::kCancel),
            u"Cancel text");
  // A label set for a button wins over the default.
  dialog.SetButtonLabel(ui::mojom::DialogButton::kOk, u"Done");
  EXPECT_EQ(dialog.GetDialogButtonLabel(ui::mojom::DialogButton::kOk), u"Done");
}

}  // namespace
}  // namespace views
