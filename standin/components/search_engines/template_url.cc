/*
 * Turns an engine's search URL template into a real URL and checks whether a template can serve
 * for searching. Both jobs go through one expansion routine, which copies literal text and fills
 * each braced parameter, either with the escaped terms or with a value from SearchTermsData. The
 * check runs it with a dummy term, the search with the user's text.
 */
#include "components/search_engines/template_url.h"

#include <string_view>
#include <utility>

#include "base/strings/utf_string_conversions.h"
#include "components/search_engines/search_terms_data.h"
#include "net/base/escape.h"
#include "url/gurl.h"

namespace {

// `url` with its "{...}" parameters filled: the search terms with
// `escaped_terms`, the others from `data`. Empty when a brace is not
// closed; `has_search_terms` says whether the terms had a place.
std::string ExpandTemplate(const std::string& url,
                           std::string_view escaped_terms,
                           const SearchTermsData& data,
                           bool* has_search_terms) {
  // For "q={searchTerms}&l={language?}" and the terms "cats", the first pass finds braces at 2 and
  // 14, appends "q=" and "cats", and resumes at 15; the second strips the "?" and appends "&l="
  // and "en", giving "q=cats&l=en".
  std::string expanded;
  *has_search_terms = false;
  size_t pos = 0;
  while (pos < url.size()) {
    const size_t open = url.find('{', pos);
    if (open == std::string::npos) {
      expanded.append(url, pos);
      break;
    }
    const size_t close = url.find('}', open);
    if (close == std::string::npos) {
      return std::string();
    }
    expanded.append(url, pos, open - pos);
    std::string_view parameter(url.data() + open + 1, close - open - 1);
    if (parameter.ends_with('?')) {
      parameter.remove_suffix(1);
    }
    if (parameter == "searchTerms") {
      *has_search_terms = true;
      expanded.append(escaped_terms);
    } else {
      expanded.append(data.GetParameterValue(parameter));
    }
    pos = close + 1;
  }
  return expanded;
}

}  // namespace

std::string_view SearchTermsData::GetParameterValue(
    std::string_view parameter) const {
  if (parameter == "inputEncoding") {
    return "UTF-8";
  }
  if (parameter == "language") {
    return "en";
  }
  if (parameter == "google:baseURL") {
    return "https://www.google.com/";
  }
  if (parameter == "google:baseSuggestURL") {
    return "https://www.google.com/complete/";
  }
  if (parameter == "google:baseSearchByImageURL") {
    return "https://lens.google.com/";
  }
  // An unknown parameter thus vanishes from the URL instead of failing the expansion.
  return "";
}

TemplateURL::TemplateURL(const TemplateURLData& data, Type type)
    : data_(data), type_(type) {}

TemplateURL::TemplateURL(const TemplateURLData& data,
                         Type type,
                         std::string extension_id,
                         base::Time install_time,
                         bool wants_to_be_default_engine)
    : data_(data),
      type_(type),
      extension_id_(std::move(extension_id)),
      install_time_(install_time),
      wants_to_be_default_engine_(wants_to_be_default_engine) {}

TemplateURL::~TemplateURL() = default;

bool TemplateURL::SupportsReplacement() const {
  return URLTemplateSupportsReplacement(url());
}

// static
bool TemplateURL::URLTemplateSupportsReplacement(const std::string& url) {
  const SearchTermsData data;
  bool has_search_terms = false;
  const GURL gurl(ExpandTemplate(url, "terms", data, &has_search_terms));
  // An unclosed brace after the terms leaves has_search_terms true but the text empty, so the
  // validity test is what rejects it.
  return has_search_terms && gurl.is_valid() && gurl.SchemeIsHTTPOrHTTPS();
}

GURL TemplateURL::GenerateSearchURL(const SearchTermsData& search_terms_data,
                                    const std::u16string& search_terms) const {
  bool has_search_terms = false;
  // Terms are escaped before insertion, and the scan walks the template and not its output, so
  // braces typed by the user are not taken as parameters. A template without a place for the terms
  // still gives its URL.
  return GURL(ExpandTemplate(
      url(),
      net::EscapeQueryParamValue(base::UTF16ToUTF8(search_terms),
                                 /*use_plus=*/true),
      search_terms_data, &has_search_terms));
}
