// What the tab strip draws for one tab: title, favicon, addresses, loading
// and sound state, pinned and blocked flags, built from the tab's contents.
// The embedder may answer the build for some tabs itself through its hook,
// which runs first.
//
//   TabRendererData data = TabRendererData::FromTabInModel(model, index);
//
// Threading: the UI thread. Copyable.

#ifndef STANDIN_CHROME_BROWSER_UI_TABS_TAB_RENDERER_DATA_H_
#define STANDIN_CHROME_BROWSER_UI_TABS_TAB_RENDERER_DATA_H_

#include <optional>
#include <string>
#include <vector>

#include "url/gurl.h"

class TabStripModel;

enum class TabNetworkState { kNone, kLoading };
enum class TabAlertState { AUDIO_PLAYING, AUDIO_MUTING };

struct TabRendererData {
  // An answer of the hook replaces the platform's build; nullopt leaves it.
  using BuilderHook = std::optional<TabRendererData> (*)(
      const TabStripModel* model,
      int index);
  // Null removes.
  static void SetBuilderHook(BuilderHook hook);

  // REQUIRES: `index` lies in `model`.
  static TabRendererData FromTabInModel(const TabStripModel* model, int index);

  TabRendererData();
  TabRendererData(const TabRendererData&);
  TabRendererData& operator=(const TabRendererData&);
  ~TabRendererData();

  bool operator==(const TabRendererData&) const = default;

  std::u16string title;
  GURL favicon_url;
  GURL visible_url;
  GURL last_committed_url;
  TabNetworkState network_state = TabNetworkState::kNone;
  std::vector<TabAlertState> alert_state;
  bool pinned = false;
  bool blocked = false;
};

#endif  // STANDIN_CHROME_BROWSER_UI_TABS_TAB_RENDERER_DATA_H_
