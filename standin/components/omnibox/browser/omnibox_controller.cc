#include "components/omnibox/browser/omnibox_controller.h"

#include <utility>

#include "base/check.h"
#include "components/omnibox/browser/autocomplete_classifier.h"

OmniboxController::OmniboxController(std::unique_ptr<OmniboxClient> client)
    : client_(std::move(client)) {
  CHECK(client_);
}

OmniboxController::~OmniboxController() = default;

AutocompleteMatch OmniboxController::ClassifyText(
    const std::u16string& text) const {
  AutocompleteMatch match;
  AutocompleteClassifier::ClassifyWith(client_->GetSchemeClassifier(), text,
                                       &match);
  return match;
}
