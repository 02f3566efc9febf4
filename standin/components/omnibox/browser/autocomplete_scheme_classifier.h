// How the address bar takes typed text by its scheme: as a URL, a query,
// nothing, or unknown. The browser's classifier knows the platform's schemes;
// an embedder's subclass adds its own.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_SCHEME_CLASSIFIER_H_
#define STANDIN_COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_SCHEME_CLASSIFIER_H_

#include <string>

namespace metrics {
// The address bar's input types, as the platform numbers them.
enum OmniboxInputType {
  EMPTY = 0,
  UNKNOWN = 1,
  DEPRECATED_REQUESTED_URL = 2,
  URL = 3,
  QUERY = 4,
};
}  // namespace metrics

class AutocompleteSchemeClassifier {
 public:
  virtual ~AutocompleteSchemeClassifier() = default;
  // `scheme` is ASCII-lowercased by the caller when it can be.
  virtual metrics::OmniboxInputType GetInputTypeForScheme(
      const std::string& scheme) const = 0;
};

#endif  // STANDIN_COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_SCHEME_CLASSIFIER_H_
