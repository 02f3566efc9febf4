// Whether the address bar has the keyboard focus, and whether its caret
// shows.
//
// Plain values.

#ifndef STANDIN_COMPONENTS_OMNIBOX_BROWSER_OMNIBOX_FOCUS_STATE_H_
#define STANDIN_COMPONENTS_OMNIBOX_BROWSER_OMNIBOX_FOCUS_STATE_H_

enum OmniboxFocusState {
  OMNIBOX_FOCUS_NONE = 0,
  OMNIBOX_FOCUS_VISIBLE = 1,
  // Focused with the caret hidden (a new tab page's box has it shown).
  OMNIBOX_FOCUS_INVISIBLE = 2,
};

#endif  // STANDIN_COMPONENTS_OMNIBOX_BROWSER_OMNIBOX_FOCUS_STATE_H_
