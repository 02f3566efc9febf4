// What the user typed, as the providers see it.
//
//   AutocompleteInput input(u"exa");
//
// A plain value.

#ifndef COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_INPUT_H_
#define COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_INPUT_H_

#include <string>
#include <utility>

class AutocompleteInput {
 public:
  AutocompleteInput() = default;
  explicit AutocompleteInput(std::u16string text) : text_(std::move(text)) {}

  const std::u16string& text() const { return text_; }

  // Only what can be answered at once is wanted (no database or network
  // pass).
  bool omit_asynchronous_matches() const { return omit_asynchronous_matches_; }
  void set_omit_asynchronous_matches(bool omit) {
    omit_asynchronous_matches_ = omit;
  }

 private:
  std::u16string text_;
  bool omit_asynchronous_matches_ = false;
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_INPUT_H_
