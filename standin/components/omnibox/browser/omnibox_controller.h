// The address bar's controller: it owns the bar's client and takes typed
// text the way the client's scheme classifier says; through its autocomplete
// controller, it starts the suggestion passes as the user types.
//
//   OmniboxController controller(std::move(client));
//   AutocompleteMatch match = controller.ClassifyText(u"a.example");
//   controller.StartAutocomplete(AutocompleteInput(u"a.ex"));
//   controller.autocomplete_controller()->result();
//
// The embedder may set a gate of StartAutocomplete, once at start-up.
//
// Not copyable (it owns its client). Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_OMNIBOX_BROWSER_OMNIBOX_CONTROLLER_H_
#define STANDIN_COMPONENTS_OMNIBOX_BROWSER_OMNIBOX_CONTROLLER_H_

#include <memory>
#include <string>

#include "components/omnibox/browser/autocomplete_controller.h"
#include "components/omnibox/browser/autocomplete_input.h"
#include "components/omnibox/browser/autocomplete_match.h"
#include "components/omnibox/browser/omnibox_client.h"
#include "components/omnibox/browser/omnibox_edit_model.h"

class OmniboxController {
 public:
  // Its autocomplete controller runs the providers over the client's
  // provider client.
  // REQUIRES: `client` is not null.
  explicit OmniboxController(std::unique_ptr<OmniboxClient> client);
  OmniboxController(const OmniboxController&) = delete;
  OmniboxController& operator=(const OmniboxController&) = delete;
  ~OmniboxController();

  OmniboxClient* client() const { return client_.get(); }

  // Typed `text` as a URL or a search.
  AutocompleteMatch ClassifyText(const std::u16string& text) const;

  // Suggestions as the user types.
  using StartAutocompleteGate = bool (*)(OmniboxClient* client);
  static void SetEmbedderStartAutocompleteGate(StartAutocompleteGate gate);

  // Replaces the controller, for a test's own providers.
  void set_autocomplete_controller(
      std::unique_ptr<AutocompleteController> controller) {
    autocomplete_controller_ = std::move(controller);
  }
  AutocompleteController* autocomplete_controller() const {
    return autocomplete_controller_.get();
  }

  void StartAutocomplete(const AutocompleteInput& input) const;

  // The model of the bar's text.
  OmniboxEditModel* edit_model() { return &edit_model_; }
  const OmniboxEditModel* edit_model() const { return &edit_model_; }

  // The popup's keyword mode: the text goes to the keyword's engine.
  bool popup_in_keyword_mode() const { return popup_in_keyword_mode_; }
  void EnterPopupKeywordMode() { popup_in_keyword_mode_ = true; }
  void ClearPopupKeywordMode() const { popup_in_keyword_mode_ = false; }

 private:
  const std::unique_ptr<OmniboxClient> client_;
  std::unique_ptr<AutocompleteController> autocomplete_controller_;
  mutable bool popup_in_keyword_mode_ = false;
  OmniboxEditModel edit_model_{this};
};

#endif  // STANDIN_COMPONENTS_OMNIBOX_BROWSER_OMNIBOX_CONTROLLER_H_
