// A top-level window of the headless toolkit: a root view that owns the
// contents view, bounds in screen coordinates, visibility, activation, an
// opaque native-window token, and the colour provider its views resolve
// colour ids with. Nothing is drawn.
//
//   Widget::InitParams params(Widget::InitParams::TYPE_WINDOW);
//   params.delegate = dialog;          // an unparented contents view is
//   auto* widget = new Widget(std::move(params));  // adopted by the root
//   widget->Show();
//   widget->CloseWithReason(Widget::ClosedReason::kLostFocus);
//
// Closing: Close()/CloseWithReason() tell the delegate and the observers at
// once and destroy the views in a posted task; CloseNow() does both at
// once. A widget owned by its native window (the default) then deletes
// itself; a client-owned one stays for its owner to delete. A widget whose
// parent is destroyed is closed at once with it.
//
// Activation: at most one widget is active; activating one deactivates the
// other.
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_WIDGET_WIDGET_H_
#define STANDIN_UI_VIEWS_WIDGET_WIDGET_H_

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/memory/weak_ptr.h"
#include "base/observer_list.h"
#include "ui/events/event_constants.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/gfx/native_widget_types.h"

namespace ui {
class ColorProvider;
class Event;
class EventObserver;
class KeyEvent;
class MouseEvent;
}

namespace views {

class FocusManager;
class NonClientFrameView;
class View;
class WidgetDelegate;
class WidgetObserver;

class Widget {
 public:
  // Why a widget closed, by the platform's numbers.
  enum class ClosedReason {
    kUnspecified = 0,
    kEscKeyPressed = 1,
    kCloseButtonClicked = 2,
    kLostFocus = 3,
    kCancelButtonClicked = 4,
    kAcceptButtonClicked = 5,
  };

  struct InitParams {
    enum Type {
      TYPE_WINDOW,
      TYPE_WINDOW_FRAMELESS,
      TYPE_POPUP,
      TYPE_BUBBLE,
    };
    enum Ownership {
      // The widget deletes itself once it is destroyed.
      NATIVE_WIDGET_OWNS_WIDGET,
      // The caller owns the widget; a destroyed widget stays until deleted.
      CLIENT_OWNS_WIDGET,
    };

    explicit InitParams(Type type = TYPE_WINDOW,
                        Ownership ownership = NATIVE_WIDGET_OWNS_WIDGET);
    InitParams(InitParams&&);
    InitParams& operator=(InitParams&&);
    ~InitParams();

    Type type;
    Ownership ownership;
    std::string name;
    // Another widget's token; null for none. The parent closes this widget
    // when it is destroyed.
    gfx::NativeWindow parent = nullptr;
    gfx::Rect bounds;
    // Not owned, unless it asks the widget to own it. Its contents view,
    // when it has no parent, becomes the widget's.
    WidgetDelegate* delegate = nullptr;
  };

  // The live widget with this token; null for a destroyed or unknown one.
  static Widget* GetWidgetForNativeWindow(gfx::NativeWindow window);

  Widget();
  explicit Widget(InitParams params);
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;
  // Destroys the views at once if that has not happened. Virtual: a widget
  // that owns itself deletes itself as whatever subclass it is.
  virtual ~Widget();

  // REQUIRES: not yet initialised.
  void Init(InitParams params);

  InitParams::Type type() const { return type_; }
  const std::string& GetName() const { return name_; }
  WidgetDelegate* widget_delegate() const { return delegate_; }
  // The widget's parent, when it has one and that one is alive.
  Widget* parent() const;
  // The widgets whose parent this is.
  std::vector<Widget*> GetChildWidgets() const;

  View* GetRootView() { return root_view_.get(); }
  const View* GetRootView() const { return root_view_.get(); }
  // Null until set or adopted.
  View* GetContentsView() { return contents_view_; }
  // Replaces the contents view; the root view owns it.
  template <typename T>
  T* SetContentsView(std::unique_ptr<T> view) {
    T* raw = view.get();
    SetContentsViewImpl(std::move(view));
    return raw;
  }

  gfx::Rect GetWindowBoundsInScreen() const { return bounds_; }
  void SetBounds(const gfx::Rect& bounds);
  void SetSize(const gfx::Size& size);

