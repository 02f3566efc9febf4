// How the address bar would take some text, without showing anything: an
// address typed as such (with a scheme the scheme classifier takes as a URL,
// or a host name with a dot or "localhost" to which "http://" is added) or
// else a search.
//
//   AutocompleteClassifier classifier(
//       std::make_unique<ChromeAutocompleteSchemeClassifier>());
//   AutocompleteMatch match;
//   classifier.Classify(text, false, false, &match, nullptr);
//
// Not copyable (it owns its scheme classifier). Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_CLASSIFIER_H_
#define STANDIN_COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_CLASSIFIER_H_

#include <memory>
#include <string>

#include "components/omnibox/browser/autocomplete_match.h"
#include "components/omnibox/browser/autocomplete_scheme_classifier.h"

class GURL;

class AutocompleteClassifier {
 public:
  // REQUIRES: `scheme_classifier` is not null.
  explicit AutocompleteClassifier(
      std::unique_ptr<AutocompleteSchemeClassifier> scheme_classifier);
  AutocompleteClassifier(const AutocompleteClassifier&) = delete;
  AutocompleteClassifier& operator=(const AutocompleteClassifier&) = delete;
  ~AutocompleteClassifier();

  // Keywords are not stood in: `prefer_keyword` and
  // `allow_exact_keyword_match` change nothing; `alternate_nav_url` may be
  // null and is left alone.
  void Classify(const std::u16string& text,
                bool prefer_keyword,
                bool allow_exact_keyword_match,
                AutocompleteMatch* match,
                GURL* alternate_nav_url) const;

  // Classify's answer under `scheme_classifier`, for callers that hold a
  // scheme classifier they do not hand over.
  static void ClassifyWith(
      const AutocompleteSchemeClassifier& scheme_classifier,
      const std::u16string& text,
      AutocompleteMatch* match);

 private:
  const std::unique_ptr<AutocompleteSchemeClassifier> scheme_classifier_;
};

#endif  // STANDIN_COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_CLASSIFIER_H_
