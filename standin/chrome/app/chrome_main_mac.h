// Steps of the browser entry point that come before the content layer.
#ifndef STANDIN_CHROME_APP_CHROME_MAIN_MAC_H_
#define STANDIN_CHROME_APP_CHROME_MAIN_MAC_H_

namespace chrome {

// Points bundle lookups at the framework's bundle.
void SetUpBundleOverrides();

// A notification-alerts helper started by a notification action: its
// executable name ends in " (Alerts)" and it has no process type.
bool IsAlertsHelperLaunchedViaNotificationAction();

// A browser launch by the exam-kiosk application, recognised by that
// application's bundle identifier in "__CFBundleIdentifier".
bool IsLaunchedByExamKiosk();

}  // namespace chrome

#endif  // STANDIN_CHROME_APP_CHROME_MAIN_MAC_H_
