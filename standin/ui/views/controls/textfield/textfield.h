// A one-line text field: its text and selection, its context menu (undo,
// cut, copy, paste, delete, select all) with the usual shortcuts, and the
// editing commands that the menu and the keys run. Nothing is drawn.
//
//   auto* field = parent->AddChildView(std::make_unique<views::Textfield>());
//   field->SetText(u"https://a.example/");
//   field->SelectAll(false);
//   field->OnKeyPressed(ui::KeyEvent(ui::EventType::kKeyPressed, ui::VKEY_C,
//                                    ui::EF_COMMAND_DOWN));  // copies
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_CONTROLS_TEXTFIELD_TEXTFIELD_H_
#define STANDIN_UI_VIEWS_CONTROLS_TEXTFIELD_TEXTFIELD_H_

#include <memory>
#include <string>

#include "ui/base/ime/text_edit_commands.h"
#include "ui/base/models/simple_menu_model.h"
#include "ui/events/event.h"
#include "ui/gfx/range/range.h"
#include "ui/views/view.h"

namespace views {

class Textfield : public View, public ui::SimpleMenuModel::Delegate {
  VIEWS_METADATA("Textfield", View)

 public:
  // The context menu's commands.
  enum MenuCommands {
    kCut = 1,
    kCopy = 2,
    kPaste = 3,
    kDelete = 4,
    kSelectAll = 5,
    kUndo = 6,
  };

  Textfield();
  ~Textfield() override;

  // Puts the caret at the end.
  void SetText(const std::u16string& text);
  const std::u16string& GetText() const { return text_; }
  // Clamped to the text.
  void SetSelectedRange(const gfx::Range& range);
  const gfx::Range& GetSelectedRange() const { return selection_; }
  std::u16string GetSelectedText() const;
  // `reversed`: the selection runs from the end to the start.
  void SelectAll(bool reversed);

  // The context menu as it shows now: built afresh, then handed to
  // UpdateContextMenu(). Lives until the next call or the field goes.
  ui::SimpleMenuModel* GetContextMenuModel();

  // A key press: the editing command of its shortcut runs. True when one
  // did.
  bool OnKeyPressed(const ui::KeyEvent& event);

  // Runs `command`: copy and cut write the selection to the copy-paste
  // clipboard; paste puts the clipboard's text in its place.
  virtual void ExecuteTextEditCommand(ui::TextEditCommand command);

  // ui::SimpleMenuModel::Delegate:
  bool IsCommandIdEnabled(int command_id) const override;
  // Each menu command runs its editing command.
  void ExecuteCommand(int command_id, int event_flags) override;
  // Command-Z, X, C, V and A for undo, cut, copy, paste and select all.
  bool GetAcceleratorForCommandId(int command_id,
                                  ui::Accelerator* accelerator) const override;

 protected:
  // Where an owner adds to or changes the menu after the field's items.
  virtual void UpdateContextMenu(ui::SimpleMenuModel* menu) {}

 private:
  // The editing command of a key press; INVALID_COMMAND for none.
  static ui::TextEditCommand GetCommandForKeyEvent(const ui::KeyEvent& event);
  void ReplaceSelection(const std::u16string& text);

  std::u16string text_;
  gfx::Range selection_;
  std::unique_ptr<ui::SimpleMenuModel> context_menu_contents_;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_CONTROLS_TEXTFIELD_TEXTFIELD_H_
