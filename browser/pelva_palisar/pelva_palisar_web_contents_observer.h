// The browser's half of one tab's per-frame Palisar conversation. It takes
// the scripts the tab's renderer frames report (PelvaPalisarHost) and the
// request pipeline's blocked resources to the tab's Palisar data, counts
// each blocked resource once per page in the profile's statistics, and
// keeps the tab's script sources allowed once, which it sends with the
// reduce-language flag to every frame (PelvaPalisar). Kept as user data of
// the tab.
//
//   PelvaPalisarWebContentsObserver::CreateForWebContents(contents);
//   PelvaPalisarWebContentsObserver::DispatchBlockedEvent(
//       request_url, frame_tree_node_id, "palisarAds");
//
// Threading: the UI thread; callers on other threads post there first.

#ifndef BROWSER_PELVA_PALISAR_PELVA_PALISAR_WEB_CONTENTS_OBSERVER_H_
#define BROWSER_PELVA_PALISAR_PELVA_PALISAR_WEB_CONTENTS_OBSERVER_H_

#include <map>
#include <set>
#include <string>
#include <vector>

#include "components/pelva_palisar/core/common/pelva_palisar.mojom.h"
#include "content/public/browser/render_frame_host_receiver_set.h"
#include "content/public/browser/web_contents_observer.h"
#include "content/public/browser/web_contents_user_data.h"
#include "mojo/public/cpp/bindings/associated_remote.h"
#include "mojo/public/cpp/bindings/pending_associated_receiver.h"
#include "url/gurl.h"

namespace content {
class NavigationHandle;
class RenderFrameHost;
}  // namespace content

namespace pelva_palisar {

class PalisarTabDataController;

class PelvaPalisarWebContentsObserver
    : public content::WebContentsObserver,
      public content::WebContentsUserData<PelvaPalisarWebContentsObserver>,
      public mojom::PelvaPalisarHost {
 public:
  PelvaPalisarWebContentsObserver(const PelvaPalisarWebContentsObserver&) =
      delete;
  PelvaPalisarWebContentsObserver& operator=(
      const PelvaPalisarWebContentsObserver&) = delete;
  ~PelvaPalisarWebContentsObserver() override;

  // The frame's associated binder of PelvaPalisarHost. Without the frame's
  // tab or its observer the receiver is dropped, which closes it.
  static void BindPelvaPalisarHost(
      mojo::PendingAssociatedReceiver<mojom::PelvaPalisarHost> receiver,
      content::RenderFrameHost* render_frame_host);

  // A resource Palisar blocked for the frame tree node: `block_type` is a
  // Palisar type name ("palisarAds", "httpUpgradableResources",
  // "fingerprintingV2") or "javascript". Reaches the tab's data and
  // predictor on every call; the profile's counter only once per URL and
  // page. A node of no tab reaches nobody.
  static void DispatchBlockedEvent(const GURL& request_url,
                                   int frame_tree_node_id,
                                   const std::string& block_type);

  // Appended in order; duplicates stay.
  void AddScriptsAllowedOnce(const std::vector<std::string>& origins);
  // Each text that is an origin's serialisation removes every entry of that
  // origin; any other text removes entries equal to it.
  void BlockScriptsAllowedOnce(const std::vector<std::string>& origins);
  const std::vector<std::string>& allowed_script_origins() const {
    return allowed_script_origins_;
  }

  // The frame's PelvaPalisar, asked of the frame on first use.
  mojo::AssociatedRemote<mojom::PelvaPalisar>& GetPalisarRemote(
      content::RenderFrameHost* render_frame_host);

 private:
  friend class content::WebContentsUserData<PelvaPalisarWebContentsObserver>;
  explicit PelvaPalisarWebContentsObserver(content::WebContents* contents);

  // The tab data of the frame whose message is being handled; null without.
  PalisarTabDataController* GetSendersTabData();

  // The list (when `send_empty` or it has entries), then the flag when the
  // frame's context has preferences.
  void SendSettings(content::RenderFrameHost* frame, bool send_empty);

  // content::WebContentsObserver:
  void RenderFrameCreated(content::RenderFrameHost* render_frame_host) override;
  void RenderFrameDeleted(content::RenderFrameHost* render_frame_host) override;
  void RenderFrameHostChanged(content::RenderFrameHost* old_host,
                              content::RenderFrameHost* new_host) override;
  void ReadyToCommitNavigation(
      content::NavigationHandle* navigation_handle) override;

  // mojom::PelvaPalisarHost:
  void OnJavaScriptBlocked(const std::u16string& details) override;
  void OnJavaScriptAllowedOnce(const std::u16string& details) override;

  std::vector<std::string> allowed_script_origins_;
  std::set<std::string> counted_resource_urls_;
  content::RenderFrameHostReceiverSet<mojom::PelvaPalisarHost> host_receivers_;
  std::map<content::RenderFrameHost*,
           mojo::AssociatedRemote<mojom::PelvaPalisar>>
      palisar_remotes_;

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

}  // namespace pelva_palisar

#endif  // BROWSER_PELVA_PALISAR_PELVA_PALISAR_WEB_CONTENTS_OBSERVER_H_
