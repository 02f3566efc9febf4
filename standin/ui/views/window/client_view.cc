/*
 * Lets a window close unless a subclass of ClientView objects.
 */
#include "ui/views/window/client_view.h"

namespace views {

CloseRequestResult ClientView::OnWindowCloseRequested() {
  return CloseRequestResult::kCanClose;
}

}  // namespace views
