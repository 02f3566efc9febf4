// The presentation options of the user-notification framework (bits): 1
// badge, 2 sound, 4 alert, 8 list and 16 banner (list and banner from macOS
// 11.0, where they replace alert).
//
// Threading: constants.

#ifndef STANDIN_MAC_USER_NOTIFICATIONS_UN_NOTIFICATION_OPTIONS_H_
#define STANDIN_MAC_USER_NOTIFICATIONS_UN_NOTIFICATION_OPTIONS_H_

#include <stdint.h>

using UNNotificationPresentationOptions = uint64_t;
inline constexpr UNNotificationPresentationOptions
    UNNotificationPresentationOptionBadge = 1;
inline constexpr UNNotificationPresentationOptions
    UNNotificationPresentationOptionSound = 2;
inline constexpr UNNotificationPresentationOptions
    UNNotificationPresentationOptionAlert = 4;
inline constexpr UNNotificationPresentationOptions
    UNNotificationPresentationOptionList = 8;
inline constexpr UNNotificationPresentationOptions
    UNNotificationPresentationOptionBanner = 16;

#endif  // STANDIN_MAC_USER_NOTIFICATIONS_UN_NOTIFICATION_OPTIONS_H_
