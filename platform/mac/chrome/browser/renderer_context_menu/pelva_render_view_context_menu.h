// The system's items in the page's context menu, added after the
// platform's: pasting the clipboard's text after item 50157, text
// recognition of an image after item 50121 (only from macOS 10.15, where the
// system can recognise text), and copying the cleaned link after item 50104
// for a valid link, else after item 50150. The menu runs those three itself
// and hands every other command to the platform. Clipboard text, links and
// selections are used only as text and as addresses.
//
//   PelvaRenderViewContextMenu menu(frame, params, platform_items);
//   menu.Init();
//   menu.ExecuteCommand(IDC_CONTENT_CONTEXT_PASTE_CLIPBOARD_TEXT, 0);
//
// Threading: the UI thread. The clipboard and the frame answer later; a
// page closed by then gets nothing.

#ifndef PLATFORM_MAC_CHROME_BROWSER_RENDERER_CONTEXT_MENU_PELVA_RENDER_VIEW_CONTEXT_MENU_H_
#define PLATFORM_MAC_CHROME_BROWSER_RENDERER_CONTEXT_MENU_PELVA_RENDER_VIEW_CONTEXT_MENU_H_

#include <vector>

#include "browser/ui/pelva_command_ids.h"
#include "chrome/browser/renderer_context_menu/render_view_context_menu.h"

// The platform's items after which the system's go.
inline constexpr int kPlatformCopyLinkCommandId = 50104;
inline constexpr int kPlatformCopyImageCommandId = 50121;
inline constexpr int kPlatformCopyCommandId = 50150;
inline constexpr int kPlatformAnchorOf56039CommandId = 50157;

// The labels of the system's items among its resource strings.
inline constexpr int IDS_CONTENT_CONTEXT_PASTE_CLIPBOARD_TEXT = 40301;
inline constexpr int IDS_COPY_CLEAN_LINK = 40302;
inline constexpr int IDS_CONTENT_CONTEXT_RECOGNIZE_IMAGE_TEXT = 40303;

class PelvaRenderViewContextMenu : public RenderViewContextMenu {
 public:
  using RenderViewContextMenu::RenderViewContextMenu;

  // RenderViewContextMenu:
  void ExecuteCommand(int command_id, int event_flags) override;

 protected:
  void InitMenu() override;

 private:
  // Puts the clipboard's text into the page's focused field, past the
  // page's own paste handling.
  void PasteClipboardText();
  // Copies the link, or the selection when it is an address, cleaned.
  void CopySanitizedLink();
  // Opens the text-recognition dialog for the image under the menu.
  void RecognizeImageText();

  // Inserts `command_id` right after the first `anchor_id`; false when the
  // menu has no such item.
  bool InsertAfter(int anchor_id, int command_id, int string_id);
};

#endif  // PLATFORM_MAC_CHROME_BROWSER_RENDERER_CONTEXT_MENU_PELVA_RENDER_VIEW_CONTEXT_MENU_H_
