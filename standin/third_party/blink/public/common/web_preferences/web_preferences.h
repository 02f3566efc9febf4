// What a tab's renderer is told of its settings; the embedder may change
// them before they are sent. Only the fields the embedder reads are here.
//
// Copyable value; the UI thread.

#ifndef STANDIN_THIRD_PARTY_BLINK_PUBLIC_COMMON_WEB_PREFERENCES_WEB_PREFERENCES_H_
#define STANDIN_THIRD_PARTY_BLINK_PUBLIC_COMMON_WEB_PREFERENCES_WEB_PREFERENCES_H_

#include "third_party/blink/public/mojom/css/preferred_color_scheme.mojom.h"

namespace blink::web_pref {

struct WebPreferences {
  blink::mojom::PreferredColorScheme preferred_color_scheme =
      blink::mojom::PreferredColorScheme::kLight;
};

}  // namespace blink::web_pref

#endif  // STANDIN_THIRD_PARTY_BLINK_PUBLIC_COMMON_WEB_PREFERENCES_WEB_PREFERENCES_H_
