/*
 * Implements a text field on top of the omnibox controller it owns. Edits mark the model as having
 * input in progress, copying passes the selection through the model, and paste-and-go has the
 * model classify clipboard text before navigating. OnBeforePossibleChange() and
 * OnAfterPossibleChange() form a pair: the first saves the state the second compares with. Menu
 * commands go three ways: to Textfield, to the paste-and-go code here, or to the browser window.
 */
#include "chrome/browser/ui/views/omnibox/omnibox_view_views.h"

#include <utility>

#include "base/check.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_command_controller.h"
#include "chrome/browser/ui/browser_navigator.h"
#include "chrome/browser/ui/browser_navigator_params.h"
#include "chrome/browser/ui/omnibox/clipboard_utils.h"
#include "chrome/browser/ui/views/location_bar/location_bar_view.h"
#include "ui/base/clipboard/scoped_clipboard_writer.h"
#include "url/gurl.h"

OmniboxViewViews::OmniboxViewViews(
    bool popup_window_mode,
    std::unique_ptr<OmniboxController> controller,
    LocationBarView* location_bar,
    const gfx::FontList& font_list)
    : popup_window_mode_(popup_window_mode),
      controller_(std::move(controller)),
      location_bar_(location_bar),
      font_list_(font_list) {
  // model() dereferences the controller without a test, so null has to stop here.
  CHECK(controller_);
}

OmniboxViewViews::~OmniboxViewViews() = default;

// Call this before each possible change; otherwise the comparison afterwards runs against an older
// snapshot.
void OmniboxViewViews::OnBeforePossibleChange() {
  text_before_change_ = GetText();
  selection_before_change_ = GetSelectedRange();
}

bool OmniboxViewViews::OnAfterPossibleChange(bool allow_keyword_ui_change) {
  const bool text_changed = GetText() != text_before_change_;
  // Moving the selection alone is not an edit.
  if (text_changed) {
    model()->SetInputInProgress(true);
  }
  // Going from "ab" to "abc" returns true and marks input in progress; moving only the caret
  // returns true without marking it.
  return text_changed || GetSelectedRange() != selection_before_change_;
}

void OmniboxViewViews::ExecuteTextEditCommand(ui::TextEditCommand command) {
  if (command != ui::TextEditCommand::COPY) {
    views::Textfield::ExecuteTextEditCommand(command);
    return;
  }
  // With nothing selected, return before touching the clipboard, so its present content survives.
  if (GetSelectedRange().is_empty()) {
    return;
  }
  std::u16string text = GetSelectedText();
  GURL url;
  bool write_url = false;
  // GetMin() gives the left end whichever way the selection was made: dragging from 7 back to 2
  // passes 2. The model may rewrite the text in place.
  model()->AdjustTextForCopy(static_cast<int>(GetSelectedRange().GetMin()),
                             &text, &url, &write_url);
  ui::ScopedClipboardWriter(ui::ClipboardBuffer::kCopyPaste).WriteText(text);
}

bool OmniboxViewViews::IsCommandIdEnabled(int command_id) const {
  if (command_id == IDC_PASTE_AND_GO) {
    // This only asks whether there is text, so it does not request the restriction notice that
    // running the command does.
    return !GetClipboardText(/*notify_if_restricted=*/false).empty();
  }
  return views::Textfield::IsCommandIdEnabled(command_id);
}

void OmniboxViewViews::ExecuteCommand(int command_id, int event_flags) {
  switch (command_id) {
    // The field's own commands have to be listed, since the default branch sends the rest to the
    // window.
    case kCut:
    case kCopy:
    case kPaste:
    case kDelete:
    case kSelectAll:
    case kUndo:
      views::Textfield::ExecuteCommand(command_id, event_flags);
      return;
    case IDC_PASTE_AND_GO:
      break;
    default:
      // Items others added run as the window's commands.
      if (location_bar_ && location_bar_->browser()) {
        location_bar_->browser()->command_controller()->ExecuteCommand(
            command_id);
      }
      return;
  }
  const std::u16string text = GetClipboardText(/*notify_if_restricted=*/true);
  // The clipboard is read afresh here and may have changed since the item was enabled, so
  // emptiness is tested again.
  if (text.empty() || !location_bar_) {
    return;
  }
  AutocompleteMatch match;
  model()->ClassifyString(text, &match);
  if (!match.destination_url.is_valid()) {
    return;
  }
  NavigateParams params(location_bar_->browser(), match.destination_url,
                        ui::PAGE_TRANSITION_TYPED);
  chrome::Navigate(&params);
}

void OmniboxViewViews::UpdateContextMenu(ui::SimpleMenuModel* menu) {
  const std::optional<size_t> paste = menu->GetIndexOfCommandId(kPaste);
  // With Paste at index 2 the item goes in at 3; in a menu without Paste it goes at the end.
  const size_t at = paste ? *paste + 1 : menu->GetItemCount();
  menu->InsertItemAt(at, IDC_PASTE_AND_GO, u"Paste and Go");
}
