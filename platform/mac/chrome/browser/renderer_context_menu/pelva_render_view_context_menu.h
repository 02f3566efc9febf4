// The system's items in the page's context menu, added after the
// platform's: one after item 50157, text recognition of an image after item
// 50121 (only from macOS 10.15, where the system can recognise text), and
// copying the cleaned link after item 50104 for a valid link, else after
// item 50150.
//
//   PelvaRenderViewContextMenu menu(params, platform_items);
//   menu.Init();
//
// Threading: the UI thread.

#ifndef PLATFORM_MAC_CHROME_BROWSER_RENDERER_CONTEXT_MENU_PELVA_RENDER_VIEW_CONTEXT_MENU_H_
#define PLATFORM_MAC_CHROME_BROWSER_RENDERER_CONTEXT_MENU_PELVA_RENDER_VIEW_CONTEXT_MENU_H_

#include <vector>

#include "chrome/browser/renderer_context_menu/render_view_context_menu.h"

// The platform's items after which the system's go.
inline constexpr int kPlatformCopyLinkCommandId = 50104;
inline constexpr int kPlatformCopyImageCommandId = 50121;
inline constexpr int kPlatformCopyCommandId = 50150;
inline constexpr int kPlatformAnchorOf56039CommandId = 50157;

// The system's items.
inline constexpr int IDC_PELVA_CONTEXT_ITEM_56039 = 56039;
inline constexpr int IDC_COPY_CLEAN_LINK = 56040;
inline constexpr int IDC_CONTENT_CONTEXT_IMAGE_TEXT_RECOGNITION = 56043;

// Their labels among the system's resource strings.
inline constexpr int IDS_PELVA_CONTEXT_ITEM_56039 = 40301;
inline constexpr int IDS_COPY_CLEAN_LINK = 40302;
inline constexpr int IDS_CONTENT_CONTEXT_IMAGE_TEXT_RECOGNITION = 40303;

class PelvaRenderViewContextMenu : public RenderViewContextMenu {
 public:
  using RenderViewContextMenu::RenderViewContextMenu;

 protected:
  void InitMenu() override;

 private:
  // Inserts `command_id` right after the first `anchor_id`; false when the
  // menu has no such item.
  bool InsertAfter(int anchor_id, int command_id, int string_id);
};

#endif  // PLATFORM_MAC_CHROME_BROWSER_RENDERER_CONTEXT_MENU_PELVA_RENDER_VIEW_CONTEXT_MENU_H_
