/*
 * Connects the page's two metrics-reporting messages to their methods when the web UI asks its
 * handlers to register.
 */
#include "chrome/browser/ui/webui/settings/metrics_reporting_handler.h"

#include "base/functional/bind.h"
#include "content/public/browser/web_ui.h"

namespace settings {

MetricsReportingHandler::MetricsReportingHandler() = default;
MetricsReportingHandler::~MetricsReportingHandler() = default;

void MetricsReportingHandler::RegisterMessages() {
  // Unretained works here because the web UI owns both this handler and the callbacks, so no
  // message arrives after the handler is destroyed.
  web_ui()->RegisterMessageCallback(
      kSetMetricsReportingEnabledMessage,
      base::BindRepeating(
          &MetricsReportingHandler::HandleSetMetricsReportingEnabled,
          base::Unretained(this)));
  web_ui()->RegisterMessageCallback(
      kGetMetricsReportingMessage,
      base::BindRepeating(&MetricsReportingHandler::HandleGetMetricsReporting,
                          base::Unretained(this)));
}

}  // namespace settings
