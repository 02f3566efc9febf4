// The prepopulated search engines offered to a profile, chosen by its
// country, and the fallback default engine that applies while the user has
// chosen none.
//
//   TemplateURLPrepopulateDataResolver resolver(prefs, country_id);
//   std::unique_ptr<TemplateURLData> fallback = resolver.GetFallbackSearch();
//
// The embedder decides both through TemplateURLPrepopulateData::
// SetEmbedderData(); without it the stand-in offers no engine and no
// fallback.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_PREPOPULATE_DATA_H_
#define STANDIN_COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_PREPOPULATE_DATA_H_

#include <memory>
#include <vector>

#include "components/search_engines/prepopulated_engines.h"
#include "components/search_engines/template_url_data.h"

class PrefService;

namespace TemplateURLPrepopulateData {

// The embedder's engine lists and fallback choice. Both functions answer
// from constant data; `prefs` may be null.
struct EmbedderData {
  // The engines of `country_id`, in the order they are offered.
  std::vector<const PrepopulatedEngine*> (*engines_for_country)(
      int country_id) = nullptr;
  // The fallback default engine, or null.
  const PrepopulatedEngine* (
      *fallback_engine)(int country_id, const PrefService* prefs) = nullptr;
};
void SetEmbedderData(const EmbedderData& data);

}  // namespace TemplateURLPrepopulateData

class TemplateURLPrepopulateDataResolver {
 public:
  // `prefs` (may be null) outlives the resolver.
  TemplateURLPrepopulateDataResolver(const PrefService* prefs, int country_id);
  TemplateURLPrepopulateDataResolver(
      const TemplateURLPrepopulateDataResolver&) = delete;
  TemplateURLPrepopulateDataResolver& operator=(
      const TemplateURLPrepopulateDataResolver&) = delete;
  ~TemplateURLPrepopulateDataResolver();

  int country_id() const { return country_id_; }

  std::vector<std::unique_ptr<TemplateURLData>> GetPrepopulatedEngines() const;
  // Null when there is no engine to fall back to.
  std::unique_ptr<TemplateURLData> GetFallbackSearch() const;

 private:
  const PrefService* const prefs_;
  const int country_id_;
};

#endif  // STANDIN_COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_PREPOPULATE_DATA_H_
