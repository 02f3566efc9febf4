// The widget of a browser window: its browser view is the delegate and the
// contents, and it knows whether tabs, or the whole window by its tabs, are
// being dragged.
//
//   auto frame = std::make_unique<BrowserFrame>(browser_view);
//   browser_view->InitFrame(std::move(frame));  // the view owns the frame
//
// Owned by its browser view (client-owned). Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_FRAME_BROWSER_FRAME_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_FRAME_BROWSER_FRAME_H_

#include "ui/views/widget/widget.h"

class BrowserView;

// By the platform's numbers.
enum class TabDragKind {
  kNone = 0,
  // One or more tabs are dragged within or out of the window.
  kTab = 1,
  // The whole window moves with its dragged tabs.
  kAllTabs = 2,
};

class BrowserFrame : public views::Widget {
 public:
  // `browser_view` owns the frame.
  explicit BrowserFrame(BrowserView* browser_view);
  BrowserFrame(const BrowserFrame&) = delete;
  BrowserFrame& operator=(const BrowserFrame&) = delete;
  virtual ~BrowserFrame();

  // Makes the window, with the browser view as delegate and contents.
  // REQUIRES: once.
  void InitBrowserFrame();

  BrowserView* browser_view() const { return browser_view_; }

  virtual void SetTabDragKind(TabDragKind kind);
  TabDragKind tab_drag_kind() const { return tab_drag_kind_; }

 private:
  BrowserView* const browser_view_;
  TabDragKind tab_drag_kind_ = TabDragKind::kNone;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_FRAME_BROWSER_FRAME_H_
