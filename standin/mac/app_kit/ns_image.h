// An image as the system's code passes it around: a name that says where it
// came from ("icon:public.jpeg", "symbol:gear") and a size in points. Nothing
// is drawn.
//
// A plain value. Threading: any thread.

#ifndef STANDIN_MAC_APP_KIT_NS_IMAGE_H_
#define STANDIN_MAC_APP_KIT_NS_IMAGE_H_

#include <string>

struct NSSize {
  double width = 0;
  double height = 0;
  bool operator==(const NSSize&) const = default;
};

struct NSImage {
  std::string name;
  NSSize size;
  bool operator==(const NSImage&) const = default;
};

// macOS 11.0: a system symbol's image (imageWithSystemSymbolName:
// accessibilityDescription:), named "symbol:<name>".
NSImage NSImageWithSystemSymbolName(const std::string& name);

#endif  // STANDIN_MAC_APP_KIT_NS_IMAGE_H_
