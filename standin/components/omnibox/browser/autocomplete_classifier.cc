#include "components/omnibox/browser/autocomplete_classifier.h"

#include <string_view>
#include <utility>

#include "base/check.h"
#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversions.h"
#include "url/gurl.h"

namespace {

// An address that a person typed without its scheme: a host name with a
// dot between non-empty labels, or "localhost".
bool LooksLikeHost(const GURL& url) {
  const std::string host = url.host();
  if (host == "localhost") {
    return true;
  }
  const size_t dot = host.find('.');
  // The host cannot be empty once a dot is found, so back() is valid. A single word such as "news"
  // has no dot and stays a search.
  return dot != std::string::npos && dot > 0 && host.back() != '.';
}

}  // namespace

AutocompleteClassifier::AutocompleteClassifier(
    std::unique_ptr<AutocompleteSchemeClassifier> scheme_classifier)
    : scheme_classifier_(std::move(scheme_classifier)) {
  CHECK(scheme_classifier_);
}

AutocompleteClassifier::~AutocompleteClassifier() = default;

void AutocompleteClassifier::Classify(const std::u16string& text,
                                      bool prefer_keyword,
                                      bool allow_exact_keyword_match,
                                      AutocompleteMatch* match,
                                      GURL* alternate_nav_url) const {
  ClassifyWith(*scheme_classifier_, text, match);
}

// static
void AutocompleteClassifier::ClassifyWith(
    const AutocompleteSchemeClassifier& scheme_classifier,
    const std::u16string& text,
    AutocompleteMatch* match) {
  *match = AutocompleteMatch();
  // The trimmed result is a view into a temporary string, so it must be copied within this same
  // statement.
  const std::string input = std::string(
      base::TrimWhitespaceASCII(base::UTF16ToUTF8(text), base::TRIM_ALL));
  if (input.empty() || input.find_first_of(" \t\r\n") != std::string::npos) {
    return;
  }
  const GURL with_scheme(input);
  if (with_scheme.is_valid() && with_scheme.has_scheme() &&
      scheme_classifier.GetInputTypeForScheme(
          base::ToLowerASCII(with_scheme.scheme())) == metrics::URL) {
    match->type = AutocompleteMatchType::URL_WHAT_YOU_TYPED;
    match->destination_url = with_scheme;
    return;
  }
  // Also reached when a port makes the host look like a scheme: "localhost:8080" parses with the
  // scheme "localhost", and unless the classifier takes that as a URL, it is retried here.
  const GURL typed("http://" + input);
  if (typed.is_valid() && LooksLikeHost(typed)) {
    match->type = AutocompleteMatchType::URL_WHAT_YOU_TYPED;
    match->destination_url = typed;
  }
}
