/*
 * Swaps a holder child with an optional replacement child that covers the same area; setting
 * another replacement or different contents removes the old replacement and brings the holder
 * back.
 */
#include "ui/views/controls/webview/web_view.h"

#include <utility>

namespace views {

WebView::WebView() {
  holder_ = AddChildView(std::make_unique<View>());
  SetUseDefaultFillLayout(true);
}

WebView::~WebView() = default;

void WebView::SetWebContents(content::WebContents* contents) {
  if (contents == web_contents_) {
    return;
  }
  web_contents_ = contents;
  DropReplacementView();
}

void WebView::SetReplacementView(std::unique_ptr<View> view) {
  DropReplacementView();
  replacement_ = AddChildView(std::move(view));
  holder_->SetVisible(false);
  Layout();
}

void WebView::DropReplacementView() {
  if (!replacement_) {
    return;
  }
  // The member is cleared before the removal, so it does not point at a child that is going away.
  RemoveChildViewT(std::exchange(replacement_, nullptr));
  holder_->SetVisible(true);
}

}  // namespace views
