// How a navigation began.
#ifndef THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_NAVIGATION_TYPE_H_
#define THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_NAVIGATION_TYPE_H_

namespace blink {

// Tells apart the ways a navigation can begin, with form resubmissions through history or reload
// kept separate from the plain kinds.
enum WebNavigationType {
  kWebNavigationTypeLinkClicked,
  kWebNavigationTypeFormSubmitted,
  kWebNavigationTypeBackForward,
  kWebNavigationTypeReload,
  kWebNavigationTypeFormResubmittedBackForward,
  kWebNavigationTypeFormResubmittedReload,
  kWebNavigationTypeOther,
};

}  // namespace blink

#endif  // THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_NAVIGATION_TYPE_H_
