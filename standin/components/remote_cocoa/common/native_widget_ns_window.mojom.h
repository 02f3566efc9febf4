// What a window's native frame answers when the main menu asks whether one
// of its items applies to the window: enabled, and the check mark a toggle
// item shows.
//
//   remote_cocoa::mojom::ValidateUserInterfaceItemResult result;
//   native_frame->ValidateUserInterfaceItem(command_id, &result);
//   item.enabled = result.enable;
//
// Threading: a value; the UI thread fills it.

#ifndef STANDIN_COMPONENTS_REMOTE_COCOA_COMMON_NATIVE_WIDGET_NS_WINDOW_MOJOM_H_
#define STANDIN_COMPONENTS_REMOTE_COCOA_COMMON_NATIVE_WIDGET_NS_WINDOW_MOJOM_H_

namespace remote_cocoa::mojom {

struct ValidateUserInterfaceItemResult {
  bool enable = false;
  // The item is a toggle; `new_toggle_state` is its check mark.
  bool set_toggle_state = false;
  bool new_toggle_state = false;
};

}  // namespace remote_cocoa::mojom

#endif  // STANDIN_COMPONENTS_REMOTE_COCOA_COMMON_NATIVE_WIDGET_NS_WINDOW_MOJOM_H_
