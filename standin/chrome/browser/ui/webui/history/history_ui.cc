/*
 * Registers the "history" data source whenever a history controller is constructed, then passes it
 * to the installed hook, if there is one.
 */
#include "chrome/browser/ui/webui/history/history_ui.h"

#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_data_source.h"

namespace {

HistoryUI::DataSourceHook g_data_source_hook = nullptr;

}  // namespace

// static
void HistoryUI::SetDataSourceHook(DataSourceHook hook) {
  g_data_source_hook = hook;
}

// The platform's own texts of the page are not stood in.
HistoryUI::HistoryUI(content::WebUI* web_ui)
    : content::WebUIController(web_ui) {
  content::WebUIDataSource* source = content::WebUIDataSource::CreateAndAdd(
      web_ui->GetWebContents()->GetBrowserContext(), "history");
  // Read at construction, so a hook installed later does not touch sources set up before it.
  if (g_data_source_hook) {
    g_data_source_hook(source);
  }
}

HistoryUI::~HistoryUI() = default;
