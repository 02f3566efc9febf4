/*
 * Decides, while an HTML response is still arriving, whether it is an AMP page with a usable
 * canonical link. Create reads the chain of earlier hops from the request, OnRequest strips that
 * header, OnResponse filters by type and chain length, and OnBodyUpdated searches the growing body
 * in two stages held in state_: first the AMP marker, then the link. MaybeRedirectToCanonicalLink
 * makes the checks against loops and posts the new navigation. When a check fails, the page loads
 * as it is.
 */
#include "components/de_amp/browser/de_amp_body_handler.h"

#include <algorithm>
#include <utility>

#include "base/feature_list.h"
#include "base/functional/bind.h"
#include "base/json/json_reader.h"
#include "base/json/json_writer.h"
#include "base/logging.h"
#include "base/no_destructor.h"
#include "base/strings/string_util.h"
#include "base/task/sequenced_task_runner.h"
#include "chrome/browser/profiles/profile.h"
#include "components/constants/pref_names.h"
#include "components/de_amp/common/features.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/open_url_params.h"
#include "content/public/browser/web_contents.h"
#include "net/http/http_response_headers.h"
#include "services/network/public/mojom/url_response_head.mojom.h"
#include "re2/re2.h"

namespace de_amp {

namespace {

constexpr char kLogPrefix[] = "MaybeRedirectToCanonicalLink";

// canonical_link uses [^>] so that a match stays inside one tag: with a stylesheet link followed
// by a canonical one, it yields the second tag, not both. link_target captures lazily, so the
// value stops at the closing quote, a space or the end of the tag.
struct Patterns {
  Patterns()
      : html_tag(R"re((<\s*?html\s.*?>))re", Options()),
        amp_attribute(
            R"re((?:<.*?\s.*?(amp|⚡|⚡="(?:true|\s*)"|⚡='(?:true|\s*)'|amp="(?:true|\s*)"|amp='(?:true|\s*)')(?:\s.*?>|>|/>)))re",
            Options()),
        canonical_link(
            R"re((<\s*?link\s[^>]*?rel=(?:"|')?canonical(?:"|')?(?:\s[^>]*?>|>|/>)))re",
            Options()),
        link_target(R"re(href=(?:"|')?(.*?)(?:"|')?(?:\s[^>]*?>|>|/>))re",
                    Options()) {}

  static RE2::Options Options() {
    // dot_nl lets "." cross line breaks, so an html tag spread over several lines still matches;
    // ignoring case covers upper-case tags and attributes.
    RE2::Options options;
    options.set_case_sensitive(false);
    options.set_dot_nl(true);
    options.set_encoding(RE2::Options::EncodingUTF8);
    options.set_max_mem(8 << 20);
    return options;
  }

  const RE2 html_tag;
  const RE2 amp_attribute;
  const RE2 canonical_link;
  const RE2 link_target;
};

const Patterns& GetPatterns() {
  static const base::NoDestructor<Patterns> patterns;
  return *patterns;
}

re2::StringPiece Piece(std::string_view text) {
  return re2::StringPiece(text.data(), text.size());
}

std::string_view Prefix(std::string_view body) {
  return body.substr(0, std::min(body.size(), kMaxBytesToCheck));
}

std::string_view WithoutTrailingSlash(std::string_view text) {
  if (!text.empty() && text.back() == '/') {
    text.remove_suffix(1);
  }
  return text;
}

// Runs as its own task, so the tab is looked up again: it may have gone since the task was posted.
void OpenCanonicalURL(DeAmpBodyHandler::WebContentsGetter getter,
                      const content::OpenURLParams& params) {
  if (content::WebContents* contents = getter.Run()) {
    contents->OpenURL(params);
  }
}

}  // namespace

