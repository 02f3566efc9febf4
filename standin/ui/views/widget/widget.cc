/*
 * Runs a widget's life from Init() to Destroy(), with the live list and the active widget shared
 * by all instances. Init() registers the widget, builds the root view, links the delegate and
 * takes its contents, then sizes the trees. Show, activation and bounds changes update the state
 * first and tell the observers afterwards. Both kinds of close meet in StartClosing(), which
 * announces once, and Destroy(), which tears down once; closing_ and destroyed_ guard them against
 * re-entry. Input goes to the event observers, and key presses on to the focus manager.
 */
#include "ui/views/widget/widget.h"

#include <algorithm>
#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "base/no_destructor.h"
#include "base/task/sequenced_task_runner.h"
#include "ui/base/accelerators/accelerator.h"
#include "ui/events/event.h"
#include "ui/events/event_observer.h"
#include "ui/views/focus/focus_manager.h"
#include "ui/views/interaction/element_tracker_views.h"
#include "ui/views/view.h"
#include "ui/views/widget/widget_delegate.h"
#include "ui/views/widget/widget_observer.h"
#include "ui/views/window/non_client_view.h"

namespace views {
namespace {

// The widgets not yet destroyed, oldest first: tokens resolve only through
// this list, so a stale token finds nothing, and children close in the
// order they were made.
std::vector<const Widget*>& LiveWidgets() {
  // Never destroyed, so a widget torn down during program exit can still erase itself from the
  // list.
  static base::NoDestructor<std::vector<const Widget*>> widgets;
  return *widgets;
}

Widget* g_active_widget = nullptr;

}  // namespace

Widget::InitParams::InitParams(Type type, Ownership ownership)
    : type(type), ownership(ownership) {}
Widget::InitParams::InitParams(InitParams&&) = default;
Widget::InitParams& Widget::InitParams::operator=(InitParams&&) = default;
Widget::InitParams::~InitParams() = default;

// static
Widget* Widget::GetWidgetForNativeWindow(gfx::NativeWindow window) {
  auto* widget = static_cast<Widget*>(window);
  const std::vector<const Widget*>& live = LiveWidgets();
  return window && std::find(live.begin(), live.end(), widget) != live.end()
             ? widget
             : nullptr;
}

Widget::Widget() = default;

Widget::Widget(InitParams params) {
  Init(std::move(params));
}

Widget::~Widget() {
  // False after the `delete this` in Destroy() and for a widget never initialised, so teardown
  // runs at most once.
  if (initialized_ && !destroyed_) {
    // The owner deletes it: destroy without deleting again.
    ownership_ = InitParams::CLIENT_OWNS_WIDGET;
    CloseNow();
  }
}

void Widget::Init(InitParams params) {
  CHECK(!initialized_);
  initialized_ = true;
  type_ = params.type;
  ownership_ = params.ownership;
  name_ = std::move(params.name);
  parent_ = params.parent;
  delegate_ = params.delegate;
  LiveWidgets().push_back(this);
  focus_manager_ = std::make_unique<FocusManager>();

  root_view_ = CreateRootView();
  root_view_->root_of_widget_ = this;
  root_view_->SetUseDefaultFillLayout(true);
  if (delegate_) {
    CHECK(!delegate_->widget_);
    delegate_->widget_ = this;
    View* contents = delegate_->GetContentsView();
    // A contents view with a parent is already owned by it; wrapping it in a second owner would
    // delete it twice.
    if (contents && !contents->parent()) {
      SetContentsViewImpl(std::unique_ptr<View>(contents));
    }
  }
  bounds_ = params.bounds;
  // The root view sits at (0, 0) whatever the screen position: bounds of (50, 60, 300, 200) give
  // it (0, 0, 300, 200). Adopted contents are in place by now, so this sizing covers them.
  root_view_->SetBoundsRect(gfx::Rect(bounds_.size()));
  if (delegate_) {
    // The frame is asked for last, when the delegate can already read the widget's bounds and
    // contents.
    frame_view_ = delegate_->CreateNonClientFrameView(this);
    if (frame_view_) {
      frame_view_->root_of_widget_ = this;
      frame_view_->SetBoundsRect(gfx::Rect(bounds_.size()));
    }
  }
}

std::unique_ptr<View> Widget::CreateRootView() {
  return std::make_unique<View>();
}

Widget* Widget::parent() const {
  return GetWidgetForNativeWindow(parent_);
}

std::vector<Widget*> Widget::GetChildWidgets() const {
  std::vector<Widget*> children;
  if (!GetNativeWindow()) {
    // Parentless widgets carry a null token too.
    return children;
  }
  for (const Widget* widget : LiveWidgets()) {
    if (widget->parent_ == GetNativeWindow()) {
      children.push_back(const_cast<Widget*>(widget));
    }
  }
  return children;
}

void Widget::SetContentsViewImpl(std::unique_ptr<View> view) {
  CHECK(root_view_);
  if (contents_view_) {
    // Drops the returned owner, so the old contents are destroyed here and pointers to them go
    // stale.
    root_view_->RemoveChildViewT(contents_view_);
  }
  contents_view_ = root_view_->AddChildView(std::move(view));
  root_view_->Layout();
}

void Widget::SetBounds(const gfx::Rect& bounds) {
  if (bounds == bounds_) {
    return;
  }
  bounds_ = bounds;
  if (root_view_) {
    root_view_->SetBoundsRect(gfx::Rect(bounds_.size()));
  }
  if (frame_view_) {
    frame_view_->SetBoundsRect(gfx::Rect(bounds_.size()));
  }
  for (WidgetObserver& observer : observers_) {
    observer.OnWidgetBoundsChanged(this, bounds_);
  }
}

void Widget::SetSize(const gfx::Size& size) {
  SetBounds(gfx::Rect(bounds_.x(), bounds_.y(), size.width(), size.height()));
}

void Widget::Show() {
  // Returns early for a visible widget, yet Activate() still runs, so Show() on a visible but
  // inactive widget activates it.
  ShowInactive();
  Activate();
}

void Widget::ShowInactive() {
  if (destroyed_ || closing_ || visible_) {
    return;
  }
  visible_ = true;
  for (WidgetObserver& observer : observers_) {
    observer.OnWidgetVisibilityChanged(this, true);
  }
}

void Widget::Hide() {
  if (!visible_) {
    return;
  }
  // Comes first, so observers hear of the lost activation while IsVisible() is still true.
  Deactivate();
  visible_ = false;
  for (WidgetObserver& observer : observers_) {
    observer.OnWidgetVisibilityChanged(this, false);
  }
}

void Widget::Activate() {
  if (destroyed_ || closing_ || active_) {
    return;
  }
  if (g_active_widget) {
    g_active_widget->Deactivate();
  }
  active_ = true;
  g_active_widget = this;
  for (WidgetObserver& observer : observers_) {
    observer.OnWidgetActivationChanged(this, true);
  }
}

void Widget::Deactivate() {
  if (!active_) {
    return;
  }
  active_ = false;
  if (g_active_widget == this) {
    g_active_widget = nullptr;
  }
  for (WidgetObserver& observer : observers_) {
    observer.OnWidgetActivationChanged(this, false);
  }
}

gfx::NativeWindow Widget::GetNativeWindow() const {
  return native_window_absent_ ? nullptr : const_cast<Widget*>(this);
}

void Widget::Close() {
  CloseWithReason(ClosedReason::kUnspecified);
}

void Widget::CloseWithReason(ClosedReason reason) {
  if (destroyed_ || !StartClosing(reason)) {
    return;
  }
  // The weak pointer turns the task into a no-op if the widget is deleted first; after a
  // CloseNow() in between, destroyed_ stops it.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(&Widget::Destroy, weak_factory_.GetWeakPtr()));
}

void Widget::CloseNow() {
  if (destroyed_) {
    return;
  }
  // The result is ignored: after an earlier Close() this announces nothing and the first reason
  // stays, but destruction still goes ahead now.
  StartClosing(ClosedReason::kUnspecified);
  Destroy();
}

bool Widget::StartClosing(ClosedReason reason) {
  if (closing_) {
    return false;
  }
  // Set before the callbacks, so a delegate or observer that closes the widget again starts no
  // second round.
  closing_ = true;
  closed_reason_ = reason;
  if (delegate_) {
    delegate_->WindowWillClose();
    delegate_->RunWindowClosingCallbacks();
  }
  for (WidgetObserver& observer : observers_) {
    observer.OnWidgetClosing(this);
  }
  return true;
}

void Widget::Destroy() {
  if (destroyed_) {
    return;
  }
  destroyed_ = true;
  // Children go while this widget is still listed, so their parent() resolves. The loop runs over
  // a copy because each child erases itself from the live list.
  for (Widget* child : GetChildWidgets()) {
    child->CloseNow();
  }
  if (g_active_widget == this) {
    g_active_widget = nullptr;
  }
  active_ = false;
  visible_ = false;
  for (WidgetObserver& observer : observers_) {
    observer.OnWidgetDestroying(this);
  }
  // From here the token resolves to null, also for the OnWidgetDestroyed() observers below.
  std::erase(LiveWidgets(), this);

  // A delegate that is a view of the tree goes with the tree.
  WidgetDelegate* delegate = std::exchange(delegate_, nullptr);
  // Read now, because a delegate inside the view tree is gone after root_view_.reset(). Such a
  // delegate must answer false, or it would be deleted twice.
  const bool delete_delegate = delegate && delegate->owned_by_widget();
  if (delegate) {
    delegate->widget_ = nullptr;
  }
  // Its elements stop being shown while the views are still whole.
  if (root_view_) {
    ElementTrackerViews::NotifyHidden(
        ElementTrackerViews::CollectDrawnElements(root_view_.get()),
        ElementTrackerViews::GetContextForWidget(this));
  }
  // The tree goes with its focus: the focus manager outlives it.
  // Its focused view, if any, is always in this widget's trees.
  if (focus_manager_) {
    focus_manager_->SetFocusedView(nullptr);
  }
  contents_view_ = nullptr;
  frame_view_.reset();
  root_view_.reset();
  if (delete_delegate) {
    delete delegate;
  }

  for (WidgetObserver& observer : observers_) {
    observer.OnWidgetDestroyed(this);
  }
  // Must stay last: no member may be touched after the delete.
  if (ownership_ == InitParams::NATIVE_WIDGET_OWNS_WIDGET) {
    delete this;
  }
}

void Widget::AddObserver(WidgetObserver* observer) {
  observers_.AddObserver(observer);
}

void Widget::RemoveObserver(WidgetObserver* observer) {
  observers_.RemoveObserver(observer);
}

bool Widget::HasObserver(const WidgetObserver* observer) const {
  return observers_.HasObserver(observer);
}

void Widget::OnKeyEvent(ui::KeyEvent* event) {
  NotifyEventObservers(*event);
  if (event->handled() || event->type() != ui::EventType::kKeyPressed ||
      destroyed_ || !focus_manager_) {
    return;
  }
  if (focus_manager_->ProcessAccelerator(
          ui::Accelerator(event->key_code(), event->flags()))) {
    event->SetHandled();
  }
}

void Widget::OnMouseEvent(ui::MouseEvent* event) {
  NotifyEventObservers(*event);
}

void Widget::AddEventObserver(ui::EventObserver* observer,
                              std::set<ui::EventType> types) {
  // Adding an observer again replaces its types and moves it to the back, so it hears each event
  // once.
  RemoveEventObserver(observer);
  event_observers_.push_back({observer, std::move(types)});
}

void Widget::RemoveEventObserver(ui::EventObserver* observer) {
  std::erase_if(event_observers_, [observer](const EventObserverEntry& entry) {
    return entry.observer == observer;
  });
}

void Widget::NotifyEventObservers(const ui::Event& event) {
  // A copy: an observer may stop watching, or stop another, as it hears.
  const std::vector<EventObserverEntry> entries = event_observers_;
  for (const EventObserverEntry& entry : entries) {
    const bool still_watching = std::ranges::any_of(
        event_observers_, [&entry](const EventObserverEntry& current) {
          return current.observer == entry.observer;
        });
    // Types come from the copy, so a change made while an event is delivered applies from the next
    // one; the same goes for an observer added meanwhile.
    if (still_watching && entry.types.contains(event.type())) {
      entry.observer->OnEvent(event);
    }
  }
}

}  // namespace views
