// The browser's history page ("chrome://history"): its controller sets up
// the page's data source under "history". An embedder adds its own strings
// to that source through the data-source hook.
//
//   HistoryUI::SetDataSourceHook(&AddEmbedderHistoryStrings);
//   web_ui->SetController(std::make_unique<HistoryUI>(web_ui));
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_WEBUI_HISTORY_HISTORY_UI_H_
#define STANDIN_CHROME_BROWSER_UI_WEBUI_HISTORY_HISTORY_UI_H_

#include "content/public/browser/web_ui_controller.h"

namespace content {
class WebUIDataSource;
}

class HistoryUI : public content::WebUIController {
 public:
  // Runs on the page's data source while the page sets it up.
  using DataSourceHook = void (*)(content::WebUIDataSource* source);
  static void SetDataSourceHook(DataSourceHook hook);

  explicit HistoryUI(content::WebUI* web_ui);
  HistoryUI(const HistoryUI&) = delete;
  HistoryUI& operator=(const HistoryUI&) = delete;
  ~HistoryUI() override;
};

#endif  // STANDIN_CHROME_BROWSER_UI_WEBUI_HISTORY_HISTORY_UI_H_
