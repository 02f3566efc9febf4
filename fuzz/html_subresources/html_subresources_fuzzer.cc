// Input: a document URL, "\n", then the document's HTML. Checks that whatever
// is listed is a URL a browser would fetch, of a type the extraction gives.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "content/renderer/html_subresources.h"
#include "url/gurl.h"

namespace {

// Splits the input into a document URL and HTML, runs the extraction, and aborts if a listed
// resource breaks a rule. The URL is not checked first, so the extraction also meets invalid
// documents.
void Require(bool condition) {
  if (!condition) {
    abort();
  }
}

// A type outside this list fails the check, so a new type given by the extraction must be added
// here.
bool IsListedType(blink::mojom::ResourceType type) {
  using blink::mojom::ResourceType;
  switch (type) {
    case ResourceType::kSubFrame:
    case ResourceType::kStylesheet:
    case ResourceType::kScript:
    case ResourceType::kImage:
    case ResourceType::kFontResource:
    case ResourceType::kObject:
    case ResourceType::kMedia:
    case ResourceType::kPrefetch:
    case ResourceType::kFavicon:
    case ResourceType::kXhr:
      return true;
    default:
      return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t newline = input.find('\n');
  // Without a newline the whole input becomes the URL and the HTML is empty, since substr accepts
  // npos as a length.
  GURL document(input.substr(0, newline));
  std::string_view html = newline == std::string_view::npos
                              ? std::string_view()
                              : input.substr(newline + 1);
  for (const content::HtmlSubresource& resource :
       content::ExtractHtmlSubresources(html, document)) {
    Require(resource.url.is_valid());
    // The printed URL must parse back to an equal one.
    Require(GURL(resource.url.spec()) == resource.url);
    Require(!resource.url.SchemeIs("javascript") &&
            !resource.url.SchemeIs("data") && !resource.url.SchemeIs("about"));
    Require(IsListedType(resource.type));
  }
  return 0;
}
