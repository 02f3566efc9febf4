// A view the user presses. The pressed callback runs on each click, with
// the click's event (its flags: a modifier held, a synthesized press).
// A button also carries a tooltip and a tag, a number its owner picks
// (often the command it runs).
//
//   auto* button = parent->AddChildView(std::make_unique<views::Button>(
//       base::BindRepeating(&OnPressed)));
//   button->NotifyClick(ui::Event(ui::EF_COMMAND_DOWN));
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_CONTROLS_BUTTON_BUTTON_H_
#define STANDIN_UI_VIEWS_CONTROLS_BUTTON_BUTTON_H_

#include <memory>
#include <string>
#include <utility>

#include "base/functional/callback.h"
#include "ui/events/event.h"
#include "ui/views/animation/ink_drop_host.h"
#include "ui/views/view.h"

namespace views {

class ButtonController;
class ButtonControllerDelegate;

class Button : public View {
  VIEWS_METADATA("Button", View)

 public:
  enum ButtonState {
    STATE_NORMAL = 0,
    STATE_HOVERED,
    STATE_PRESSED,
    STATE_DISABLED,
    STATE_COUNT,
  };

  // What a press runs: a closure, or a callback given the click's event.
  class PressedCallback {
   public:
    PressedCallback() = default;
    // Implicit, so that either binds where a callback is taken.
    PressedCallback(base::RepeatingClosure closure);
    PressedCallback(base::RepeatingCallback<void(const ui::Event&)> callback)
        : callback_(std::move(callback)) {}

    explicit operator bool() const { return !callback_.is_null(); }
    void Run(const ui::Event& event) const {
      if (callback_) {
        callback_.Run(event);
      }
    }

   private:
    base::RepeatingCallback<void(const ui::Event&)> callback_;
  };

  explicit Button(PressedCallback callback = PressedCallback());
  ~Button() override;

  void SetCallback(PressedCallback callback) {
    callback_ = std::move(callback);
  }

  void SetTooltipText(std::u16string tooltip) { tooltip_ = std::move(tooltip); }
  const std::u16string& GetTooltipText() const { return tooltip_; }

  void set_tag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }

  // The click hook: as the user's click with `event`'s flags; runs the
  // pressed callback.
  virtual void NotifyClick(const ui::Event& event);

 private:
  PressedCallback callback_;
  std::u16string tooltip_;
  int tag_ = 0;

  // The controller of presses, the ink drop and the tooltip at a point.
 public:
  // The delegate a controller is given when the button needs no other.
  class DefaultButtonControllerDelegate;
  void SetButtonController(std::unique_ptr<ButtonController> controller);
  // Null until one is set.
  ButtonController* button_controller() const {
    return button_controller_.get();
  }
  InkDropHost* ink_drop() { return &ink_drop_; }
  void SetHasInkDropActionOnClick(bool value) {
    has_ink_drop_action_on_click_ = value;
  }
  bool GetHasInkDropActionOnClick() const {
    return has_ink_drop_action_on_click_;
  }
  // View: the button's tooltip text wherever the point.
  std::u16string GetTooltipText(const gfx::Point& point) const override;

 private:
  std::unique_ptr<ButtonController> button_controller_;
  InkDropHost ink_drop_;
  bool has_ink_drop_action_on_click_ = false;

  // The mouse buttons (ui::EF_*_MOUSE_BUTTON) whose clicks press the
  // button; the left one unless set. A new value repaints.
 public:
  void SetTriggerableEventFlags(int flags) {
    if (flags == triggerable_event_flags_) {
      return;
    }
    triggerable_event_flags_ = flags;
    SchedulePaint();
  }
  int GetTriggerableEventFlags() const { return triggerable_event_flags_; }
  // Whether `event` presses the button: no mouse button, or one it takes.
  bool IsTriggerableEvent(const ui::Event& event) const;

 private:
  int triggerable_event_flags_ = ui::EF_LEFT_MOUSE_BUTTON;
};

// What a controller asks of its button.
class ButtonControllerDelegate {
 public:
  explicit ButtonControllerDelegate(Button* button) : button_(button) {}
  virtual ~ButtonControllerDelegate() = default;
  Button* button() const { return button_; }

 private:
  Button* const button_;
};

class Button::DefaultButtonControllerDelegate
    : public ButtonControllerDelegate {
 public:
  using ButtonControllerDelegate::ButtonControllerDelegate;
};

// What the button does with presses; the button owns it.
class ButtonController {
 public:
  ButtonController(Button* button,
                   std::unique_ptr<ButtonControllerDelegate> delegate)
      : button_(button), delegate_(std::move(delegate)) {}
  ButtonController(const ButtonController&) = delete;
  ButtonController& operator=(const ButtonController&) = delete;
  virtual ~ButtonController() = default;

  Button* button() const { return button_; }
  ButtonControllerDelegate* delegate() const { return delegate_.get(); }

 private:
  Button* const button_;
  std::unique_ptr<ButtonControllerDelegate> delegate_;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_CONTROLS_BUTTON_BUTTON_H_
