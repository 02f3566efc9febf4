// The address bar's controller: it owns the bar's client and takes typed
// text the way the client's scheme classifier says.
//
//   OmniboxController controller(std::move(client));
//   AutocompleteMatch match = controller.ClassifyText(u"a.example");
//
// Not copyable (it owns its client). Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_OMNIBOX_BROWSER_OMNIBOX_CONTROLLER_H_
#define STANDIN_COMPONENTS_OMNIBOX_BROWSER_OMNIBOX_CONTROLLER_H_

#include <memory>
#include <string>

#include "components/omnibox/browser/autocomplete_match.h"
#include "components/omnibox/browser/omnibox_client.h"

class OmniboxController {
 public:
  // REQUIRES: `client` is not null.
  explicit OmniboxController(std::unique_ptr<OmniboxClient> client);
  OmniboxController(const OmniboxController&) = delete;
  OmniboxController& operator=(const OmniboxController&) = delete;
  ~OmniboxController();

  OmniboxClient* client() const { return client_.get(); }

  // Typed `text` as a URL or a search.
  AutocompleteMatch ClassifyText(const std::u16string& text) const;

 private:
  const std::unique_ptr<OmniboxClient> client_;
};

#endif  // STANDIN_COMPONENTS_OMNIBOX_BROWSER_OMNIBOX_CONTROLLER_H_
