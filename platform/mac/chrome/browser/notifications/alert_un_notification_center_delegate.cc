/*
 * Picks the presentation flags from the system version alone, without keeping any state.
 */
#include "platform/mac/chrome/browser/notifications/alert_un_notification_center_delegate.h"

#include "platform/mac/base/mac/mac_util.h"

UNNotificationPresentationOptions AlertPresentationOptions() {
  constexpr UNNotificationPresentationOptions kBadgeAndSound =
      UNNotificationPresentationOptionBadge |
      UNNotificationPresentationOptionSound;
  if (IsPlatformVersionAtLeast(kPlatformMacOS, 11, 0, 0)) {
    // Badge 1, sound 2, list 8 and banner 16 add up to 27; the alert bit, 4, stays clear.
    return kBadgeAndSound | UNNotificationPresentationOptionList |
           UNNotificationPresentationOptionBanner;
  }
  return kBadgeAndSound | UNNotificationPresentationOptionAlert;
}
