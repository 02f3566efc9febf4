// The bubble a window shows in full screen and pointer lock to say how to
// leave it: its kind, the request behind it, and the callback run when it
// first hides. The embedder may take an update before the window view's own
// (SetExclusiveAccessBubbleEmbedderStep).
//
//   window->UpdateExclusiveAccessBubble(
//       {.type = EXCLUSIVE_ACCESS_BUBBLE_TYPE_FULLSCREEN_EXIT_INSTRUCTION},
//       base::NullCallback());
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_EXCLUSIVE_ACCESS_EXCLUSIVE_ACCESS_BUBBLE_TYPE_H_
#define STANDIN_CHROME_BROWSER_UI_EXCLUSIVE_ACCESS_EXCLUSIVE_ACCESS_BUBBLE_TYPE_H_

#include "base/functional/callback.h"
#include "url/gurl.h"

class Profile;

// The platform's numbering.
enum ExclusiveAccessBubbleType {
  EXCLUSIVE_ACCESS_BUBBLE_TYPE_NONE = 0,
  // A page went full screen.
  EXCLUSIVE_ACCESS_BUBBLE_TYPE_FULLSCREEN_EXIT_INSTRUCTION = 1,
  EXCLUSIVE_ACCESS_BUBBLE_TYPE_FULLSCREEN_POINTERLOCK_EXIT_INSTRUCTION = 2,
  EXCLUSIVE_ACCESS_BUBBLE_TYPE_POINTERLOCK_EXIT_INSTRUCTION = 3,
  EXCLUSIVE_ACCESS_BUBBLE_TYPE_EXTENSION_FULLSCREEN_EXIT_INSTRUCTION = 4,
  // The person made the window full screen.
  EXCLUSIVE_ACCESS_BUBBLE_TYPE_BROWSER_FULLSCREEN_EXIT_INSTRUCTION = 5,
  EXCLUSIVE_ACCESS_BUBBLE_TYPE_KEYBOARD_LOCK_EXIT_INSTRUCTION = 6,
};

struct ExclusiveAccessBubbleParams {
  GURL origin;
  ExclusiveAccessBubbleType type = EXCLUSIVE_ACCESS_BUBBLE_TYPE_NONE;
  bool force_update = false;
};

enum class ExclusiveAccessBubbleHideReason {
  kInterrupted,
  kTimeout,
  kNotShown,
};

using ExclusiveAccessBubbleHideCallback =
    base::OnceCallback<void(ExclusiveAccessBubbleHideReason)>;

// Runs first in the window view's update; true when it took the request (the
// view then does nothing). It may consume `first_hide_callback`.
using ExclusiveAccessBubbleEmbedderStep =
    bool (*)(Profile* profile,
             const ExclusiveAccessBubbleParams& params,
             ExclusiveAccessBubbleHideCallback& first_hide_callback);
void SetExclusiveAccessBubbleEmbedderStep(
    ExclusiveAccessBubbleEmbedderStep step);
ExclusiveAccessBubbleEmbedderStep GetExclusiveAccessBubbleEmbedderStep();

#endif  // STANDIN_CHROME_BROWSER_UI_EXCLUSIVE_ACCESS_EXCLUSIVE_ACCESS_BUBBLE_TYPE_H_