  // Shows and activates the widget.
  void Show();
  void ShowInactive();
  void Hide();
  bool IsVisible() const { return visible_; }
  void Activate();
  void Deactivate();
  bool IsActive() const { return active_; }

  gfx::NativeWindow GetNativeWindow() const;

  // Not owned; must outlive the widget or be replaced first. Null until
  // set.
  void SetColorProvider(ui::ColorProvider* provider) {
    color_provider_ = provider;
  }
  ui::ColorProvider* GetColorProvider() const { return color_provider_; }

  void Close();
  void CloseWithReason(ClosedReason reason);
  void CloseNow();
  // A close was asked for (the widget may still wait for its destruction).
  bool IsClosed() const { return closing_; }
  ClosedReason closed_reason() const { return closed_reason_; }

  void AddObserver(WidgetObserver* observer);
  void RemoveObserver(WidgetObserver* observer);
  bool HasObserver(const WidgetObserver* observer) const;

 protected:
  // Makes the root view, once, while the widget is initialised; the widget
  // owns it. A window kind with a root view of its own overrides it, and
  // is made with the plain constructor and Init(): the InitParams
  // constructor runs before the subclass exists.
  virtual std::unique_ptr<View> CreateRootView();

 private:
  void SetContentsViewImpl(std::unique_ptr<View> view);
  // The close's first step: the delegate and the observers hear of it.
  // False when a close was already under way.
  bool StartClosing(ClosedReason reason);
  void Destroy();

  InitParams::Type type_ = InitParams::TYPE_WINDOW;
  InitParams::Ownership ownership_ = InitParams::NATIVE_WIDGET_OWNS_WIDGET;
  std::string name_;
  gfx::NativeWindow parent_ = nullptr;
  WidgetDelegate* delegate_ = nullptr;
  std::unique_ptr<View> root_view_;
  View* contents_view_ = nullptr;
  ui::ColorProvider* color_provider_ = nullptr;
  gfx::Rect bounds_;
  bool initialized_ = false;
  bool visible_ = false;
  bool active_ = false;
  bool closing_ = false;
  bool destroyed_ = false;
  ClosedReason closed_reason_ = ClosedReason::kUnspecified;
  base::ObserverList<WidgetObserver> observers_;

  // Input: the keyboard's routing, key and mouse events (tests send them
  // here), and the observers of event monitors.
 public:
  // Null before Init().
  FocusManager* GetFocusManager() { return focus_manager_.get(); }
  // The window's event observers hear `event` first; then a key press not
  // yet handled is offered to the focus manager as an accelerator, and
  // marks the event handled when a target took it.
  // A window kind with keys of its own overrides it.
  virtual void OnKeyEvent(ui::KeyEvent* event);
  // The window's event observers hear `event`.
  void OnMouseEvent(ui::MouseEvent* event);
  // For event monitors: `observer` hears the events of `types` that the
  // widget receives until removed. It is removed before it goes.
  void AddEventObserver(ui::EventObserver* observer,
                        std::set<ui::EventType> types);
  void RemoveEventObserver(ui::EventObserver* observer);
  // A widget with no native window, as a host without one makes:
  // GetNativeWindow() answers null, so nothing can watch its events and no
  // widget takes it as a parent. REQUIRES: before Init().
  void set_native_window_absent_for_testing() { native_window_absent_ = true; }

 private:
  struct EventObserverEntry {
    ui::EventObserver* observer;
    std::set<ui::EventType> types;
  };
  void NotifyEventObservers(const ui::Event& event);

  std::unique_ptr<FocusManager> focus_manager_;
  std::vector<EventObserverEntry> event_observers_;
  bool native_window_absent_ = false;

  // The frame its delegate made around the contents: outside the root
  // view's tree, covering the whole window, and in this widget.
 public:
  // Null when the delegate made none.
  NonClientFrameView* GetNonClientFrameView() { return frame_view_.get(); }

 private:
  std::unique_ptr<NonClientFrameView> frame_view_;

  base::WeakPtrFactory<Widget> weak_factory_{this};
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_WIDGET_WIDGET_H_
