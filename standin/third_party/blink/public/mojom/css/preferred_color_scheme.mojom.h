// The colour scheme a page is told the user prefers.

#ifndef STANDIN_THIRD_PARTY_BLINK_PUBLIC_MOJOM_CSS_PREFERRED_COLOR_SCHEME_MOJOM_H_
#define STANDIN_THIRD_PARTY_BLINK_PUBLIC_MOJOM_CSS_PREFERRED_COLOR_SCHEME_MOJOM_H_

namespace blink::mojom {

enum class PreferredColorScheme {
  kDark = 0,
  kLight = 1,
};

}  // namespace blink::mojom

#endif  // STANDIN_THIRD_PARTY_BLINK_PUBLIC_MOJOM_CSS_PREFERRED_COLOR_SCHEME_MOJOM_H_
