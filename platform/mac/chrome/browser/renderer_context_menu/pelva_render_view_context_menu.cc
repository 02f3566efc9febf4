/*
 * Adds items to the platform's context menu and carries out their commands. The base class builds
 * its menu first, because the new items are placed relative to items already there. Pasting and
 * text recognition ask for data that comes back through a callback, so they finish in the free
 * functions below, which hold the page by a weak pointer. Copying a link passes a URL straight to
 * a browser command.
 */
#include "platform/mac/chrome/browser/renderer_context_menu/pelva_render_view_context_menu.h"

#include <memory>
#include <optional>
#include <string>

#include "base/functional/bind.h"
#include "base/memory/weak_ptr.h"
#include "browser/autocomplete/pelva_autocomplete_scheme_classifier.h"
#include "browser/ui/pelva_browser_commands.h"
#include "browser/ui/views/text_recognition_dialog_view.h"
#include "chrome/browser/ui/browser_finder.h"
#include "components/omnibox/browser/autocomplete_classifier.h"
#include "components/omnibox/browser/autocomplete_match.h"
#include "content/public/browser/browser_context.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/web_contents.h"
#include "platform/mac/base/mac/mac_util.h"
#include "third_party/skia/include/core/SkBitmap.h"
#include "ui/base/clipboard/clipboard.h"
#include "ui/base/data_transfer_policy/data_transfer_endpoint.h"

namespace {

void ReplaceWithClipboardText(base::WeakPtr<content::WebContents> contents,
                              std::u16string text) {
  // Replacing with empty text would delete the field's selection, so an empty clipboard ends here.
  if (!contents || text.empty()) {
    return;
  }
  contents->Replace(text);
}

void OpenTextRecognition(base::WeakPtr<content::WebContents> contents,
                         const SkBitmap& image) {
  if (!contents) {
    return;
  }
  ShowTextRecognitionDialog(contents.get(), image);
}

}  // namespace

bool PelvaRenderViewContextMenu::InsertAfter(int anchor_id,
                                             int command_id,
                                             int string_id) {
  std::optional<size_t> index = menu_model_.GetIndexOfCommandId(anchor_id);
  if (!index) {
    return false;
  }
  // With the anchor at index 3 the new item goes in at 4, and what stood there moves down.
  menu_model_.InsertItemWithStringIdAt(*index + 1, command_id, string_id);
  return true;
}

void PelvaRenderViewContextMenu::InitMenu() {
  RenderViewContextMenu::InitMenu();
  // The result is ignored here and below: a menu without the anchor simply lacks the item.
  InsertAfter(kPlatformAnchorOf56039CommandId,
              IDC_CONTENT_CONTEXT_PASTE_CLIPBOARD_TEXT,
              IDS_CONTENT_CONTEXT_PASTE_CLIPBOARD_TEXT);
  if (content_type().SupportsGroup(
          ContextMenuContentType::ITEM_GROUP_MEDIA_IMAGE) &&
      base::mac::MacOSVersion() >= 101500) {
    InsertAfter(kPlatformCopyImageCommandId,
                IDC_CONTENT_CONTEXT_RECOGNIZE_IMAGE_TEXT,
                IDS_CONTENT_CONTEXT_RECOGNIZE_IMAGE_TEXT);
  }
  const GURL& link = params().link_url;
  if (!link.is_empty() && link.is_valid()) {
    InsertAfter(kPlatformCopyLinkCommandId, IDC_COPY_SANITIZED_URL,
                IDS_COPY_CLEAN_LINK);
  }
  // This looks for the item itself and not at the link, so a valid link in a menu without the
  // copy-link anchor also falls back to the copy item, and an item inserted above is not added a
  // second time.
  if (!menu_model_.GetIndexOfCommandId(IDC_COPY_SANITIZED_URL)) {
    InsertAfter(kPlatformCopyCommandId, IDC_COPY_SANITIZED_URL,
                IDS_COPY_CLEAN_LINK);
  }
}

void PelvaRenderViewContextMenu::ExecuteCommand(int command_id,
                                                int event_flags) {
  switch (command_id) {
    case IDC_CONTENT_CONTEXT_PASTE_CLIPBOARD_TEXT:
      PasteClipboardText();
      return;
    case IDC_COPY_SANITIZED_URL:
      CopySanitizedLink();
      return;
    case IDC_CONTENT_CONTEXT_RECOGNIZE_IMAGE_TEXT:
      RecognizeImageText();
      return;
    default:
      RenderViewContextMenu::ExecuteCommand(command_id, event_flags);
  }
}

void PelvaRenderViewContextMenu::PasteClipboardText() {
  if (!source_web_contents_) {
    return;
  }
  // This stays empty when the frame has gone; the clipboard is then read with a null destination.
  std::optional<ui::DataTransferEndpoint> destination;
  if (content::RenderFrameHost* frame = GetRenderFrameHost()) {
    // A paste from a subframe names the top-level page as its destination, not the subframe's own
    // address.
    content::RenderFrameHost* main_frame = frame->GetOutermostMainFrame();
    destination.emplace(
        main_frame->GetLastCommittedURL(),
        ui::DataTransferEndpointOptions{
            .notify_if_restricted = true,
            .off_the_record =
                main_frame->GetBrowserContext()->IsOffTheRecord()});
  }
  ui::Clipboard::GetForCurrentThread()->ReadText(
      ui::ClipboardBuffer::kCopyPaste, destination ? &*destination : nullptr,
      base::BindOnce(&ReplaceWithClipboardText,
                     source_web_contents_->GetWeakPtr()));
}

void PelvaRenderViewContextMenu::CopySanitizedLink() {
  if (!source_web_contents_) {
    return;
  }
  GURL url = params().link_url;
  if (!url.is_valid()) {
    AutocompleteMatch match;
    AutocompleteClassifier(
        std::make_unique<PelvaAutocompleteSchemeClassifier>())
        .Classify(params().selection_text, /*prefer_keyword=*/false,
                  /*allow_exact_keyword_match=*/false, &match,
                  /*alternate_nav_url=*/nullptr);
    if (match.type != AutocompleteMatchType::URL_WHAT_YOU_TYPED) {
      return;
    }
    url = match.destination_url;
  }
  pelva::CopyLinkWithDebounceAndSanitize(
      chrome::FindBrowserWithTab(source_web_contents_), url);
}

void PelvaRenderViewContextMenu::RecognizeImageText() {
  content::RenderFrameHost* frame = GetRenderFrameHost();
  if (!frame) {
    return;
  }
  // The menu's own coordinates pick the image, so the frame is asked for what lay under the click.
  frame->GetImageAt(
      params().x, params().y,
      base::BindOnce(&OpenTextRecognition, source_web_contents_->GetWeakPtr()));
}
