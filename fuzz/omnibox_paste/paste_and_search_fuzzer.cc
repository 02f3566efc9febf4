// Input: clipboard text (its first byte picks whether the rest is UTF-8 or
// raw UTF-16 units, lone surrogates included). Checks that paste and go's
// filter keeps only text the location bar takes as a search, that the terms
// searched for are never over the limit and are the text itself whenever it
// fits, and that the text reaches only the query of the engine's search URL.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "base/strings/utf_string_conversions.h"
#include "browser/autocomplete/pelva_autocomplete_scheme_classifier.h"
#include "browser/ui/views/omnibox/pelva_omnibox_view_views.h"
#include "components/omnibox/browser/autocomplete_match.h"
#include "components/omnibox/browser/omnibox_client.h"
#include "components/omnibox/browser/omnibox_controller.h"
#include "components/search_engines/search_terms_data.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_data.h"
#include "ui/gfx/text_elider.h"
#include "url/gurl.h"

namespace {

void Require(bool condition) {
  if (!condition) {
    abort();
  }
}

class FuzzOmniboxClient : public OmniboxClient {
 public:
  const AutocompleteSchemeClassifier& GetSchemeClassifier() const override {
    return classifier_;
  }
  PrefService* GetPrefs() override { return nullptr; }

 private:
  PelvaAutocompleteSchemeClassifier classifier_;
};

std::u16string ClipboardText(const uint8_t* data, size_t size) {
  if (size == 0) {
    return std::u16string();
  }
  const bool raw_units = data[0] & 1;
  ++data;
  --size;
  if (!raw_units) {
    return base::UTF8ToUTF16(
        std::string_view(reinterpret_cast<const char*>(data), size));
  }
  std::u16string text(size / 2, u'\0');
  std::memcpy(text.data(), data, text.size() * 2);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static OmniboxController* const controller =
      new OmniboxController(std::make_unique<FuzzOmniboxClient>());
  static TemplateURL* const engine = [] {
    TemplateURLData engine_data;
    engine_data.SetURL("https://search.example/?q={searchTerms}");
    return new TemplateURL(engine_data);
  }();
  static const SearchTermsData* const search_terms_data = new SearchTermsData;

  const std::u16string text = ClipboardText(data, size);
  const std::u16string filtered =
      PelvaOmniboxViewViews::FilterTextForPasteAndSearch(
          *controller->edit_model(), text);
  if (filtered.empty()) {
    return 0;
  }
  Require(filtered == text);
  AutocompleteMatch match;
  controller->edit_model()->ClassifyString(text, &match);
  Require(AutocompleteMatch::IsSearchType(match.type));

  const std::u16string terms =
      PelvaOmniboxViewViews::GetPasteAndSearchTerms(filtered);
  Require(terms.size() <= PelvaOmniboxViewViews::kPasteAndSearchMaxLength);
  if (filtered.size() <= PelvaOmniboxViewViews::kPasteAndSearchMaxLength) {
    Require(terms == filtered);
  } else {
    Require(terms.ends_with(gfx::kEllipsisUTF16));
  }

  const GURL url = engine->GenerateSearchURL(*search_terms_data, terms);
  Require(url.is_valid());
  Require(url.scheme() == "https" && url.host() == "search.example" &&
          url.path() == "/");
  Require(url.query().starts_with("q=") && !url.has_ref());
  return 0;
}
