// What a widget tells those who watch it: closing (at once, when the close
// is asked for), destroying (just before its views go), destroyed (its last
// word), and changes of activation, visibility and bounds.
//
//   widget_observation_.Observe(widget);
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_WIDGET_WIDGET_OBSERVER_H_
#define STANDIN_UI_VIEWS_WIDGET_WIDGET_OBSERVER_H_

#include "base/observer_list_types.h"

namespace gfx {
class Rect;
}

namespace views {

class Widget;

class WidgetObserver : public base::CheckedObserver {
 public:
  virtual void OnWidgetClosing(Widget* widget) {}
  virtual void OnWidgetDestroying(Widget* widget) {}
  // The widget is still valid during the call, and never after it.
  virtual void OnWidgetDestroyed(Widget* widget) {}
  virtual void OnWidgetActivationChanged(Widget* widget, bool active) {}
  virtual void OnWidgetVisibilityChanged(Widget* widget, bool visible) {}
  virtual void OnWidgetBoundsChanged(Widget* widget,
                                     const gfx::Rect& new_bounds) {}

 protected:
  ~WidgetObserver() override = default;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_WIDGET_WIDGET_OBSERVER_H_
