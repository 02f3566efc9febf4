#include "ui/views/widget/widget_delegate.h"

namespace views {

WidgetDelegate::WidgetDelegate() = default;
WidgetDelegate::~WidgetDelegate() = default;

View* WidgetDelegate::GetContentsView() {
  return nullptr;
}

}  // namespace views
