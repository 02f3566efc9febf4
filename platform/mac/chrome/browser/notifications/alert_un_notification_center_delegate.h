// How a notification shows while the browser is in front: from macOS 11.0
// badge, sound, list and banner (27); below badge, sound and alert (7),
// the older systems' style for the same thing.
//
//   completion(AlertPresentationOptions());
//
// Threading: the notification centre's queue.

#ifndef PLATFORM_MAC_CHROME_BROWSER_NOTIFICATIONS_ALERT_UN_NOTIFICATION_CENTER_DELEGATE_H_
#define PLATFORM_MAC_CHROME_BROWSER_NOTIFICATIONS_ALERT_UN_NOTIFICATION_CENTER_DELEGATE_H_

#include "mac/user_notifications/un_notification_options.h"

// The options given to the completion of
// userNotificationCenter:willPresentNotification:withCompletionHandler:.
UNNotificationPresentationOptions AlertPresentationOptions();

#endif  // PLATFORM_MAC_CHROME_BROWSER_NOTIFICATIONS_ALERT_UN_NOTIFICATION_CENTER_DELEGATE_H_
