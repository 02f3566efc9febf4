#include "components/omnibox/browser/omnibox_edit_model.h"

#include "base/check.h"
#include "components/omnibox/browser/omnibox_controller.h"
#include "url/gurl.h"

OmniboxEditModel::OmniboxEditModel(OmniboxController* controller)
    : controller_(controller) {
  CHECK(controller_);
}

OmniboxEditModel::~OmniboxEditModel() = default;

void OmniboxEditModel::ClassifyString(const std::u16string& text,
                                      AutocompleteMatch* match) const {
  *match = controller_->ClassifyText(text);
}

void OmniboxEditModel::AdjustTextForCopy(int sel_min,
                                         std::u16string* text,
                                         GURL* url_from_text,
                                         bool* write_url) const {
  *write_url = false;
  // A copy of part of the text from its middle is a copy of text.
  if (sel_min != 0) {
    return;
  }
  AutocompleteMatch match;
  ClassifyString(*text, &match);
  if (AutocompleteMatch::IsSearchType(match.type) ||
      !match.destination_url.is_valid()) {
    return;
  }
  *url_from_text = match.destination_url;
  // A script is never copied as an address.
  if (url_from_text->SchemeIs("javascript")) {
    return;
  }
  *write_url = true;
}
