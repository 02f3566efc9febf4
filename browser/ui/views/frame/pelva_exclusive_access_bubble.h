// The system's step at the start of a window's full-screen bubble update:
// with "pelva.show_fullscreen_reminder" off, a page's full screen shows no
// instruction on how to leave it. The window's own full screen, pointer
// lock and the rest keep their bubbles.
//
//   SetExclusiveAccessBubbleEmbedderStep(
//       &pelva::MaybeSuppressExclusiveAccessBubble);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_FRAME_PELVA_EXCLUSIVE_ACCESS_BUBBLE_H_
#define BROWSER_UI_VIEWS_FRAME_PELVA_EXCLUSIVE_ACCESS_BUBBLE_H_

#include "chrome/browser/ui/exclusive_access/exclusive_access_bubble_type.h"

class Profile;

namespace pelva {

// True when the bubble is suppressed: then `first_hide_callback` is
// released without being run. False leaves the update to the window.
bool MaybeSuppressExclusiveAccessBubble(
    Profile* profile,
    const ExclusiveAccessBubbleParams& params,
    ExclusiveAccessBubbleHideCallback& first_hide_callback);

}  // namespace pelva

#endif  // BROWSER_UI_VIEWS_FRAME_PELVA_EXCLUSIVE_ACCESS_BUBBLE_H_
