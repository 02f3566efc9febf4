/*
 * Answers a symbol lookup without loading anything: "gear" gives an image named "symbol:gear", 16
 * by 16 points.
 */
#include "mac/app_kit/ns_image.h"

#include "mac/os_version.h"

NSImage NSImageWithSystemSymbolName(const std::string& name) {
  mac::TouchNewerSymbol(
      {"imageWithSystemSymbolName:accessibilityDescription:", 11, 0});
  mac::RecordCall("imageWithSystemSymbolName:accessibilityDescription:(" +
                  name + ")");
  return {"symbol:" + name, {16, 16}};
}
