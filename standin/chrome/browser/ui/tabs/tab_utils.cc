/*
 * Mutes a tab's contents and stores the reason as user data on them, so the reason lives and dies
 * with the contents and needs no table here.
 */
#include "chrome/browser/ui/tabs/tab_utils.h"

#include <memory>

#include "content/public/browser/web_contents.h"

namespace chrome {

namespace {

const char kMuteReasonKey[] = "TabMutedReason";

struct MuteReasonData : public base::SupportsUserData::Data {
  explicit MuteReasonData(TabMutedReason reason) : reason(reason) {}
  TabMutedReason reason;
};

}  // namespace

bool SetTabAudioMuted(content::WebContents* contents,
                      bool mute,
                      TabMutedReason reason,
                      const std::string& extension_id) {
  if (!contents) {
    return false;
  }
  // Replaces the reason of an earlier call, when unmuting as well.
  contents->SetUserData(kMuteReasonKey,
                        std::make_unique<MuteReasonData>(reason));
  contents->SetAudioMuted(mute);
  return true;
}

// Unlike the setter, this needs non-null contents.
TabMutedReason GetTabAudioMutedReason(content::WebContents* contents) {
  auto* data =
      static_cast<MuteReasonData*>(contents->GetUserData(kMuteReasonKey));
  return data ? data->reason : TabMutedReason::NONE;
}

}  // namespace chrome
