// The root view of a browser window's widget: the top of the window's view
// tree, which knows the window's browser view.
//
//   std::unique_ptr<views::View> CreateRootView() override {
//     return std::make_unique<BrowserRootView>(browser_view(), this);
//   }
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_FRAME_BROWSER_ROOT_VIEW_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_FRAME_BROWSER_ROOT_VIEW_H_

#include "base/memory/raw_ptr.h"
#include "ui/views/view.h"

class BrowserView;

namespace views {
class Widget;
}

class BrowserRootView : public views::View {
  VIEWS_METADATA("BrowserRootView", views::View)

 public:
  // Both own the root view, the widget through its tree.
  BrowserRootView(BrowserView* browser_view, views::Widget* widget)
      : browser_view_(browser_view) {}
  BrowserView* browser_view() const { return browser_view_; }

 private:
  raw_ptr<BrowserView> browser_view_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_FRAME_BROWSER_ROOT_VIEW_H_
