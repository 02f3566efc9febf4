// The window that shows a Browser: what the platform and the system ask of
// it. The views layer implements it; headless runs and tests use
// TestBrowserWindow.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_BROWSER_WINDOW_H_
#define STANDIN_CHROME_BROWSER_UI_BROWSER_WINDOW_H_

#include <string>

#include "chrome/browser/ui/exclusive_access/exclusive_access_bubble_type.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/gfx/native_widget_types.h"

namespace content {
class WebContents;
}

namespace ui {
class ColorProvider;
}

class BrowserWindow {
 public:
  virtual ~BrowserWindow() = default;

  // Closes the window: its browser runs its closing sequence.
  virtual void Close() = 0;
  // Makes the window the active one.
  virtual void Activate() = 0;
  // The whole window is being dragged as part of a tab drag.
  virtual bool IsWholeWindowTabDragActive() const = 0;
  // A cycle through the tabs in order of last use begins.
  virtual void StartTabCycling() = 0;
  // What the window shows for `contents` (its address, title) changed.
  virtual void UpdateToolbar(content::WebContents* contents) = 0;

  // The window's native window, the parent of its browser-modal dialogs;
  // null for a window that has none (headless and test windows).
  virtual gfx::NativeWindow GetNativeWindow() const { return nullptr; }

  // The system's additions; windows without them keep these defaults.
  // The bounds of the Palisar button's bubble; empty when there is none.
  virtual gfx::Rect GetPalisarBubbleBounds() const { return gfx::Rect(); }
  // Shows `text` in a help bubble on the Palisar button; true when shown.
  virtual bool ShowPalisarHelpBubble(const std::u16string& text) {
    return false;
  }
  // Whether the location bar has a selected URL to copy in its clean form.
  virtual bool CanCopyCleanLink() const { return false; }
  // Copies that URL, cleaned, to the clipboard.
  virtual void CopyCleanLink() {}

  // Shows, changes or hides (type none) the full-screen and pointer-lock
  // bubble; `first_hide_callback` runs when it first hides.
  virtual void UpdateExclusiveAccessBubble(
      const ExclusiveAccessBubbleParams& params,
      ExclusiveAccessBubbleHideCallback first_hide_callback) {}

  // The window's colour provider; null for a window that has none.
  virtual const ui::ColorProvider* GetColorProvider() const { return nullptr; }
};

#endif  // STANDIN_CHROME_BROWSER_UI_BROWSER_WINDOW_H_
