// The editing commands a text field runs, from its menu or from keys.
// Numbered as the platform numbers them where a caller reads the number.
//
//   textfield->ExecuteTextEditCommand(ui::TextEditCommand::COPY);
//
// Plain values.

#ifndef STANDIN_UI_BASE_IME_TEXT_EDIT_COMMANDS_H_
#define STANDIN_UI_BASE_IME_TEXT_EDIT_COMMANDS_H_

namespace ui {

enum class TextEditCommand {
  CUT = 52,
  COPY = 53,
  PASTE = 54,
  SELECT_ALL = 55,
  UNDO = 58,
  INVALID_COMMAND = 63,
};

}  // namespace ui

#endif  // STANDIN_UI_BASE_IME_TEXT_EDIT_COMMANDS_H_
