// The stand-in renderer's view of a document's subresources: parses a
// document's HTML (no script runs, nothing is laid out) and lists, in document
// order, each resource a browser would fetch for it, with its absolute URL and
// its resource type. Frames are sub-frame navigations; their documents are
// parsed alike by whoever loads them.
//
//   std::vector<HtmlSubresource> list =
//       ExtractHtmlSubresources(html, GURL("https://news.test/"));
//
// A URL resolves against the document URL, or against the first <base href>
// for the elements after it (those before it were fetched when parsed). Not
// listed: empty or unparsable URLs, javascript:, data: and about: URLs, <link>
// kinds that fetch nothing, scripts of a non-script type or marked nomodule,
// disabled or non-CSS style sheets, <iframe srcdoc>, and what is inert
// (<template> contents) or only shown without script (<noscript>). Every
// srcset candidate is listed (nothing is laid out to choose one), once per
// element. Only HTML elements count (no SVG or MathML resources). gumbo parses
// as if scripting were off: an element a <noscript> in <head> may not hold
// (an <img>) leaves it and is listed, where a browser with script would not.
//
// A pure function, safe to call on any thread. Any bytes are accepted: what
// hostile HTML yields is whatever parses.

#ifndef STANDIN_CONTENT_RENDERER_HTML_SUBRESOURCES_H_
#define STANDIN_CONTENT_RENDERER_HTML_SUBRESOURCES_H_

#include <ostream>
#include <string_view>
#include <vector>

#include "third_party/blink/public/mojom/loader/resource_load_info.mojom-shared.h"
#include "url/gurl.h"

namespace content {

struct HtmlSubresource {
  GURL url;  // Absolute and valid.
  blink::mojom::ResourceType type;

  friend bool operator==(const HtmlSubresource&,
                         const HtmlSubresource&) = default;
};

// For test failure messages: "<type> <url>".
std::ostream& operator<<(std::ostream& out, const HtmlSubresource& resource);

// `html` is read as UTF-8 (invalid sequences become U+FFFD). O(size of the
// document); allocates the parse tree and the result.
std::vector<HtmlSubresource> ExtractHtmlSubresources(std::string_view html,
                                                     const GURL& document_url);

}  // namespace content

#endif  // STANDIN_CONTENT_RENDERER_HTML_SUBRESOURCES_H_
