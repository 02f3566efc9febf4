// The last callback before the transaction starts: a reduced Accept-Language,
// so that the browser's language list is less useful for fingerprinting. A
// fixed English value under strict protection; under standard protection the
// first language (with its base language) and a quality value chosen per
// site and browsing session.
//
// Threading: the UI thread.

#ifndef BROWSER_NET_PELVA_REDUCE_LANGUAGE_NETWORK_DELEGATE_HELPER_H_
#define BROWSER_NET_PELVA_REDUCE_LANGUAGE_NETWORK_DELEGATE_HELPER_H_

#include <memory>

#include "browser/net/pelva_request_handler.h"

namespace net {
class HttpRequestHeaders;
}

namespace pelva_palisar {
class VremmingSessionTokens;
}

namespace pelva {

inline constexpr char kAcceptLanguageHeader[] = "Accept-Language";

// `tokens` outlives the handler's lists; null draws no quality suffix.
int OnBeforeStartTransactionReduceLanguage(
    const pelva_palisar::VremmingSessionTokens* tokens,
    net::HttpRequestHeaders* headers,
    const ResponseCallback& next_callback,
    std::shared_ptr<PelvaRequestInfo> ctx);

}  // namespace pelva

#endif  // BROWSER_NET_PELVA_REDUCE_LANGUAGE_NETWORK_DELEGATE_HELPER_H_
