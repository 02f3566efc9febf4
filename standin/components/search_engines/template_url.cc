#include "components/search_engines/template_url.h"

#include <string_view>
#include <utility>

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
  std::string expanded;
  bool has_search_terms = false;
  size_t pos = 0;
  while (pos < url.size()) {
    const size_t open = url.find('{', pos);
    if (open == std::string::npos) {
      expanded.append(url, pos);
      break;
    }
    const size_t close = url.find('}', open);
    if (close == std::string::npos) {
      return false;
    }
    expanded.append(url, pos, open - pos);
    std::string_view parameter(url.data() + open + 1, close - open - 1);
    if (parameter.ends_with('?')) {
      parameter.remove_suffix(1);
    }
    has_search_terms |= parameter == "searchTerms";
    expanded.append(ReplacementFor(parameter));
    pos = close + 1;
  }
  const GURL gurl(expanded);
  return has_search_terms && gurl.is_valid() && gurl.SchemeIsHTTPOrHTTPS();
}
