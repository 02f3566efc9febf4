#include "components/omnibox/browser/autocomplete_controller.h"

#include <utility>

AutocompleteController::AutocompleteController(
    std::vector<std::unique_ptr<AutocompleteProvider>> providers)
    : providers_(std::move(providers)) {}

AutocompleteController::~AutocompleteController() = default;

void AutocompleteController::Start(const AutocompleteInput& input) {
  ++passes_;
  // Only the end of the text moved: providers may build on their last pass.
  const std::u16string& last = last_input_.text();
  const std::u16string& text = input.text();
  const bool minimal_changes =
      passes_ > 1 && !last.empty() && !text.empty() &&
      (text.starts_with(last) || last.starts_with(text));
  last_input_ = input;
  result_.clear();
  for (const auto& provider : providers_) {
    provider->Start(input, minimal_changes);
    result_.insert(result_.end(), provider->matches().begin(),
                   provider->matches().end());
  }
}
