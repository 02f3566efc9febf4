/*
 * Tracks whether a menu is open and what its latest run asked for. Opening passes through
 * Cancel(), so an open run is closed, and its callback run, before the next is recorded.
 */
#include "ui/views/controls/menu/menu_runner.h"

#include <utility>

#include "base/check.h"

namespace views {

MenuRunner::MenuRunner(ui::SimpleMenuModel* menu_model,
                       int32_t run_types,
                       base::RepeatingClosure on_menu_closed)
    : menu_model_(menu_model),
      run_types_(run_types),
      on_menu_closed_(std::move(on_menu_closed)) {
  CHECK(menu_model_);
}

MenuRunner::~MenuRunner() = default;

void MenuRunner::RunMenuAt(Widget* parent,
                           MenuButtonController* button_controller,
                           const gfx::Rect& bounds,
                           MenuAnchorPosition anchor,
                           ui::mojom::MenuSourceType source_type) {
  Cancel();
  running_ = true;
  last_run_ = Run{parent, bounds, anchor, source_type};
}

void MenuRunner::Cancel() {
  if (!running_) {
    return;
  }
  // Cleared before the callback, which may then call Cancel() or RunMenuAt() without the same run
  // closing twice.
  running_ = false;
  if (on_menu_closed_) {
    on_menu_closed_.Run();
  }
}

}  // namespace views
