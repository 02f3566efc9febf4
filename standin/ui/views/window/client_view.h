// The part of a window inside its frame, and its say in whether the window
// may close.
//
//   if (client_view->OnWindowCloseRequested() ==
//       views::CloseRequestResult::kCanClose) { ... }
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_WINDOW_CLIENT_VIEW_H_
#define STANDIN_UI_VIEWS_WINDOW_CLIENT_VIEW_H_

#include "ui/views/view.h"

namespace views {

// By the platform's numbers.
enum class CloseRequestResult { kCanClose = 0, kCannotClose = 1 };

class ClientView : public View {
  VIEWS_METADATA("ClientView", View)

 public:
  // The window is asked to close; the client view may hold it open.
  virtual CloseRequestResult OnWindowCloseRequested();
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_WINDOW_CLIENT_VIEW_H_
