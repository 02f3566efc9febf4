// Runs a menu over its model. Nothing is shown: a run is recorded (where,
// how, by what) and stays open until it is cancelled, when the runner's
// closed callback runs. A test closes the menu with Cancel().
//
//   views::MenuRunner runner(&model,
//                            views::MenuRunner::HAS_MNEMONICS |
//                                views::MenuRunner::CONTEXT_MENU,
//                            base::BindRepeating(&Owner::OnMenuClosed, weak));
//   runner.RunMenuAt(widget, nullptr, gfx::Rect(point, gfx::Size()),
//                    views::MenuAnchorPosition::kTopLeft,
//                    ui::mojom::MenuSourceType::kMouse);
//
// The model outlives the runner. Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_CONTROLS_MENU_MENU_RUNNER_H_
#define STANDIN_UI_VIEWS_CONTROLS_MENU_MENU_RUNNER_H_

#include <stdint.h>

#include <optional>

#include "base/functional/callback.h"
#include "ui/base/mojom/ui_base_types.mojom.h"
#include "ui/base/models/simple_menu_model.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/views/controls/menu/menu_types.h"

namespace views {

class MenuButtonController;
class Widget;

class MenuRunner {
 public:
  enum RunTypes : int32_t {
    NO_FLAGS = 0,
    HAS_MNEMONICS = 1 << 0,
    IS_NESTED = 1 << 1,
    FOR_DROP = 1 << 2,
    CONTEXT_MENU = 1 << 3,
  };

  // One run, as it was asked for.
  struct Run {
    Widget* parent = nullptr;
    gfx::Rect bounds;
    MenuAnchorPosition anchor = MenuAnchorPosition::kTopLeft;
    ui::mojom::MenuSourceType source_type = ui::mojom::MenuSourceType::kNone;
  };

  // `on_menu_closed` (may be null) runs each time an open menu closes.
  MenuRunner(ui::SimpleMenuModel* menu_model,
             int32_t run_types,
             base::RepeatingClosure on_menu_closed = base::RepeatingClosure());
  MenuRunner(const MenuRunner&) = delete;
  MenuRunner& operator=(const MenuRunner&) = delete;
  // An open menu closes without its callback.
  ~MenuRunner();

  // Opens the menu; one already open is closed first.
  void RunMenuAt(Widget* parent,
                 MenuButtonController* button_controller,
                 const gfx::Rect& bounds,
                 MenuAnchorPosition anchor,
                 ui::mojom::MenuSourceType source_type);
  bool IsRunning() const { return running_; }
  // Closes an open menu; nothing otherwise.
  void Cancel();

  ui::SimpleMenuModel* menu_model() const { return menu_model_; }
  int32_t run_types() const { return run_types_; }
  // The last run; none before the first.
  const std::optional<Run>& last_run() const { return last_run_; }

 private:
  ui::SimpleMenuModel* const menu_model_;
  const int32_t run_types_;
  base::RepeatingClosure on_menu_closed_;
  bool running_ = false;
  std::optional<Run> last_run_;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_CONTROLS_MENU_MENU_RUNNER_H_
