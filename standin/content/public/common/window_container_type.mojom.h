// What a page asks a new window to be.
//
// Threading: a value; any thread.

#ifndef STANDIN_CONTENT_PUBLIC_COMMON_WINDOW_CONTAINER_TYPE_MOJOM_H_
#define STANDIN_CONTENT_PUBLIC_COMMON_WINDOW_CONTAINER_TYPE_MOJOM_H_

namespace content::mojom {

enum class WindowContainerType {
  NORMAL = 0,
  BACKGROUND = 1,
  PERSISTENT = 2,
};

}  // namespace content::mojom

#endif  // STANDIN_CONTENT_PUBLIC_COMMON_WINDOW_CONTAINER_TYPE_MOJOM_H_
