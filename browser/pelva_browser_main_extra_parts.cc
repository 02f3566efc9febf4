/*
 * Forwards three start-up steps to the system's code: page configs are registered before any
 * profile exists, services start once the browser has, and metrics are recorded before the main
 * loop.
 */
#include "browser/pelva_browser_main_extra_parts.h"

#include "browser/metrics/pelva_window_tracker.h"
#include "browser/pelva_browser_process.h"
#include "browser/ui/webui/pelva_web_ui_configs.h"

PelvaBrowserMainExtraParts::PelvaBrowserMainExtraParts() = default;

PelvaBrowserMainExtraParts::~PelvaBrowserMainExtraParts() = default;

void PelvaBrowserMainExtraParts::PreProfileInit() {
  pelva::RegisterPelvaWebUIConfigs();
}

void PelvaBrowserMainExtraParts::PostBrowserStart() {
  g_pelva_browser_process->StartPelvaServices();
}

void PelvaBrowserMainExtraParts::PreMainMessageLoopRun() {
  RecordPelvaCoreStartupMetrics();
}
