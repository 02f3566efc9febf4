/*
 * Edits a text and its selection through commands that arrive from key presses or the context
 * menu. Both routes look up one shortcut table and meet in ExecuteTextEditCommand(); the menu's
 * Delete goes straight to ReplaceSelection(). Cut, paste and delete all change the text there, and
 * the selection must stay within the text for that to work.
 */
#include "ui/views/controls/textfield/textfield.h"

#include <algorithm>

#include "ui/base/clipboard/clipboard.h"
#include "ui/base/clipboard/scoped_clipboard_writer.h"

namespace views {

namespace {

// The key of each command's shortcut, with the command modifier.
constexpr struct {
  // Ties a menu command id to its key and its edit, so a new row serves key presses, menu
  // execution and the accelerator shown in the menu alike.
  int command;
  ui::KeyboardCode key;
  ui::TextEditCommand edit;
} kShortcuts[] = {
    {Textfield::kUndo, static_cast<ui::KeyboardCode>('Z'),
     ui::TextEditCommand::UNDO},
    {Textfield::kCut, static_cast<ui::KeyboardCode>('X'),
     ui::TextEditCommand::CUT},
    {Textfield::kCopy, static_cast<ui::KeyboardCode>('C'),
     ui::TextEditCommand::COPY},
    {Textfield::kPaste, static_cast<ui::KeyboardCode>('V'),
     ui::TextEditCommand::PASTE},
    {Textfield::kSelectAll, static_cast<ui::KeyboardCode>('A'),
     ui::TextEditCommand::SELECT_ALL},
};

std::u16string ClipboardText() {
  std::u16string text;
  ui::Clipboard::GetForCurrentThread()->ReadText(
      ui::ClipboardBuffer::kCopyPaste, /*data_dst=*/nullptr, &text);
  return text;
}

}  // namespace

Textfield::Textfield() = default;

Textfield::~Textfield() = default;

void Textfield::SetText(const std::u16string& text) {
  text_ = text;
  // An empty range at the end: the caret follows the new text, and no offset into the old text
  // survives.
  selection_ = gfx::Range(text_.size());
}

void Textfield::SetSelectedRange(const gfx::Range& range) {
  // Each end is clamped by itself, so direction is kept: with 5 characters, (9, 2) becomes (5, 2),
  // still reversed.
  selection_ = gfx::Range(std::min(range.start(), text_.size()),
                          std::min(range.end(), text_.size()));
}

std::u16string Textfield::GetSelectedText() const {
  // GetMin() and length() ignore direction, so a reversed selection yields the same text.
  return text_.substr(selection_.GetMin(), selection_.length());
}

void Textfield::SelectAll(bool reversed) {
  selection_ = reversed ? gfx::Range(text_.size(), 0)
                        : gfx::Range(0, text_.size());
}

ui::SimpleMenuModel* Textfield::GetContextMenuModel() {
  // An owner may change the menu, so it is made again for every showing.
  context_menu_contents_ = std::make_unique<ui::SimpleMenuModel>(this);
  // The textfield owns the model. The pointer returned holds only until the next call, which
  // replaces the model.
  ui::SimpleMenuModel* menu = context_menu_contents_.get();
  menu->AddItem(kUndo, u"Undo");
  menu->AddSeparator(ui::NORMAL_SEPARATOR);
  menu->AddItem(kCut, u"Cut");
  menu->AddItem(kCopy, u"Copy");
  menu->AddItem(kPaste, u"Paste");
  menu->AddItem(kDelete, u"Delete");
  menu->AddSeparator(ui::NORMAL_SEPARATOR);
  menu->AddItem(kSelectAll, u"Select All");
  // Runs once the standard items are in, so that the hook sees the whole menu.
  UpdateContextMenu(menu);
  return menu;
}

bool Textfield::OnKeyPressed(const ui::KeyEvent& event) {
  const ui::TextEditCommand command = GetCommandForKeyEvent(event);
  if (command == ui::TextEditCommand::INVALID_COMMAND) {
    return false;
  }
  ExecuteTextEditCommand(command);
  // The key counts as handled even if the command changed nothing, as with undo or a copy of an
  // empty selection.
  return true;
}

// static
ui::TextEditCommand Textfield::GetCommandForKeyEvent(
    const ui::KeyEvent& event) {
  // The masked flags must equal the command modifier exactly, so a shortcut pressed with Shift as
  // well is not matched.
  if (event.type() != ui::EventType::kKeyPressed ||
      (event.flags() & ui::Accelerator::kInterestingFlagsMask) !=
          ui::EF_COMMAND_DOWN) {
    return ui::TextEditCommand::INVALID_COMMAND;
  }
  for (const auto& shortcut : kShortcuts) {
    if (shortcut.key == event.key_code()) {
      return shortcut.edit;
    }
  }
  return ui::TextEditCommand::INVALID_COMMAND;
}

void Textfield::ExecuteTextEditCommand(ui::TextEditCommand command) {
  switch (command) {
    case ui::TextEditCommand::CUT:
    case ui::TextEditCommand::COPY:
      // An empty selection returns early and leaves the clipboard's content as it was.
      if (selection_.is_empty()) {
        return;
      }
      // The temporary writer commits when it is destroyed at the end of this statement, so the
      // clipboard has the text before a cut removes it.
      ui::ScopedClipboardWriter(ui::ClipboardBuffer::kCopyPaste)
          .WriteText(GetSelectedText());
      if (command == ui::TextEditCommand::CUT) {
        ReplaceSelection(std::u16string());
      }
      return;
    case ui::TextEditCommand::PASTE:
      ReplaceSelection(ClipboardText());
      return;
    case ui::TextEditCommand::SELECT_ALL:
      SelectAll(false);
      return;
    case ui::TextEditCommand::UNDO:
    case ui::TextEditCommand::INVALID_COMMAND:
      // No edit history is kept.
      return;
  }
}

// Replaces the selected text and leaves the caret after the insertion. With "hello" and 1 to 3
// selected, "a" gives "halo" and a caret at 2. An empty selection makes it a plain insertion, and
// an empty text a deletion.
void Textfield::ReplaceSelection(const std::u16string& text) {
  const size_t start = selection_.GetMin();
  text_.replace(start, selection_.length(), text);
  selection_ = gfx::Range(start + text.size());
}

bool Textfield::IsCommandIdEnabled(int command_id) const {
  switch (command_id) {
    case kCut:
    case kCopy:
    case kDelete:
      return !selection_.is_empty();
    case kPaste:
      return !ClipboardText().empty();
    case kSelectAll:
      // Off when there is nothing to select or the whole text is already selected, in either
      // direction.
      return !text_.empty() && selection_.length() != text_.size();
    case kUndo:
      return false;
  }
  return false;
}

void Textfield::ExecuteCommand(int command_id, int event_flags) {
  // Delete has no shortcut of its own.
  if (command_id == kDelete) {
    ReplaceSelection(std::u16string());
    return;
  }
  // An id found in no row does nothing.
  for (const auto& shortcut : kShortcuts) {
    if (shortcut.command == command_id) {
      ExecuteTextEditCommand(shortcut.edit);
      return;
    }
  }
}

bool Textfield::GetAcceleratorForCommandId(int command_id,
                                           ui::Accelerator* accelerator) const {
  // Delete has no row, so it gets false and `accelerator` is left untouched.
  for (const auto& shortcut : kShortcuts) {
    if (shortcut.command == command_id) {
      *accelerator = ui::Accelerator(shortcut.key, ui::EF_COMMAND_DOWN);
      return true;
    }
  }
  // The text-services menu is a macOS menu; it adds none here.
  return false;
}

}  // namespace views
