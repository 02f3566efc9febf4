// A screen as AppKit describes it: its display, its current and potential
// extended-dynamic-range headroom (the potential one from macOS 10.15), its
// name (10.15) and its refresh figures (12.0). Newer properties touch the
// newer-symbol check.
//
//   NSScreen screen({.display_id = 2, .localized_name = "Studio"});
//
// A plain value. Threading: the UI thread.

#ifndef STANDIN_MAC_APP_KIT_NS_SCREEN_H_
#define STANDIN_MAC_APP_KIT_NS_SCREEN_H_

#include <optional>
#include <string>

#include "mac/core_graphics/cg_display.h"

class NSScreen {
 public:
  struct Properties {
    CGDirectDisplayID display_id = 1;
    double maximum_edr = 1.0;
    double maximum_potential_edr = 1.0;
    std::optional<std::string> localized_name;
    double minimum_refresh_interval = 0;
    long maximum_frames_per_second = 60;
  };

  explicit NSScreen(Properties properties) : p_(std::move(properties)) {}

  CGDirectDisplayID displayID() const { return p_.display_id; }
  double maximumExtendedDynamicRangeColorComponentValue() const {
    return p_.maximum_edr;
  }
  // macOS 10.15.
  double maximumPotentialExtendedDynamicRangeColorComponentValue() const;
  const std::optional<std::string>& localizedName() const;
  // macOS 12.0.
  double minimumRefreshInterval() const;
  long maximumFramesPerSecond() const;

 private:
  Properties p_;
};

#endif  // STANDIN_MAC_APP_KIT_NS_SCREEN_H_
