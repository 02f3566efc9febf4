// The view that shows a web contents in a window: a holder child stands
// for the page. A replacement view may take the page's place: the holder
// hides while it is there, and the web view deletes it when another
// replacement or another contents comes, or when the web view goes.
//
//   web_view->SetWebContents(contents);
//   web_view->SetReplacementView(std::move(placeholder));
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_CONTROLS_WEBVIEW_WEB_VIEW_H_
#define STANDIN_UI_VIEWS_CONTROLS_WEBVIEW_WEB_VIEW_H_

#include <memory>

#include "ui/views/view.h"

namespace content {
class WebContents;
}

namespace views {

class WebView : public View {
  VIEWS_METADATA("WebView", View)

 public:
  WebView();
  ~WebView() override;

  // `contents` outlives its time here or is replaced first; null: none.
  void SetWebContents(content::WebContents* contents);
  content::WebContents* web_contents() const { return web_contents_; }

  // The page's stand-in child; hidden while a replacement shows.
  View* holder() const { return holder_; }
  // Takes `view` and shows it instead of the page.
  void SetReplacementView(std::unique_ptr<View> view);
  View* replacement_view() const { return replacement_; }

 private:
  void DropReplacementView();

  content::WebContents* web_contents_ = nullptr;
  View* holder_ = nullptr;
  View* replacement_ = nullptr;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_CONTROLS_WEBVIEW_WEB_VIEW_H_
