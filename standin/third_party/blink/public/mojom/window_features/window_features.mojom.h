// The features a page's window.open() names for the new window; only what
// callers read.
//
// Threading: a value; any thread.

#ifndef THIRD_PARTY_BLINK_PUBLIC_MOJOM_WINDOW_FEATURES_WINDOW_FEATURES_MOJOM_H_
#define THIRD_PARTY_BLINK_PUBLIC_MOJOM_WINDOW_FEATURES_WINDOW_FEATURES_MOJOM_H_

namespace blink::mojom {

struct WindowFeatures {
  // A popup window rather than a tab.
  bool is_popup = false;
};

}  // namespace blink::mojom

#endif  // THIRD_PARTY_BLINK_PUBLIC_MOJOM_WINDOW_FEATURES_WINDOW_FEATURES_MOJOM_H_
