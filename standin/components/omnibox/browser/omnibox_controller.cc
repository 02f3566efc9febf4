/*
 * Connects the address bar's client to the autocomplete machinery: the client supplies the scheme
 * classifier for ClassifyText and the provider client for the suggestion passes. StartAutocomplete
 * leaves the popup's keyword mode whether or not the gate lets the pass begin.
 */
#include "components/omnibox/browser/omnibox_controller.h"

#include <utility>

#include "base/check.h"
#include "base/trace_event/trace_event.h"
#include "components/omnibox/browser/autocomplete_classifier.h"

namespace {

OmniboxController::StartAutocompleteGate g_start_autocomplete_gate = nullptr;

}  // namespace

OmniboxController::OmniboxController(std::unique_ptr<OmniboxClient> client)
    : client_(std::move(client)) {
  CHECK(client_);
  // Follows the CHECK because it dereferences client_.
  autocomplete_controller_ = std::make_unique<AutocompleteController>(
      client_->CreateAutocompleteProviderClient());
}

OmniboxController::~OmniboxController() = default;

AutocompleteMatch OmniboxController::ClassifyText(
    const std::u16string& text) const {
  AutocompleteMatch match;
  AutocompleteClassifier::ClassifyWith(client_->GetSchemeClassifier(), text,
                                       &match);
  return match;
}

// static
void OmniboxController::SetEmbedderStartAutocompleteGate(
    StartAutocompleteGate gate) {
  g_start_autocomplete_gate = gate;
}

void OmniboxController::StartAutocomplete(
    const AutocompleteInput& input) const {
  // The gate is asked on each call; when it refuses, the autocomplete controller is not touched.
  if (g_start_autocomplete_gate && !g_start_autocomplete_gate(client_.get())) {
    ClearPopupKeywordMode();
    return;
  }
  TRACE_EVENT0("omnibox", "OmniboxController::StartAutocomplete");
  // set_autocomplete_controller accepts a null pointer, which would be caught here.
  CHECK(autocomplete_controller_);
  ClearPopupKeywordMode();
  autocomplete_controller_->Start(input);
}
