// Whether the UI is laid out for touch. Off unless a test turns it on.
//
//   ui::TouchUiController::TouchUiScoperForTesting touch(true);
//   ui::TouchUiController::Get()->touch_ui();  // true
//
// Threading: the UI thread.

#ifndef STANDIN_UI_BASE_POINTER_TOUCH_UI_CONTROLLER_H_
#define STANDIN_UI_BASE_POINTER_TOUCH_UI_CONTROLLER_H_

namespace ui {

class TouchUiController {
 public:
  static TouchUiController* Get() {
    static TouchUiController controller;
    return &controller;
  }

  bool touch_ui() const { return touch_ui_; }

  // Sets the flag for its lifetime, then restores the previous one.
  class TouchUiScoperForTesting {
   public:
    explicit TouchUiScoperForTesting(bool enabled)
        : previous_(Get()->touch_ui_) {
      Get()->touch_ui_ = enabled;
    }
    TouchUiScoperForTesting(const TouchUiScoperForTesting&) = delete;
    TouchUiScoperForTesting& operator=(const TouchUiScoperForTesting&) = delete;
    ~TouchUiScoperForTesting() { Get()->touch_ui_ = previous_; }

   private:
    const bool previous_;
  };

 private:
  bool touch_ui_ = false;
};

}  // namespace ui

#endif  // STANDIN_UI_BASE_POINTER_TOUCH_UI_CONTROLLER_H_
