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
  // What the window shows for `contents` (its address, title) changed.
  virtual void UpdateToolbar(content::WebContents* contents) = 0;

  // The window's native window, the parent of its browser-modal dialogs;
  // null for a window that has none (headless and test windows).
  virtual gfx::NativeWindow GetNativeWindow() const { return nullptr; }

  // Shows, changes or hides (type none) the full-screen and pointer-lock
  // bubble; `first_hide_callback` runs when it first hides.
  virtual void UpdateExclusiveAccessBubble(
      const ExclusiveAccessBubbleParams& params,
      ExclusiveAccessBubbleHideCallback first_hide_callback) {}

  // The window's colour provider; null for a window that has none.
  virtual const ui::ColorProvider* GetColorProvider() const { return nullptr; }

  // The system's additions, at the end; windows without them keep these
  // defaults.
  // A cycle through the tabs in order of last use begins: the window
  // watches for what ends it.
  virtual void StartTabCycleMonitor() {}
  // The screen bounds of the Palisar panel's window; empty when there is
  // none.
  virtual gfx::Rect GetPalisarPanelWindowBounds() const { return gfx::Rect(); }
  // Whether the focused omnibox's selection would be copied as a URL.
  virtual bool OmniboxSelectionIsUrl() const { return false; }
  // Copies that URL, cleaned, to the clipboard.
  virtual void CopyCleanLinkFromOmnibox() {}
  // Shows `text` (UTF-8) in a help bubble on the Palisar button; true when
  // shown.
  virtual bool ShowPalisarHelpBubble(const std::string& text) { return false; }
  // The whole window is being dragged by its tabs.
  virtual bool IsDraggingAllTabs() const { return false; }
};

#endif  // STANDIN_CHROME_BROWSER_UI_BROWSER_WINDOW_H_
