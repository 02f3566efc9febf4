// The location bar's text view: the text a person types, over the omnibox
// controller it owns, drawn in popup mode in a popup window's bar. It is a
// text field whose context menu adds paste-and-go after Paste, and whose
// copy writes what the edit model says copying the text writes.
//
//   bar->AddChildView(std::make_unique<OmniboxViewViews>(
//       popup_mode, std::move(controller), bar, font_list));
//
// Paste and go reads the clipboard, classifies its text and opens an
// address it finds as typed (a search is left alone: the stand-in's
// classifier knows no engine).
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_OMNIBOX_OMNIBOX_VIEW_VIEWS_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_OMNIBOX_OMNIBOX_VIEW_VIEWS_H_

#include <memory>
#include <string>

#include "base/memory/raw_ptr.h"
#include "components/omnibox/browser/omnibox_controller.h"
#include "components/omnibox/browser/omnibox_edit_model.h"
#include "ui/gfx/font_list.h"
#include "ui/views/controls/textfield/textfield.h"

class LocationBarView;

class OmniboxViewViews : public views::Textfield {
  VIEWS_METADATA("OmniboxViewViews", views::Textfield)

 public:
  // REQUIRES: `controller` is not null. `location_bar` (may be null)
  // outlives the view.
  OmniboxViewViews(bool popup_window_mode,
                   std::unique_ptr<OmniboxController> controller,
                   LocationBarView* location_bar,
                   const gfx::FontList& font_list);
  ~OmniboxViewViews() override;

  bool popup_window_mode() const { return popup_window_mode_; }
  OmniboxController* controller() const { return controller_.get(); }
  OmniboxEditModel* model() const { return controller_->edit_model(); }
  LocationBarView* location_bar() const { return location_bar_; }
  const gfx::FontList& font_list() const { return font_list_; }

  // Around a change the view may make to its text: the state before, and
  // whether the text or selection changed since. `allow_keyword_ui_change`
  // says whether the change may enter or leave keyword mode.
  void OnBeforePossibleChange();
  bool OnAfterPossibleChange(bool allow_keyword_ui_change);

  // views::Textfield: copy writes the text, or the address, that the edit
  // model gives for the selection.
  void ExecuteTextEditCommand(ui::TextEditCommand command) override;
  bool IsCommandIdEnabled(int command_id) const override;
  // Paste and go, and the field's commands; any other command is the
  // window's.
  void ExecuteCommand(int command_id, int event_flags) override;

 protected:
  // views::Textfield: paste-and-go after Paste.
  void UpdateContextMenu(ui::SimpleMenuModel* menu) override;

 private:
  const bool popup_window_mode_;
  const std::unique_ptr<OmniboxController> controller_;
  const raw_ptr<LocationBarView> location_bar_;
  const gfx::FontList font_list_;
  // Saved by OnBeforePossibleChange().
  std::u16string text_before_change_;
  gfx::Range selection_before_change_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_OMNIBOX_OMNIBOX_VIEW_VIEWS_H_
