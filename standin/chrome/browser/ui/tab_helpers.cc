/*
 * Equips a tab's contents with the per-tab objects that other browser code later finds on it, then
 * hands the contents to one process-wide embedder hook.
 */
#include "chrome/browser/ui/tab_helpers.h"

#include "chrome/browser/history/history_tab_helper.h"
#include "chrome/browser/ui/bookmarks/bookmark_tab_helper.h"
#include "chrome/browser/ui/search_engines/search_engine_tab_helper.h"
#include "components/favicon/content/content_favicon_driver.h"
#include "components/infobars/content/content_infobar_manager.h"
#include "components/page_load_metrics/browser/metrics_web_contents_observer.h"

namespace {

// A single slot: setting a second hook replaces the first rather than chaining to it.
TabHelpers::EmbedderHook g_embedder_hook = nullptr;

}  // namespace

// static
void TabHelpers::AttachTabHelpers(content::WebContents* contents) {
  favicon::ContentFaviconDriver::CreateForWebContents(contents);
  HistoryTabHelper::CreateForWebContents(contents);
  page_load_metrics::MetricsWebContentsObserver::CreateForWebContents(contents);
  BookmarkTabHelper::CreateForWebContents(contents);
  SearchEngineTabHelper::CreateForWebContents(contents);
  infobars::ContentInfoBarManager::CreateForWebContents(contents);
  // Runs last so that the hook can already find the platform's objects on `contents`.
  if (g_embedder_hook) {
    g_embedder_hook(contents);
  }
}

// static
void TabHelpers::SetEmbedderHook(EmbedderHook hook) {
  g_embedder_hook = hook;
}
