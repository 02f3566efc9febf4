/*
 * Finds the window part at a point from the hit-test component set on the view there or on its
 * nearest marked ancestor, up to `view`.
 */
#include "ui/views/window/hit_test_utils.h"

#include "ui/base/hit_test.h"
#include "ui/views/view.h"
#include "ui/views/view_class_properties.h"

namespace views {

int GetHitTestComponent(View* view, const gfx::Point& point_in_widget) {
  const View* root = view;
  while (root->parent()) {
    root = root->parent();
  }
  gfx::Point point = point_in_widget;
  View::ConvertPointToTarget(root, view, &point);
  if (!view->GetLocalBounds().Contains(point)) {
    return HTNOWHERE;
  }
  for (View* target = view->GetEventHandlerForPoint(point); target;
       target = target->parent()) {
    if (const int component = target->GetProperty(kHitTestComponentKey);
        component != HTNOWHERE) {
      return component;
    }
    // Tested after the property, so `view` itself still counts but its ancestors do not.
    if (target == view) {
      break;
    }
  }
  return HTNOWHERE;
}

}  // namespace views
