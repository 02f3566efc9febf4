// Whether a tab can be sent to another of the person's devices.
//
//   if (send_tab_to_self::ShouldDisplayEntryPoint(contents)) ...
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_SEND_TAB_TO_SELF_SEND_TAB_TO_SELF_UTIL_H_
#define STANDIN_CHROME_BROWSER_SEND_TAB_TO_SELF_SEND_TAB_TO_SELF_UTIL_H_

namespace content {
class WebContents;
}

namespace send_tab_to_self {

// The tab shows an HTTP or HTTPS page of a profile that is not off the
// record. False for null.
bool ShouldDisplayEntryPoint(content::WebContents* contents);

}  // namespace send_tab_to_self

#endif  // STANDIN_CHROME_BROWSER_SEND_TAB_TO_SELF_SEND_TAB_TO_SELF_UTIL_H_
