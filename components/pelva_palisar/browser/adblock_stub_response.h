// Stub responses for blocked sub-resources whose rule names a redirect
// resource: a local "200" answer whose body is the resource (a data URL) or
// a 1x1 placeholder image of the type the page asked for.
//
//   network::mojom::URLResponseHead head;
//   std::string body;
//   MakeStubResponse(mock_data_url, request, &head, &body);
//
// Stateless apart from one constant table built on first use; any thread may
// call it.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_ADBLOCK_STUB_RESPONSE_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_ADBLOCK_STUB_RESPONSE_H_

#include <optional>
#include <string>

namespace network {
struct ResourceRequest;
namespace mojom {
struct URLResponseHead;
}  // namespace mojom
}  // namespace network

namespace pelva_palisar {

inline constexpr char kStubDataURLParseError[] =
    "Could not parse ad-block data URL: ";

// Sets the head's MIME type and headers (status 200, any origin allowed) and
// the body. Only the request's "Accept" header is read. Never fails: a data
// URL that does not parse falls back to the placeholder (logged).
// REQUIRES: `response_head` and `data` are non-null.
void MakeStubResponse(const std::optional<std::string>& data_url,
                      const network::ResourceRequest& request,
                      network::mojom::URLResponseHead* response_head,
                      std::string* data);

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_ADBLOCK_STUB_RESPONSE_H_
