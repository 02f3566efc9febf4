/*
 * Gives a delegate's defaults, no contents view and no custom frame, and runs the closing
 * callbacks.
 */
#include "ui/views/widget/widget_delegate.h"

#include "ui/views/window/non_client_view.h"

#include <utility>

namespace views {

WidgetDelegate::WidgetDelegate() = default;
WidgetDelegate::~WidgetDelegate() = default;

View* WidgetDelegate::GetContentsView() {
  return nullptr;
}

void WidgetDelegate::RunWindowClosingCallbacks() {
  // Taking the list out first lets a callback register another without disturbing this loop, and
  // leaves nothing to run twice.
  std::vector<base::OnceClosure> callbacks;
  callbacks.swap(window_closing_callbacks_);
  for (base::OnceClosure& callback : callbacks) {
    std::move(callback).Run();
  }
}

}  // namespace views

namespace views {

std::unique_ptr<NonClientFrameView> WidgetDelegate::CreateNonClientFrameView(
    Widget* widget) {
  return nullptr;
}

}  // namespace views
