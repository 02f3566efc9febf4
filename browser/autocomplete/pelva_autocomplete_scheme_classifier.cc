/*
 * Sorts an address-bar scheme: an empty one gives EMPTY, kPelvaUIScheme gives URL, and the rest
 * goes on to the Chrome base class.
 */
#include "browser/autocomplete/pelva_autocomplete_scheme_classifier.h"

#include "base/strings/string_util.h"

metrics::OmniboxInputType
PelvaAutocompleteSchemeClassifier::GetInputTypeForScheme(
    const std::string& scheme) const {
  if (scheme.empty()) {
    return metrics::EMPTY;
  }
  if (base::IsStringASCII(scheme) &&
      base::EqualsCaseInsensitiveASCII(scheme, kPelvaUIScheme)) {
    return metrics::URL;
  }
  return ChromeAutocompleteSchemeClassifier::GetInputTypeForScheme(scheme);
}
