// What a search URL template's parameters other than the search terms are
// filled with (the platform's base URLs, the input encoding, the language).
//
//   GURL url = engine->GenerateSearchURL(service->search_terms_data(), terms);
//
// The stand-in's values are fixed. Threading: any thread.

#ifndef STANDIN_COMPONENTS_SEARCH_ENGINES_SEARCH_TERMS_DATA_H_
#define STANDIN_COMPONENTS_SEARCH_ENGINES_SEARCH_TERMS_DATA_H_

#include <string_view>

class SearchTermsData {
 public:
  SearchTermsData() = default;
  SearchTermsData(const SearchTermsData&) = delete;
  SearchTermsData& operator=(const SearchTermsData&) = delete;
  virtual ~SearchTermsData() = default;

  // The value of the template parameter `name` (without braces or "?");
  // empty for one it does not know. Not the search terms.
  virtual std::string_view GetParameterValue(std::string_view name) const;
};

#endif  // STANDIN_COMPONENTS_SEARCH_ENGINES_SEARCH_TERMS_DATA_H_
