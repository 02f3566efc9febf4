/*
 * Keeps at most one bubble open and reuses the page's contents from one showing to the next.
 * ShowBubble makes the contents on its first call and a new widget for each bubble. The manager
 * observes that widget, and its closing or destruction clears the pointer through Forget, which is
 * what lets a later ShowBubble open another.
 */
#include "chrome/browser/ui/views/bubble/webui_bubble_manager.h"

#include <utility>

#include "base/check.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/webui/top_chrome/top_chrome_web_ui_config.h"
#include "chrome/browser/ui/webui/webui_embedding_context.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_config_map.h"
#include "ui/views/bubble/bubble_dialog_delegate_view.h"

WebUIBubbleManager::WebUIBubbleManager(views::View* anchor_view,
                                       Browser* browser,
                                       const GURL& webui_url,
                                       int task_manager_string_id)
    : anchor_view_(anchor_view),
      browser_(browser),
      webui_url_(webui_url),
      task_manager_string_id_(task_manager_string_id) {}

WebUIBubbleManager::~WebUIBubbleManager() {
  if (bubble_widget_) {
    views::Widget* widget = bubble_widget_;
    // Stops observing before the close, so CloseNow does not call back into a manager that is
    // being destroyed.
    Forget();
    widget->CloseNow();
  }
  // The WebUI was built on the contents, so it goes before them.
  web_ui_.reset();
  contents_.reset();
}

content::WebUIController* WebUIBubbleManager::controller() const {
  return web_ui_ ? web_ui_->GetController() : nullptr;
}

void WebUIBubbleManager::MakeContents() {
  // The cast is unchecked: the config registered for this URL has to be a TopChromeWebUIConfig.
  auto* config = static_cast<TopChromeWebUIConfig*>(
      content::WebUIConfigMap::GetInstance().GetConfig(browser_->profile(),
                                                       webui_url_));
  CHECK(config) << "no WebUI config for " << webui_url_.spec();
  webui_name_ = config->GetWebUIName();
  contents_ = content::WebContents::Create(
      content::WebContents::CreateParams(browser_->profile()));
  // Set before the controller is made, so that the window can already be looked up while the
  // controller is being constructed.
  webui::SetBrowserWindowInterface(contents_.get(), browser_);
  web_ui_ = std::make_unique<content::WebUI>(contents_.get());
  web_ui_->SetController(config->CreateWebUIController(web_ui_.get(),
                                                       webui_url_));
}

bool WebUIBubbleManager::ShowBubble(std::optional<gfx::Rect> anchor,
                                    views::BubbleBorder::Arrow arrow,
                                    ui::ElementIdentifier identifier) {
  if (bubble_widget_) {
    return false;
  }
  if (!contents_) {
    MakeContents();
  }
  arrow_ = arrow;
  views::Widget::InitParams params(views::Widget::InitParams::TYPE_BUBBLE);
  params.name = webui_name_;
  if (anchor) {
    params.bounds = *anchor;
  }
  bubble_widget_ = new views::Widget(std::move(params));
  bubble_widget_->SetContentsView(
      std::make_unique<views::BubbleDialogDelegateView>());
  // Observed before it is shown, so a close during Show also clears the pointer.
  widget_observation_.Observe(bubble_widget_);
  bubble_widget_->Show();
  return true;
}

void WebUIBubbleManager::CloseBubble() {
  if (bubble_widget_) {
    // The pointer is not cleared here; the widget's closing notice does that.
    bubble_widget_->CloseWithReason(views::Widget::ClosedReason::kUnspecified);
  }
}

void WebUIBubbleManager::OnWidgetClosing(views::Widget* widget) {
  Forget();
}

void WebUIBubbleManager::OnWidgetDestroying(views::Widget* widget) {
  Forget();
}

// Whichever notice comes first ends the observation, so the other does not arrive for the same
// widget. The widget itself is not deleted here.
void WebUIBubbleManager::Forget() {
  widget_observation_.Reset();
  bubble_widget_ = nullptr;
}
