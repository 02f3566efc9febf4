// The send-tab-to-device bubble of one tab. Showing it records the window
// command's entry point in "Sharing.SendTabToSelf.InvokedEntryPoint".
//
//   send_tab_to_self::SendTabToSelfBubbleController::
//       CreateOrGetFromWebContents(contents)->ShowBubble();
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_SEND_TAB_TO_SELF_SEND_TAB_TO_SELF_BUBBLE_CONTROLLER_H_
#define STANDIN_CHROME_BROWSER_UI_SEND_TAB_TO_SELF_SEND_TAB_TO_SELF_BUBBLE_CONTROLLER_H_

#include "base/supports_user_data.h"

namespace content {
class WebContents;
}

namespace send_tab_to_self {

inline constexpr char kInvokedEntryPointHistogram[] =
    "Sharing.SendTabToSelf.InvokedEntryPoint";
// The entry point that the window's command records.
inline constexpr int kWindowCommandEntryPoint = 4;

class SendTabToSelfBubbleController : public base::SupportsUserData::Data {
 public:
  // Lives as long as `contents`.
  static SendTabToSelfBubbleController* CreateOrGetFromWebContents(
      content::WebContents* contents);

  void ShowBubble();
  bool is_bubble_shown() const { return bubble_shown_; }

 private:
  SendTabToSelfBubbleController() = default;
  bool bubble_shown_ = false;
};

}  // namespace send_tab_to_self

#endif  // STANDIN_CHROME_BROWSER_UI_SEND_TAB_TO_SELF_SEND_TAB_TO_SELF_BUBBLE_CONTROLLER_H_
