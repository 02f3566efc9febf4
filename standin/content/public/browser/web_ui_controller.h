// What an internal (WebUI) page runs in the browser: one controller per
// page, owned by the page's WebUI. A controller class names itself with
// WEB_UI_CONTROLLER_TYPE_DECL(), so binders can ask whether a page's
// controller is of their class:
//
//   class PanelUI : public content::WebUIController {
//     WEB_UI_CONTROLLER_TYPE_DECL();
//   };
//   WEB_UI_CONTROLLER_TYPE_IMPL(PanelUI)
//   PanelUI* panel = web_ui->GetController()->GetAs<PanelUI>();
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_CONTROLLER_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_CONTROLLER_H_

namespace content {

class WebUI;

class WebUIController {
 public:
  // A class's key: the address of its static key.
  using Type = const void*;

  // `web_ui` owns the controller.
  explicit WebUIController(WebUI* web_ui) : web_ui_(web_ui) {}
  WebUIController(const WebUIController&) = delete;
  WebUIController& operator=(const WebUIController&) = delete;
  virtual ~WebUIController() = default;

  WebUI* web_ui() const { return web_ui_; }

  virtual Type GetType() { return nullptr; }
  // This controller as a `T`, or null when it is of another class.
  template <typename T>
  T* GetAs() {
    return GetType() == &T::kWebUIControllerTypeKey ? static_cast<T*>(this)
                                                     : nullptr;
  }

 private:
  WebUI* const web_ui_;
};

}  // namespace content

#define WEB_UI_CONTROLLER_TYPE_DECL() \
  static const int kWebUIControllerTypeKey; \
  content::WebUIController::Type GetType() final

#define WEB_UI_CONTROLLER_TYPE_IMPL(T) \
  const int T::kWebUIControllerTypeKey = 0; \
  content::WebUIController::Type T::GetType() { \
    return &kWebUIControllerTypeKey; \
  }

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_CONTROLLER_H_