bool IsAmpPage(std::string_view body) {
  const Patterns& patterns = GetPatterns();
  // A view into body that holds the matched tag alone, so the second search cannot be misled by an
  // "amp" on the body tag.
  re2::StringPiece html_tag;
  if (!RE2::PartialMatch(Piece(body), patterns.html_tag, &html_tag)) {
    return false;
  }
  return RE2::PartialMatch(html_tag, patterns.amp_attribute);
}

base::expected<std::string, std::string> FindCanonicalAmpUrl(
    std::string_view body) {
  const Patterns& patterns = GetPatterns();
  re2::StringPiece link_tag;
  if (!RE2::PartialMatch(Piece(body), patterns.canonical_link, &link_tag)) {
    return base::unexpected(std::string(kNoLinkTagError));
  }
  std::string target;
  if (!RE2::PartialMatch(link_tag, patterns.link_target, &target)) {
    return base::unexpected(std::string(kNoCanonicalUrlError));
  }
  return target;
}

bool ChainContainsUrl(const std::vector<std::string>& chain, const GURL& url) {
  const std::string_view wanted = WithoutTrailingSlash(url.possibly_invalid_spec());
  return std::ranges::any_of(chain, [&](const std::string& entry) {
    return WithoutTrailingSlash(entry) == wanted;
  });
}

// static
std::unique_ptr<DeAmpBodyHandler> DeAmpBodyHandler::Create(
    const network::ResourceRequest& request,
    WebContentsGetter getter) {
  content::WebContents* contents = getter.Run();
  if (!contents || !base::FeatureList::IsEnabled(features::kPelvaDeAMP)) {
    return nullptr;
  }
  PrefService* prefs =
      Profile::FromBrowserContext(contents->GetBrowserContext())->GetPrefs();
  if (!prefs || !prefs->GetBoolean(kDeAmpPrefEnabled)) {
    return nullptr;
  }
  std::vector<std::string> chain;
  if (std::optional<std::string> header =
          request.headers.GetHeader(kDeAmpHeaderName)) {
    std::optional<base::Value> value = base::JSONReader::Read(*header);
    // Only the system writes the header, always as a list of strings; any
    // other value is taken as no chain at all.
    if (value && value->is_list() &&
        std::ranges::all_of(value->GetList(), &base::Value::is_string)) {
      for (const base::Value& entry : value->GetList()) {
        chain.push_back(entry.GetString());
      }
    }
  }
  return std::unique_ptr<DeAmpBodyHandler>(
      new DeAmpBodyHandler(request, std::move(getter), std::move(chain)));
}

DeAmpBodyHandler::DeAmpBodyHandler(const network::ResourceRequest& request,
                                   WebContentsGetter getter,
                                   std::vector<std::string> chain)
    : request_(request), getter_(std::move(getter)), chain_(std::move(chain)) {}

DeAmpBodyHandler::~DeAmpBodyHandler() = default;

// The chain was already read in Create, and request_ is a separate copy, so nothing is lost by
// removing the header here.
bool DeAmpBodyHandler::OnRequest(network::ResourceRequest* request) {
  request->headers.RemoveHeader(kDeAmpHeaderName);
  return true;
}

bool DeAmpBodyHandler::OnResponse(const GURL& response_url,
                                  network::mojom::URLResponseHead* head,
                                  bool* defer) {
  std::string mime_type;
  if (!head || !head->headers || !head->headers->GetMimeType(&mime_type) ||
      !base::EqualsCaseInsensitiveASCII(mime_type, "text/html")) {
    return false;
  }
  *defer = true;
  response_url_ = response_url;
  // Six earlier hops still allow one more; seven do not.
  return chain_.size() < kMaxRedirectHops;
}

