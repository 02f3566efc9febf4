#include "browser/pelva_browser_main_extra_parts.h"

#include "browser/metrics/pelva_window_tracker.h"
#include "browser/pelva_browser_process.h"

PelvaBrowserMainExtraParts::PelvaBrowserMainExtraParts() = default;

PelvaBrowserMainExtraParts::~PelvaBrowserMainExtraParts() = default;

void PelvaBrowserMainExtraParts::PostBrowserStart() {
  g_pelva_browser_process->StartPelvaServices();
}

void PelvaBrowserMainExtraParts::PreMainMessageLoopRun() {
  RecordPelvaCoreStartupMetrics();
}
