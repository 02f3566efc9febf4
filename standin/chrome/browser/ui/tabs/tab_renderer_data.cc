/*
 * Takes a snapshot of what one tab should look like, reading its contents for title, addresses,
 * loading and sound, and the strip model for the pinned and blocked flags. A process-wide builder
 * hook gets the first say, and its answer is returned whole, with nothing merged in from the
 * platform's build.
 */
#include "chrome/browser/ui/tabs/tab_renderer_data.h"

#include "base/check.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/web_contents.h"

namespace {

TabRendererData::BuilderHook g_builder_hook = nullptr;

}  // namespace

// static
void TabRendererData::SetBuilderHook(BuilderHook hook) {
  g_builder_hook = hook;
}

// static
TabRendererData TabRendererData::FromTabInModel(const TabStripModel* model,
                                                int index) {
  CHECK(model->ContainsIndex(index));
  if (g_builder_hook) {
    if (std::optional<TabRendererData> data = g_builder_hook(model, index)) {
      return *data;
    }
  }
  content::WebContents* contents = model->GetWebContentsAt(index);
  const content::NavigationEntry* entry =
      contents->GetController().GetVisibleEntry();
  TabRendererData data;
  data.title = contents->GetTitle();
  // Without a valid favicon, `favicon_url` stays empty.
  if (entry->GetFavicon().valid) {
    data.favicon_url = entry->GetFavicon().url;
  }
  data.visible_url = contents->GetVisibleURL();
  data.last_committed_url =
      contents->GetController().GetLastCommittedEntry()->GetVirtualURL();
  data.network_state = contents->IsLoading() ? TabNetworkState::kLoading
                                             : TabNetworkState::kNone;
  // Muting wins over sound: a muted tab that is also playing reports AUDIO_MUTING alone, so the
  // list holds at most one state.
  if (contents->IsAudioMuted()) {
    data.alert_state.push_back(TabAlertState::AUDIO_MUTING);
  } else if (contents->IsCurrentlyAudible()) {
    data.alert_state.push_back(TabAlertState::AUDIO_PLAYING);
  }
  data.pinned = model->IsTabPinned(index);
  data.blocked = model->IsTabBlocked(index);
  return data;
}

TabRendererData::TabRendererData() = default;
TabRendererData::TabRendererData(const TabRendererData&) = default;
TabRendererData& TabRendererData::operator=(const TabRendererData&) = default;
TabRendererData::~TabRendererData() = default;
