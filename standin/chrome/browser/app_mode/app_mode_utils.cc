#include "chrome/browser/app_mode/app_mode_utils.h"

#include <algorithm>

#include "chrome/app/chrome_command_ids.h"

namespace {

// Back, forward, reload, hard reload, zoom in, actual size, zoom out.
constexpr int kAllowedCommands[] = {33000, 33001, 33002, 33007,
                                    38001, 38002, 38003};
constexpr int kAllowedPopupCommands[] = {IDC_CLOSE_TAB};

}  // namespace

bool IsCommandAllowedInAppMode(int command_id, bool is_popup) {
  return std::ranges::count(kAllowedCommands, command_id) > 0 ||
         (is_popup && std::ranges::count(kAllowedPopupCommands, command_id) > 0);
}
