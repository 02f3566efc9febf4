// Which requests carry the service-key header: https requests to the maker's
// two service domains or any of their subdomains. The domains are build
// settings (TESSAL_SERVICE_DOMAIN and TESSAL_SERVICE_DOMAIN_ALT).
//
//   if (ShouldAddPelvaServiceKeyHeader(request_url)) ...
//
// Threading: any thread; the patterns are built once, on the first call.

#ifndef BROWSER_NET_PELVA_SERVICE_KEY_MATCHER_H_
#define BROWSER_NET_PELVA_SERVICE_KEY_MATCHER_H_

class GURL;

namespace pelva {

bool ShouldAddPelvaServiceKeyHeader(const GURL& url);

}  // namespace pelva

#endif  // BROWSER_NET_PELVA_SERVICE_KEY_MATCHER_H_