body_sniffer::BodyHandler::Action DeAmpBodyHandler::OnBodyUpdated(
    std::string_view body,
    bool is_complete) {
  // body is the whole text so far, not just the new piece, so its size is the number of bytes
  // seen. Once a call has reached the limit, later ones end here.
  if (bytes_examined_ >= kMaxBytesToCheck) {
    return Action::kComplete;
  }
  bytes_examined_ = body.size();
  if (state_ == State::kCheckForAmp) {
    // Decided on the first chunk alone.
    if (!IsAmpPage(Prefix(body))) {
      return Action::kComplete;
    }
    // Later calls skip the marker test and search for the link again from the start of the body,
    // since a chunk's end may have cut it in two.
    state_ = State::kFindForCanonicalUrl;
  }
  if (MaybeRedirectToCanonicalLink(body)) {
    return Action::kCancel;
  }
  if (is_complete) {
    return Action::kComplete;
  }
  return bytes_examined_ < kMaxBytesToCheck ? Action::kContinue
                                            : Action::kComplete;
}

bool DeAmpBodyHandler::MaybeRedirectToCanonicalLink(std::string_view body) {
  base::expected<std::string, std::string> target =
      FindCanonicalAmpUrl(Prefix(body));
  if (!target.has_value()) {
    VLOG(2) << kLogPrefix << target.error();
    return false;
  }
  // No base URL is applied, so a relative link gives an invalid GURL and is rejected here, as is a
  // link back to this very page.
  const GURL canonical(*target);
  if (!canonical.is_valid() || !canonical.SchemeIsHTTPOrHTTPS() ||
      canonical.spec() == response_url_.spec()) {
    VLOG(2) << kLogPrefix << " canonical link verification failed "
            << canonical;
    return false;
  }
  content::WebContents* contents = getter_.Run();
  // The pending entry is preferred; the last committed one stands in when there is none. A
  // non-null entry also proves contents non-null for the uses below.
  content::NavigationEntry* entry =
      contents ? contents->GetController().GetPendingEntry() : nullptr;
  if (contents && !entry) {
    entry = contents->GetController().GetLastCommittedEntry();
  }
  // Refuses a canonical link that leads back to the referrer or to an earlier hop, and a page that
  // was itself reached from an earlier hop.
  if (!entry || ChainContainsUrl({request_.referrer.spec()}, canonical) ||
      ChainContainsUrl(chain_, canonical) ||
      ChainContainsUrl(chain_, request_.referrer)) {
    VLOG(2) << kLogPrefix << " failed to open canonical url: " << canonical;
    return false;
  }

  content::OpenURLParams params(
      canonical,
      content::Referrer::SanitizeForRequest(canonical, entry->GetReferrer()),
      WindowOpenDisposition::CURRENT_TAB,
      ui::PageTransitionFromInt(ui::PAGE_TRANSITION_LINK |
                                ui::PAGE_TRANSITION_CLIENT_REDIRECT),
      request_.initiator.has_value());
  params.initiator_origin = request_.initiator;
  params.frame_tree_node_id = contents->GetPrimaryMainFrameTreeNodeId();
  params.user_gesture = request_.has_user_gesture;
  params.redirect_chain = request_.navigation_redirect_chain;
  // A chain of two is sent on as three entries, the new link last, for the next page's handler to
  // read in Create.
  base::Value::List chain;
  for (const std::string& url : chain_) {
    chain.Append(url);
  }
  chain.Append(canonical.spec());
  std::string chain_json;
  if (!base::JSONWriter::Write(base::Value(std::move(chain)), &chain_json)) {
    VLOG(2) << kLogPrefix << " failed to open canonical url: " << canonical;
    return false;
  }
  // Done once the JSON is written; from here a further call with the same link finds it in chain_
  // and posts nothing more.
  chain_.push_back(canonical.spec());
  params.extra_headers += std::string(kDeAmpHeaderName) + ":" + chain_json +
                          "\r\n";
  // Posted so that the caller gets its answer, and can cancel this load, before the tab opens the
  // next page.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(&OpenCanonicalURL, getter_, std::move(params)));
  VLOG(2) << kLogPrefix << " de-amping and loading " << canonical;
  return true;
}

}  // namespace de_amp
