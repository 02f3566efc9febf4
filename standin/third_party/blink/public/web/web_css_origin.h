// The cascade origin of an inserted style sheet.
#ifndef THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_CSS_ORIGIN_H_
#define THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_CSS_ORIGIN_H_

namespace blink {

enum class WebCssOrigin { kAuthor, kUser };

}  // namespace blink

#endif  // THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_CSS_ORIGIN_H_
