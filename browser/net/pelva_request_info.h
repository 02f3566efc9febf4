// One stage of one request, as the request pipeline's callbacks see it: the
// request's identity and URLs, the page's Palisar settings read when the
// record is built, the stage's in/out slots and the callbacks' answers.
//
//   std::shared_ptr<PelvaRequestInfo> ctx = PelvaRequestInfo::MakeRequestInfo(
//       request, frame_tree_node_id, request_identifier, profile, old_ctx);
//   if (!ctx->palisar_up) return net::OK;
//
// A fresh record is built for every stage; its pointer fields point into the
// in-progress request that runs the stage and are valid only while that
// stage runs. Shared by the request, the handler's stage run and every
// pending continuation. Threading: the UI thread.

#ifndef BROWSER_NET_PELVA_REQUEST_INFO_H_
#define BROWSER_NET_PELVA_REQUEST_INFO_H_

#include <stdint.h>

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "base/memory/scoped_refptr.h"
#include "net/base/network_anonymization_key.h"
#include "url/gurl.h"

namespace content {
class BrowserContext;
}

namespace net {
class HttpRequestHeaders;
class HttpResponseHeaders;
}  // namespace net

namespace network {
struct ResourceRequest;
}

namespace pelva {

enum class EventType : int32_t {
  kBeforeURLRequest = 0,
  kBeforeStartTransaction = 1,
  kHeadersReceived = 2,
  kUnknownEventType = 5,
};

enum class BlockedBy : int32_t {
  kNotBlocked = 0,
  // The ad-block check matched; may be answered with a stub response.
  kAdBlocked = 1,
  // Always ends the request with the blocked-by-client error.
  kOtherBlocked = 2,
};

struct PelvaRequestInfo {
  PelvaRequestInfo();
  PelvaRequestInfo(const PelvaRequestInfo&) = delete;
  PelvaRequestInfo& operator=(const PelvaRequestInfo&) = delete;
  ~PelvaRequestInfo();

  // `browser_context` outlives the record's stage; `old_ctx` is the record
  // of the request's previous stage, or null.
  static std::shared_ptr<PelvaRequestInfo> MakeRequestInfo(
      const network::ResourceRequest& request,
      int frame_tree_node_id,
      uint64_t request_identifier,
      content::BrowserContext* browser_context,
      std::shared_ptr<PelvaRequestInfo> old_ctx);

  std::string method;
  GURL request_url;
  // Origins as URLs ("https://a.com/", "file:///"); empty when unknown or
  // opaque.
  GURL tab_origin;
  GURL initiator_url;
  // The request continues a redirect the pipeline itself made.
  bool internal_redirect = false;
  // The URL that redirected here; empty for a first leg and after an
  // internal redirect.
  GURL redirect_source;
  GURL referrer;
  int32_t referrer_policy = 0;
  std::optional<GURL> new_referrer;
  // A net error a callback that pended finishes its stage with.
  std::optional<int32_t> pending_error;
  std::string new_url_spec;
  bool palisar_up = true;
  bool allow_ads = false;
  bool aggressive_blocking = false;
  // Against `redirect_source` when there is one, else `tab_origin`.
  bool allow_referrers = false;
  int32_t frame_tree_node_id = -1;
  uint64_t request_identifier = 0;
  uint64_t next_url_request_index = 0;
  content::BrowserContext* browser_context = nullptr;
  // Before-start-transaction stage only.
  net::HttpRequestHeaders* headers = nullptr;
  // Request headers a callback set, carried onto a followed redirect.
  std::set<std::string> set_headers;
  // Request headers to drop when a redirect is followed.
  std::set<std::string> removed_headers;
  // Headers-received stage only.
  const net::HttpResponseHeaders* original_response_headers = nullptr;
  scoped_refptr<net::HttpResponseHeaders>* override_response_headers = nullptr;
  GURL* allowed_unsafe_redirect_url = nullptr;
  EventType event_type = EventType::kUnknownEventType;
  BlockedBy blocked_by = BlockedBy::kNotBlocked;
  std::string mock_data_url;
  net::NetworkAnonymizationKey network_anonymization_key;
  int32_t resource_type = -1;
  // The in-memory bytes of the body, joined; other elements add nothing.
  std::string upload_data;
  // Before-URL-request stage only: receives the redirect target.
  GURL* new_url = nullptr;
};

}  // namespace pelva

#endif  // BROWSER_NET_PELVA_REQUEST_INFO_H_
