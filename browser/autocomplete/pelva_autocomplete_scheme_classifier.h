// The address bar takes "tessal:" input (any ASCII case) as a URL; every
// other scheme as the platform does.
//
// Threading: the UI thread.

#ifndef BROWSER_AUTOCOMPLETE_PELVA_AUTOCOMPLETE_SCHEME_CLASSIFIER_H_
#define BROWSER_AUTOCOMPLETE_PELVA_AUTOCOMPLETE_SCHEME_CLASSIFIER_H_

#include <string>

#include "chrome/browser/autocomplete/chrome_autocomplete_scheme_classifier.h"

inline constexpr char kPelvaUIScheme[] = "tessal";

class PelvaAutocompleteSchemeClassifier
    : public ChromeAutocompleteSchemeClassifier {
 public:
  metrics::OmniboxInputType GetInputTypeForScheme(
      const std::string& scheme) const override;
};

#endif  // BROWSER_AUTOCOMPLETE_PELVA_AUTOCOMPLETE_SCHEME_CLASSIFIER_H_
