#include "components/search_engines/template_url.h"

#include <optional>
#include <string_view>
#include <utility>

#include "base/strings/utf_string_conversions.h"
#include "net/base/escape.h"
#include "url/gurl.h"

namespace {

// What the platform's search-terms data gives the parameters that the
// system's templates use; any other "{...}" parameter is dropped.
std::string_view ReplacementFor(std::string_view parameter) {
  if (parameter == "searchTerms") {
    return "terms";
  }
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
  return "";
}

// `url` with every "{...}" parameter filled, `search_terms` for
// "{searchTerms}"; none for an unclosed brace.
std::optional<std::string> ExpandTemplate(const std::string& url,
                                          std::string_view search_terms,
                                          bool* has_search_terms) {
  std::string expanded;
  size_t pos = 0;
  while (pos < url.size()) {
    const size_t open = url.find('{', pos);
    if (open == std::string::npos) {
      expanded.append(url, pos);
      break;
    }
    const size_t close = url.find('}', open);
    if (close == std::string::npos) {
      return std::nullopt;
    }
    expanded.append(url, pos, open - pos);
    std::string_view parameter(url.data() + open + 1, close - open - 1);
    if (parameter.ends_with('?')) {
      parameter.remove_suffix(1);
    }
    if (parameter == "searchTerms") {
      *has_search_terms = true;
      expanded.append(search_terms);
    } else {
      expanded.append(ReplacementFor(parameter));
    }
    pos = close + 1;
  }
  return expanded;
}

}  // namespace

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
  bool has_search_terms = false;
  const std::optional<std::string> expanded =
      ExpandTemplate(url, "terms", &has_search_terms);
  if (!expanded) {
    return false;
  }
  const GURL gurl(*expanded);
  return has_search_terms && gurl.is_valid() && gurl.SchemeIsHTTPOrHTTPS();
}

GURL TemplateURL::GenerateSearchURL(std::u16string_view search_terms) const {
  bool has_search_terms = false;
  const std::optional<std::string> expanded = ExpandTemplate(
      url(),
      net::EscapeQueryParamValue(base::UTF16ToUTF8(search_terms),
                                 /*use_plus=*/true),
      &has_search_terms);
  return expanded ? GURL(*expanded) : GURL();
}
