// Replaces AMP pages by their publisher's pages: a top-level HTML response
// whose html tag marks it as AMP and whose head names an http(s) canonical
// link opens that link in the same tab, and its own load is cancelled. The
// chain of canonical URLs opened so far travels in the request header
// "X-Pelva-De-AMP" (never sent to a server) so that a chain cannot loop.
//
//   if (auto handler = DeAmpBodyHandler::Create(request, getter))
//     sniffer_throttle->AddHandler(std::move(handler));
//
// Threading: the UI thread. Only the first 196,608 bytes of a page are
// searched; the patterns are compiled once per process.

#ifndef COMPONENTS_DE_AMP_BROWSER_DE_AMP_BODY_HANDLER_H_
#define COMPONENTS_DE_AMP_BROWSER_DE_AMP_BODY_HANDLER_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/functional/callback.h"
#include "base/types/expected.h"
#include "components/body_sniffer/body_handler.h"
#include "services/network/public/cpp/resource_request.h"
#include "url/gurl.h"

namespace content {
class WebContents;
}

namespace de_amp {

inline constexpr char kDeAmpHeaderName[] = "X-Pelva-De-AMP";
// How much of a page is searched: three chunks of the sniffer.
inline constexpr size_t kMaxBytesToCheck = 3 * 65536;
// A chain this long stops de-AMP.
inline constexpr size_t kMaxRedirectHops = 7;

inline constexpr char kNoLinkTagError[] = "Couldn't find link tag";
inline constexpr char kNoCanonicalUrlError[] =
    "Couldn't find canonical URL in link tag";

// Whether the first html tag of `body` carries the AMP attribute ("amp" or
// "⚡", alone, "true" or empty, in any case).
bool IsAmpPage(std::string_view body);
// The target of the first link tag with rel=canonical, or one of the errors
// above.
base::expected<std::string, std::string> FindCanonicalAmpUrl(
    std::string_view body);
// Whether an entry, one trailing "/" aside on either side, is `url`'s text.
bool ChainContainsUrl(const std::vector<std::string>& chain, const GURL& url);

class DeAmpBodyHandler : public body_sniffer::BodyHandler {
 public:
  using WebContentsGetter = base::RepeatingCallback<content::WebContents*()>;

  // None when the tab is gone, the feature "PelvaDeAMP" is off or the
  // profile has "pelva.de_amp.enabled" off. The chain comes from the
  // request's "X-Pelva-De-AMP" header; one that is not a JSON list of
  // strings is empty.
  static std::unique_ptr<DeAmpBodyHandler> Create(
      const network::ResourceRequest& request,
      WebContentsGetter getter);

  DeAmpBodyHandler(const DeAmpBodyHandler&) = delete;
  DeAmpBodyHandler& operator=(const DeAmpBodyHandler&) = delete;
  ~DeAmpBodyHandler() override;

  // body_sniffer::BodyHandler:
  bool OnRequest(network::ResourceRequest* request) override;
  bool OnResponse(const GURL& response_url,
                  network::mojom::URLResponseHead* head,
                  bool* defer) override;
  Action OnBodyUpdated(std::string_view body, bool is_complete) override;

  const std::vector<std::string>& chain() const { return chain_; }

 private:
  DeAmpBodyHandler(const network::ResourceRequest& request,
                   WebContentsGetter getter,
                   std::vector<std::string> chain);

  // Opens the canonical page when the body names a usable one.
  bool MaybeRedirectToCanonicalLink(std::string_view body);

  const network::ResourceRequest request_;
  const WebContentsGetter getter_;
  GURL response_url_;
  std::vector<std::string> chain_;
  size_t bytes_examined_ = 0;
  enum class State { kCheckForAmp = 0, kFindForCanonicalUrl = 1 };
  State state_ = State::kCheckForAmp;
};

}  // namespace de_amp

#endif  // COMPONENTS_DE_AMP_BROWSER_DE_AMP_BODY_HANDLER_H_
