/*
 * Builds the record for one stage from the resource request, the browser context's content
 * settings and the previous stage's record, if there is one. The order in MakeRequestInfo matters:
 * the tab origin is settled first and the redirect source copied next, because the settings
 * lookups after them use both as keys. The stage's header and URL slots and its event type are
 * left at their defaults.
 */
#include "browser/net/pelva_request_info.h"

#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/web_contents.h"
#include "services/network/public/cpp/resource_request.h"
#include "url/origin.h"

namespace pelva {

namespace {

// Records carry origins as URLs; a file page counts as one origin, whatever
// its path.
GURL OriginToURL(const url::Origin& origin) {
  // The empty URL reads as "unknown" to MakeRequestInfo, which then tries the frame when the top
  // frame's origin is opaque.
  if (origin.opaque()) {
    return GURL();
  }
  if (origin.scheme() == "file") {
    return GURL("file:///");
  }
  return origin.GetURL();
}

GURL TabOriginFromFrame(int frame_tree_node_id) {
  content::WebContents* contents =
      content::WebContents::FromFrameTreeNodeId(frame_tree_node_id);
  if (!contents) {
    return GURL();
  }
  // The last committed entry, so a navigation still under way does not count as the page yet.
  content::NavigationEntry* entry =
      contents->GetController().GetLastCommittedEntry();
  if (!entry) {
    return GURL();
  }
  const GURL& url = entry->virtual_url().is_empty() ? entry->GetURL()
                                                    : entry->virtual_url();
  return OriginToURL(url::Origin::Create(url));
}

}  // namespace

PelvaRequestInfo::PelvaRequestInfo() = default;
PelvaRequestInfo::~PelvaRequestInfo() = default;

// static
std::shared_ptr<PelvaRequestInfo> PelvaRequestInfo::MakeRequestInfo(
    const network::ResourceRequest& request,
    int frame_tree_node_id,
    uint64_t request_identifier,
    content::BrowserContext* browser_context,
    std::shared_ptr<PelvaRequestInfo> old_ctx) {
  auto ctx = std::make_shared<PelvaRequestInfo>();
  ctx->method = request.method;
  ctx->request_url = request.url;
  if (request.initiator) {
    ctx->initiator_url = OriginToURL(*request.initiator);
  }
  ctx->referrer = request.referrer;
  ctx->referrer_policy = static_cast<int32_t>(request.referrer_policy);
  ctx->resource_type = request.resource_type;
  ctx->frame_tree_node_id = frame_tree_node_id;
  ctx->request_identifier = request_identifier;

  if (request.trusted_params) {
    const net::IsolationInfo& isolation =
        request.trusted_params->isolation_info;
    ctx->network_anonymization_key = isolation.network_anonymization_key();
    if (isolation.top_frame_origin()) {
      ctx->tab_origin = OriginToURL(*isolation.top_frame_origin());
    }
  }
  // Reached without trusted parameters, without a top frame origin, or with an opaque one.
  if (ctx->tab_origin.is_empty()) {
    ctx->tab_origin = TabOriginFromFrame(frame_tree_node_id);
  }

  // Only these two fields carry over. Answers such as `new_url_spec` start empty, so an earlier
  // stage's redirect is not applied again.
  if (old_ctx) {
    ctx->internal_redirect = old_ctx->internal_redirect;
    ctx->redirect_source = old_ctx->redirect_source;
  }

  if (HostContentSettingsMap* map =
          browser_context
              ? HostContentSettingsMapFactory::GetForProfile(browser_context)
              : nullptr) {
    // Keyed by the page, not by the requested URL: a cdn.com script on page.com follows page.com's
    // settings.
    ctx->palisar_up = pelva_palisar::GetPelvaPalisarEnabled(map, ctx->tab_origin);
    ctx->allow_ads = pelva_palisar::GetAdControlType(map, ctx->tab_origin) ==
                     pelva_palisar::ControlType::ALLOW;
    ctx->aggressive_blocking =
        pelva_palisar::GetCosmeticFilteringControlType(map, ctx->tab_origin) ==
        pelva_palisar::ControlType::BLOCK;
    ctx->allow_referrers = pelva_palisar::AreReferrersAllowed(
        map, ctx->redirect_source.is_empty() ? ctx->tab_origin
                                             : ctx->redirect_source);
  } else {
    // With no settings to read, protection counts as on and no exception is granted.
    ctx->palisar_up = true;
    ctx->allow_ads = false;
    ctx->aggressive_blocking = false;
    ctx->allow_referrers = false;
  }

  if (request.request_body) {
    for (const network::DataElement& element :
         request.request_body->elements()) {
      // File ranges and data pipes are passed over, so `upload_data` may be less than the whole
      // body: "a=1&", a file, then "b=2" gives "a=1&b=2".
      if (element.type() == network::DataElement::Tag::kBytes) {
        ctx->upload_data += element.bytes();
      }
    }
  }
  ctx->browser_context = browser_context;
  return ctx;
}

}  // namespace pelva
