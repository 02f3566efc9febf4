// The settings page's switch for reporting usage metrics: the messages
// "setMetricsReportingEnabled" and "getMetricsReporting".
//
//   web_ui->AddMessageHandler(
//       std::make_unique<settings::MetricsReportingHandler>());
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_METRICS_REPORTING_HANDLER_H_
#define STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_METRICS_REPORTING_HANDLER_H_

#include "base/values.h"
#include "content/public/browser/web_ui_message_handler.h"

namespace settings {

inline constexpr char kSetMetricsReportingEnabledMessage[] =
    "setMetricsReportingEnabled";
inline constexpr char kGetMetricsReportingMessage[] = "getMetricsReporting";

class MetricsReportingHandler : public content::WebUIMessageHandler {
 public:
  MetricsReportingHandler();
  ~MetricsReportingHandler() override;

  void RegisterMessages() override;

 private:
  // The page's replies need its script bridge, which the stand-in lacks.
  void HandleSetMetricsReportingEnabled(const base::Value::List& args) {}
  void HandleGetMetricsReporting(const base::Value::List& args) {}
};

}  // namespace settings

#endif  // STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_METRICS_REPORTING_HANDLER_H_
