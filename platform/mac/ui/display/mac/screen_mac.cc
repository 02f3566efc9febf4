/*
 * Fills a Display from an NSScreen, choosing sources by system version. BuildDisplayForScreen
 * reads luminance and refresh rate from the screen itself; for the label on older systems it calls
 * GetDisplayLabelFromIOKit, which has FindDisplayInfo look up the IOKit dictionary with the
 * display's vendor and model numbers and picks one localised product name from it. A failure
 * anywhere in that chain leaves the label empty and the other fields as they are.
 */
#include "platform/mac/ui/display/mac/screen_mac.h"

#include <algorithm>
#include <optional>

#include <unicode/locid.h>
#include <unicode/uloc.h>

#include "mac/core_graphics/cg_window.h"
#include "mac/iokit/io_display.h"
#include "platform/mac/base/mac/mac_util.h"

namespace display {
namespace internal {
namespace {

constexpr uint32_t kUnknownVendor = 0xFFFFFFFF;
constexpr uint32_t kUnknownVendorCode = 0x756E6B6E;  // 'unkn'

// The display's own information dictionary, or nullopt.
std::optional<CFDictionary> FindDisplayInfo(uint32_t vendor, uint32_t model) {
  io_iterator_t iterator = 0;
  if (IOServiceGetMatchingServices(kIOMainPortDefault,
                                   IOServiceMatching("IODisplayConnect"),
                                   &iterator) != KERN_SUCCESS) {
    return std::nullopt;
  }
  std::optional<CFDictionary> found;
  // Each service is released as soon as its dictionary is made, so neither the continue nor the
  // break can leak it; the iterator is released once after the loop, on both ways out.
  while (io_service_t service = IOIteratorNext(iterator)) {
    std::optional<CFDictionary> info =
        IODisplayCreateInfoDictionary(service, kIODisplayOnlyPreferredName);
    IOObjectRelease(service);
    if (!info) {
      continue;
    }
    auto vendor_it = info->find("DisplayVendorID");
    auto product_it = info->find("DisplayProductID");
    std::optional<int64_t> info_vendor =
        vendor_it == info->end() ? std::nullopt : vendor_it->second.AsInt64();
    std::optional<int64_t> info_product =
        product_it == info->end() ? std::nullopt : product_it->second.AsInt64();
    // A missing ID is nullopt, which never equals a number, so such an entry cannot match.
    if (info_vendor == int64_t{vendor} && info_product == int64_t{model}) {
      found = std::move(info);
      break;
    }
  }
  IOObjectRelease(iterator);
  return found;
}

}  // namespace

std::string GetDisplayLabelFromIOKit(CGDirectDisplayID display_id) {
  const uint32_t vendor = CGDisplayVendorNumber(display_id);
  const uint32_t model = CGDisplayModelNumber(display_id);
  // Without a real vendor number there is nothing to match a dictionary by, so the search is
  // skipped.
  if (vendor == kUnknownVendor || vendor == kUnknownVendorCode) {
    return std::string();
  }
  std::optional<CFDictionary> info = FindDisplayInfo(vendor, model);
  if (!info) {
    return std::string();
  }
  auto names_it = info->find("DisplayProductName");
  const CFDictionary* names =
      names_it == info->end() ? nullptr : names_it->second.AsDictionary();
  if (!names) {
    return std::string();
  }
  const std::string default_locale = uloc_getDefault();
  int best_score = -1;
  std::string label;
  for (const auto& [key, value] : *names) {
    const std::string* name = value.AsString();
    if (!name) {
      continue;
    }
    const std::string locale = icu::Locale(key.c_str()).getName();
    const size_t length = std::min(locale.size(), default_locale.size());
    // The score is the length of the common prefix. With en_US as the default, de scores 0, en_GB
    // 3 and en_US 5.
    int score = 0;
    while (static_cast<size_t>(score) < length &&
           locale[score] == default_locale[score]) {
      ++score;
    }
    // Starting from -1 lets a score of 0 win, so there is a label even when no language matches; a
    // tie keeps the earlier name.
    if (score > best_score) {
      best_score = score;
      label = *name;
    }
  }
  return label;
}

}  // namespace internal

Display BuildDisplayForScreen(const NSScreen& screen) {
  Display display;
  const bool catalina = IsPlatformVersionAtLeast(kPlatformMacOS, 10, 15, 0);
  display.hdr_max_luminance_relative =
      catalina
          ? screen.maximumPotentialExtendedDynamicRangeColorComponentValue()
          : 1.0f;
  display.current_edr = screen.maximumExtendedDynamicRangeColorComponentValue();
  // Judged by the potential headroom, so a screen with 2.0 there is HDR even while current_edr is
  // 1.0.
  display.is_hdr = display.hdr_max_luminance_relative > 1.0f;
  if (IsPlatformVersionAtLeast(kPlatformMacOS, 12, 0, 0)) {
    // An interval of 1/120 s gives 120 Hz; zero cannot be inverted, so the maximum frame rate
    // stands in.
    const double interval = screen.minimumRefreshInterval();
    display.refresh_rate =
        interval > 0 ? static_cast<float>(1.0 / interval)
                     : static_cast<float>(screen.maximumFramesPerSecond());
  } else {
    display.refresh_rate = 60.0f;
  }
  display.label = catalina ? screen.localizedName().value_or("")
                           : internal::GetDisplayLabelFromIOKit(
                                 screen.displayID());
  return display;
}

}  // namespace display
