/*
 * Takes what Palisar blocks or allows in a tab to that tab's data, its predictor and the profile's
 * statistics, and sends the per-page settings to the tab's frames. Request events enter through
 * the static DispatchBlockedEvent, which finds the tab by frame tree node id; script reports
 * arrive through `host_receivers_` and go to the tab data alone. The scripts allowed once and the
 * URLs already counted are reset by main-frame navigations, according to the reload type.
 * SendSettings runs when a frame appears and before a commit, over one cached remote per frame
 * that must be erased with its frame.
 */
#include "browser/pelva_palisar/pelva_palisar_web_contents_observer.h"

#include <string_view>
#include <utility>

#include "base/feature_list.h"
#include "base/strings/utf_string_conversions.h"
#include "browser/ui/pelva_palisar/palisar_tab_data_controller.h"
#include "chrome/browser/profiles/profile.h"
#include "components/constants/pref_names.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/pelva_perf_predictor/browser/perf_predictor_tab_helper.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/navigation_handle.h"
#include "content/public/browser/reload_type.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/web_contents.h"
#include "url/origin.h"

namespace pelva_palisar {

namespace {

constexpr char kJavaScript[] = "javascript";

// The statistics counter of each kind, tried in this order.
constexpr struct {
  std::string_view kind;
  const char* counter;
} kCounters[] = {
    {"palisarAds", kAdsBlocked},
    {"httpUpgradableResources", kHttpsUpgrades},
    {kJavaScript, kJavascriptBlocked},
    {"fingerprintingV2", kFingerprintingBlocked},
};

// The preferences of the context's profile; null without.
PrefService* GetPrefs(content::BrowserContext* context) {
  return context ? Profile::FromBrowserContext(context)->GetPrefs() : nullptr;
}

}  // namespace

PelvaPalisarWebContentsObserver::PelvaPalisarWebContentsObserver(
    content::WebContents* contents)
    : content::WebContentsObserver(contents),
      content::WebContentsUserData<PelvaPalisarWebContentsObserver>(*contents),
      host_receivers_(contents, this) {}

PelvaPalisarWebContentsObserver::~PelvaPalisarWebContentsObserver() = default;

// static
void PelvaPalisarWebContentsObserver::BindPelvaPalisarHost(
    mojo::PendingAssociatedReceiver<mojom::PelvaPalisarHost> receiver,
    content::RenderFrameHost* render_frame_host) {
  content::WebContents* contents =
      content::WebContents::FromRenderFrameHost(render_frame_host);
  if (!contents) {
    return;
  }
  auto* observer = FromWebContents(contents);
  if (!observer) {
    return;
  }
  observer->host_receivers_.Bind(render_frame_host, std::move(receiver));
}

// static
void PelvaPalisarWebContentsObserver::DispatchBlockedEvent(
    const GURL& request_url,
    int frame_tree_node_id,
    const std::string& block_type) {
  const std::string subresource = request_url.spec();
  if (content::WebContents* contents =
          content::WebContents::FromFrameTreeNodeId(frame_tree_node_id)) {
    if (auto* data = PalisarTabDataController::FromWebContents(contents)) {
      data->HandleItemBlocked(block_type, subresource);
    }
    auto* observer = FromWebContents(contents);
    // insert() yields true only for a URL not yet in the set, so repeats on the same page skip the
    // counter. The URL is entered before its kind is looked up: a kind without a counter uses it
    // up too, and the same URL under a second kind is not counted again.
    if (observer &&
        observer->counted_resource_urls_.insert(subresource).second) {
      // An off-the-record tab counts into the profile it was opened from.
      Profile* profile =
          Profile::FromBrowserContext(contents->GetBrowserContext())
              ->GetOriginalProfile();
      PrefService* prefs = profile->GetPrefs();
      for (const auto& [kind, counter] : kCounters) {
        if (prefs && kind == block_type) {
          prefs->SetUint64(counter, prefs->GetUint64(counter) + 1);
          break;
        }
      }
    }
  }
  // Looked up again: the tab data's observers, run above, may end the tab.
  if (content::WebContents* contents =
          content::WebContents::FromFrameTreeNodeId(frame_tree_node_id)) {
    if (auto* predictor =
            pelva_perf_predictor::PerfPredictorTabHelper::FromWebContents(
                contents)) {
      predictor->OnBlockedSubresource(subresource);
    }
  }
}

// Changes the list only. Frames learn of it at the next SendSettings, when a frame is created or a
// navigation is about to commit. `origins` must not be the member list itself, since the insertion
// may move its storage.
void PelvaPalisarWebContentsObserver::AddScriptsAllowedOnce(
    const std::vector<std::string>& origins) {
  allowed_script_origins_.insert(allowed_script_origins_.end(),
                                 origins.begin(), origins.end());
}

// `origins` must be a separate vector: the loop erases from the list that allowed_script_origins()
// returns by reference.
void PelvaPalisarWebContentsObserver::BlockScriptsAllowedOnce(
    const std::vector<std::string>& origins) {
  for (const std::string& text : origins) {
    const url::Origin origin = url::Origin::Create(GURL(text));
    const bool is_origin = origin.Serialize() == text;
    std::erase_if(allowed_script_origins_, [&](const std::string& entry) {
      return is_origin ? url::Origin::Create(GURL(entry)) == origin
                       : entry == text;
    });
  }
}

mojo::AssociatedRemote<mojom::PelvaPalisar>&
PelvaPalisarWebContentsObserver::GetPalisarRemote(
    content::RenderFrameHost* render_frame_host) {
  // try_emplace adds an unbound remote only for a frame without an entry, and only then is the
  // interface requested. The returned reference stays valid until that entry is erased, because
  // map nodes do not move.
  auto [it, inserted] = palisar_remotes_.try_emplace(render_frame_host);
  if (inserted) {
    render_frame_host->GetRemoteAssociatedInterfaces()->GetInterface(
        mojom::PelvaPalisar::Name_,
        it->second.BindNewEndpointAndPassReceiver().PassEndpoint());
  }
  return it->second;
}

void PelvaPalisarWebContentsObserver::SendSettings(
    content::RenderFrameHost* frame,
    bool send_empty) {
  // A new frame is spared an empty list. Before a commit the empty list is sent too, so that
  // frames told of earlier entries learn they are gone.
  if (send_empty || !allowed_script_origins_.empty()) {
    GetPalisarRemote(frame)->SetScriptsAllowedOnce(allowed_script_origins_);
  }
  PrefService* prefs = GetPrefs(frame->GetBrowserContext());
  if (!prefs) {
    return;
  }
  const bool reduce_language =
      base::FeatureList::IsEnabled(features::kPelvaReduceLanguage) &&
      prefs->GetBoolean(kReduceLanguageEnabled);
  GetPalisarRemote(frame)->SetReduceLanguage(reduce_language);
}

void PelvaPalisarWebContentsObserver::RenderFrameCreated(
    content::RenderFrameHost* render_frame_host) {
  SendSettings(render_frame_host, /*send_empty=*/false);
}

// Destroying the remote closes the frame's pipe. The key is a raw pointer, so the entry must not
// outlive the host. Without an entry this does nothing.
void PelvaPalisarWebContentsObserver::RenderFrameDeleted(
    content::RenderFrameHost* render_frame_host) {
  palisar_remotes_.erase(render_frame_host);
}

void PelvaPalisarWebContentsObserver::RenderFrameHostChanged(
    content::RenderFrameHost* old_host,
    content::RenderFrameHost* new_host) {
  if (old_host) {
    RenderFrameDeleted(old_host);
  }
  if (new_host) {
    RenderFrameCreated(new_host);
  }
}

// The resets come before the sending, so that frames get the list as it stands for the next page.
// The sending lies outside the condition: subframe and same-document navigations reset nothing but
// still resend to the tab's frames.
void PelvaPalisarWebContentsObserver::ReadyToCommitNavigation(
    content::NavigationHandle* navigation_handle) {
  if (navigation_handle->IsInMainFrame() &&
      !navigation_handle->IsSameDocument()) {
    switch (navigation_handle->GetReloadType()) {
      case content::ReloadType::NONE:
        allowed_script_origins_.clear();
        counted_resource_urls_.clear();
        break;
      case content::ReloadType::NORMAL:
        // Scripts allowed once stay allowed across the reload they asked for.
        counted_resource_urls_.clear();
        break;
      // Both kinds keep everything, so a URL counted before such a reload is not counted again
      // after it.
      case content::ReloadType::BYPASSING_CACHE:
      case content::ReloadType::ORIGINAL_REQUEST_URL:
        break;
    }
  }
  web_contents()->ForEachRenderFrameHost(
      [this](content::RenderFrameHost* frame) {
        SendSettings(frame, /*send_empty=*/true);
      });
}

PalisarTabDataController*
PelvaPalisarWebContentsObserver::GetSendersTabData() {
  // The current target frame is meaningful only while `host_receivers_` dispatches a message, so
  // call this only from the PelvaPalisarHost methods.
  content::WebContents* contents = content::WebContents::FromRenderFrameHost(
      host_receivers_.GetCurrentTargetFrame());
  return contents ? PalisarTabDataController::FromWebContents(contents)
                  : nullptr;
}

// Does not pass through DispatchBlockedEvent, so neither the profile's counter nor the predictor
// changes.
void PelvaPalisarWebContentsObserver::OnJavaScriptBlocked(
    const std::u16string& details) {
  if (auto* data = GetSendersTabData()) {
    data->HandleItemBlocked(kJavaScript, base::UTF16ToUTF8(details));
  }
}

void PelvaPalisarWebContentsObserver::OnJavaScriptAllowedOnce(
    const std::u16string& details) {
  if (auto* data = GetSendersTabData()) {
    data->HandleItemAllowedOnce(kJavaScript, base::UTF16ToUTF8(details));
  }
}

WEB_CONTENTS_USER_DATA_KEY_IMPL(PelvaPalisarWebContentsObserver);

}  // namespace pelva_palisar
