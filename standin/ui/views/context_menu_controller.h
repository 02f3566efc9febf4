// What shows a view's context menu: a view with a controller asks it on a
// right click. A controller that shows nothing keeps the view menu-less.
//
//   link->set_context_menu_controller(this);
//   link->ShowContextMenu(point, ui::mojom::MenuSourceType::kMouse);
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_CONTEXT_MENU_CONTROLLER_H_
#define STANDIN_UI_VIEWS_CONTEXT_MENU_CONTROLLER_H_

#include "ui/base/mojom/ui_base_types.mojom.h"
#include "ui/gfx/geometry/point.h"

namespace views {

class View;

class ContextMenuController {
 public:
  ContextMenuController() = default;
  ContextMenuController(const ContextMenuController&) = delete;
  ContextMenuController& operator=(const ContextMenuController&) = delete;

  void ShowContextMenuForView(View* source,
                              const gfx::Point& point,
                              ui::mojom::MenuSourceType source_type) {
    ShowContextMenuForViewImpl(source, point, source_type);
  }

 protected:
  virtual ~ContextMenuController() = default;
  virtual void ShowContextMenuForViewImpl(
      View* source,
      const gfx::Point& point,
      ui::mojom::MenuSourceType source_type) = 0;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_CONTEXT_MENU_CONTROLLER_H_
