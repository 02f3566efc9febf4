// The address bar's model of its text: its focus, whether the user is
// editing it and the suggestion popup is open, how a text classifies, and
// what copying the text writes (a URL, when the text is one).
//
//   OmniboxEditModel* model = controller->edit_model();
//   std::u16string text = u"a.example/x";
//   GURL url;
//   bool write_url = false;
//   model->AdjustTextForCopy(0, &text, &url, &write_url);  // http://a.example/x
//
// Owned by its controller. Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_OMNIBOX_BROWSER_OMNIBOX_EDIT_MODEL_H_
#define STANDIN_COMPONENTS_OMNIBOX_BROWSER_OMNIBOX_EDIT_MODEL_H_

#include <string>

#include "components/omnibox/browser/autocomplete_match.h"
#include "components/omnibox/browser/omnibox_focus_state.h"

class GURL;
class OmniboxController;

class OmniboxEditModel {
 public:
  // `controller` owns the model.
  explicit OmniboxEditModel(OmniboxController* controller);
  OmniboxEditModel(const OmniboxEditModel&) = delete;
  OmniboxEditModel& operator=(const OmniboxEditModel&) = delete;
  ~OmniboxEditModel();

  OmniboxFocusState focus_state() const { return focus_state_; }
  bool has_focus() const { return focus_state_ != OMNIBOX_FOCUS_NONE; }
  void SetFocusState(OmniboxFocusState state) { focus_state_ = state; }
  // Focused with the caret showing.
  bool is_caret_visible() const {
    return focus_state_ == OMNIBOX_FOCUS_VISIBLE;
  }

  // Whether the user has edited the text since it last showed the page's
  // address; the text view sets it when an edit changes the text.
  bool user_input_in_progress() const { return user_input_in_progress_; }
  void SetInputInProgress(bool in_progress) {
    user_input_in_progress_ = in_progress;
  }

  // Whether the suggestion popup is open; set as the popup opens and closes.
  bool PopupIsOpen() const { return popup_open_; }
  void SetPopupIsOpen(bool open) { popup_open_ = open; }

  // `text` as the bar would take it when typed.
  void ClassifyString(const std::u16string& text,
                      AutocompleteMatch* match) const;

  // Copying `text` from position `sel_min`: `write_url` says whether the
  // copy is of an address, given in `url_from_text`. Only a copy from the
  // start of a text that classifies as an address (not a search, not a
  // script) is one; `text` is left as it is.
  void AdjustTextForCopy(int sel_min,
                         std::u16string* text,
                         GURL* url_from_text,
                         bool* write_url) const;

 private:
  OmniboxController* const controller_;
  OmniboxFocusState focus_state_ = OMNIBOX_FOCUS_NONE;
  bool user_input_in_progress_ = false;
  bool popup_open_ = false;
};

#endif  // STANDIN_COMPONENTS_OMNIBOX_BROWSER_OMNIBOX_EDIT_MODEL_H_
