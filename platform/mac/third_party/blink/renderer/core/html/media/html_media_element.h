// canPlayType of media elements: the MIME-type support query's answer in a
// page's words.
//
//   blink::HTMLMediaElement::canPlayType("video/webm; codecs=\"vp8\"");  // "probably"
//
// Threading: any thread.

#ifndef PLATFORM_MAC_THIRD_PARTY_BLINK_RENDERER_CORE_HTML_MEDIA_HTML_MEDIA_ELEMENT_H_
#define PLATFORM_MAC_THIRD_PARTY_BLINK_RENDERER_CORE_HTML_MEDIA_HTML_MEDIA_ELEMENT_H_

#include <string>
#include <string_view>

namespace blink {

class HTMLMediaElement {
 public:
  // "probably", "maybe" or the empty text.
  static std::string canPlayType(std::string_view content_type);
};

}  // namespace blink

#endif  // PLATFORM_MAC_THIRD_PARTY_BLINK_RENDERER_CORE_HTML_MEDIA_HTML_MEDIA_ELEMENT_H_
