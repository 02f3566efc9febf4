// Which of the browser's requests carry the service key: https requests to
// the product's two service domains and their subdomains.
//
//   if (ShouldAddPelvaServiceKeyHeader(url)) headers.SetHeader(...);
//
// The patterns are built once and never change; any thread may ask.

#ifndef COMPONENTS_STATIC_REDIRECT_HELPER_PELVA_SERVICE_KEY_HELPER_H_
#define COMPONENTS_STATIC_REDIRECT_HELPER_PELVA_SERVICE_KEY_HELPER_H_

#include <string>

class GURL;

inline constexpr char kPelvaServiceKeyHeader[] = "PelvaServiceKey";

bool ShouldAddPelvaServiceKeyHeader(const GURL& url);

// The service access key of this build, or empty when the build sets none
// (then no request carries the header).
const std::string& GetPelvaServiceKey();

#endif  // COMPONENTS_STATIC_REDIRECT_HELPER_PELVA_SERVICE_KEY_HELPER_H_
