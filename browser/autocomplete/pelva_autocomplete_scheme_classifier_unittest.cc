/*
 * Runs one const classifier over a table that pairs each scheme with the input type it must get;
 * the near misses "tessalx" and "tessa" show that only the whole word counts as a match.
 */
#include "browser/autocomplete/pelva_autocomplete_scheme_classifier.h"

#include <gtest/gtest.h>

namespace {

TEST(PelvaAutocompleteSchemeClassifierTest, TheProductsSchemeIsAUrl) {
  struct Case {
    const char* scheme;
    metrics::OmniboxInputType expected;
  } const kCases[] = {
      {"tessal", metrics::URL},     {"TESSAL", metrics::URL},
      {"Tessal", metrics::URL},     {"tessalx", metrics::UNKNOWN},
      {"tessa", metrics::UNKNOWN},  {"", metrics::EMPTY},
      {"https", metrics::URL},      {"t\xc3\xa9ssal", metrics::UNKNOWN},
  };
  const PelvaAutocompleteSchemeClassifier classifier;
  for (const Case& c : kCases) {
    EXPECT_EQ(c.expected, classifier.GetInputTypeForScheme(c.scheme))
        << c.scheme;
  }
}

}  // namespace
