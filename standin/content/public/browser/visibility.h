// Whether a tab is shown.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_VISIBILITY_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_VISIBILITY_H_

namespace content {

enum class Visibility { HIDDEN, OCCLUDED, VISIBLE };

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_VISIBILITY_H_
