#include "chrome/browser/ui/views/frame/browser_frame.h"

#include "chrome/browser/ui/views/frame/browser_view.h"

BrowserFrame::BrowserFrame(BrowserView* browser_view)
    : browser_view_(browser_view) {}

BrowserFrame::~BrowserFrame() = default;

void BrowserFrame::InitBrowserFrame() {
  views::Widget::InitParams params(
      views::Widget::InitParams::TYPE_WINDOW,
      views::Widget::InitParams::CLIENT_OWNS_WIDGET);
  params.name = "BrowserFrame";
  params.delegate = browser_view_;
  Init(std::move(params));
}

void BrowserFrame::SetTabDragKind(TabDragKind kind) {
  tab_drag_kind_ = kind;
}
