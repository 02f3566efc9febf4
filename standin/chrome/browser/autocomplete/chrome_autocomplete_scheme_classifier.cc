/*
 * Sorts a scheme into empty, URL or unknown by comparing it with a fixed list.
 */
#include "chrome/browser/autocomplete/chrome_autocomplete_scheme_classifier.h"

#include "base/strings/string_util.h"

metrics::OmniboxInputType
ChromeAutocompleteSchemeClassifier::GetInputTypeForScheme(
    const std::string& scheme) const {
  if (scheme.empty()) {
    return metrics::EMPTY;
  }
  for (const char* known :
       {"http", "https", "ftp", "file", "chrome", "about"}) {
    // Case is ignored, so "HTTP" is a URL; "https:" with its colon is unknown.
    if (base::EqualsCaseInsensitiveASCII(scheme, known)) {
      return metrics::URL;
    }
  }
  return metrics::UNKNOWN;
}
