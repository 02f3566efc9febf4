// Shows a top-chrome WebUI page in a bubble anchored to a view, and closes
// it again. The page's contents are made on the first show, named after
// the page's config (TopChromeWebUIConfig::GetWebUIName) and told which
// window hosts them; they are kept for later shows. The page's config must
// be registered with content::WebUIConfigMap.
//
//   auto manager = WebUIBubbleManager::Create<PanelUI>(
//       button, browser, GURL("chrome://panel.top-chrome"), IDS_PANEL);
//   manager->ShowBubble(std::nullopt, views::BubbleBorder::TOP_RIGHT,
//                       ui::ElementIdentifier());
//   manager->GetBubbleWidget();  // null once the bubble closed
//
// `anchor_view` and `browser` outlive the manager; destroying the manager
// closes an open bubble at once. Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_BUBBLE_WEBUI_BUBBLE_MANAGER_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_BUBBLE_WEBUI_BUBBLE_MANAGER_H_

#include <memory>
#include <optional>
#include <string>

#include "base/scoped_observation.h"
#include "ui/base/interaction/element_identifier.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/views/bubble/bubble_border.h"
#include "ui/views/widget/widget.h"
#include "ui/views/widget/widget_observer.h"
#include "url/gurl.h"

class Browser;

namespace content {
class WebContents;
class WebUI;
class WebUIController;
}  // namespace content

namespace views {
class View;
}

class WebUIBubbleManager : public views::WidgetObserver {
 public:
  template <typename T>
  static std::unique_ptr<WebUIBubbleManager> Create(views::View* anchor_view,
                                                    Browser* browser,
                                                    const GURL& webui_url,
                                                    int task_manager_string_id) {
    return std::unique_ptr<WebUIBubbleManager>(new WebUIBubbleManager(
        anchor_view, browser, webui_url, task_manager_string_id));
  }

  WebUIBubbleManager(const WebUIBubbleManager&) = delete;
  WebUIBubbleManager& operator=(const WebUIBubbleManager&) = delete;
  ~WebUIBubbleManager() override;

  // Opens the bubble, with its arrow at `arrow`, anchored to `anchor` (in
  // screen coordinates) when given, else to the anchor view. Returns false
  // when one is open already.
  bool ShowBubble(std::optional<gfx::Rect> anchor,
                  views::BubbleBorder::Arrow arrow,
                  ui::ElementIdentifier identifier);
  // Closes the open bubble; nothing when none is.
  void CloseBubble();
  // The open bubble's widget; null when none is open.
  views::Widget* GetBubbleWidget() const { return bubble_widget_; }

  // The page's contents, null before the first show, and their name.
  content::WebContents* web_contents() const { return contents_.get(); }
  const std::string& webui_name() const { return webui_name_; }
  content::WebUIController* controller() const;
  const GURL& webui_url() const { return webui_url_; }
  int task_manager_string_id() const { return task_manager_string_id_; }
  views::BubbleBorder::Arrow arrow() const { return arrow_; }

  // views::WidgetObserver:
  void OnWidgetClosing(views::Widget* widget) override;
  void OnWidgetDestroying(views::Widget* widget) override;

 private:
  WebUIBubbleManager(views::View* anchor_view,
                     Browser* browser,
                     const GURL& webui_url,
                     int task_manager_string_id);
  void MakeContents();
  void Forget();

  views::View* const anchor_view_;
  Browser* const browser_;
  const GURL webui_url_;
  const int task_manager_string_id_;
  std::string webui_name_;
  std::unique_ptr<content::WebContents> contents_;
  std::unique_ptr<content::WebUI> web_ui_;
  views::BubbleBorder::Arrow arrow_ = views::BubbleBorder::TOP_RIGHT;
  views::Widget* bubble_widget_ = nullptr;
  base::ScopedObservation<views::Widget, views::WidgetObserver>
      widget_observation_{this};
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_BUBBLE_WEBUI_BUBBLE_MANAGER_H_
