/*
 * Turns the embedder's constant engine entries into freshly allocated records that the caller
 * owns. The embedder's functions sit in one process-wide variable that is read on each call, so
 * SetEmbedderData() also affects resolvers that already exist.
 */
#include "components/search_engines/template_url_prepopulate_data.h"

#include "components/search_engines/template_url_data_util.h"

namespace TemplateURLPrepopulateData {

namespace {
EmbedderData g_embedder_data;
}  // namespace

void SetEmbedderData(const EmbedderData& data) {
  g_embedder_data = data;
}

}  // namespace TemplateURLPrepopulateData

TemplateURLPrepopulateDataResolver::TemplateURLPrepopulateDataResolver(
    const PrefService* prefs,
    int country_id)
    : prefs_(prefs), country_id_(country_id) {}

TemplateURLPrepopulateDataResolver::~TemplateURLPrepopulateDataResolver() =
    default;

std::vector<std::unique_ptr<TemplateURLData>>
TemplateURLPrepopulateDataResolver::GetPrepopulatedEngines() const {
  std::vector<std::unique_ptr<TemplateURLData>> engines;
  const auto& embedder = TemplateURLPrepopulateData::g_embedder_data;
  // The function pointers start as null, so without embedder data the result is an empty list
  // rather than a call through null.
  if (!embedder.engines_for_country) {
    return engines;
  }
  for (const TemplateURLPrepopulateData::PrepopulatedEngine* engine :
       embedder.engines_for_country(country_id_)) {
    engines.push_back(TemplateURLDataFromPrepopulatedEngine(*engine));
  }
  return engines;
}

std::unique_ptr<TemplateURLData>
TemplateURLPrepopulateDataResolver::GetFallbackSearch() const {
  const auto& embedder = TemplateURLPrepopulateData::g_embedder_data;
  if (!embedder.fallback_engine) {
    return nullptr;
  }
  const TemplateURLPrepopulateData::PrepopulatedEngine* engine =
      embedder.fallback_engine(country_id_, prefs_);
  // The embedder may have a fallback function and still return no engine for this country.
  return engine ? TemplateURLDataFromPrepopulatedEngine(*engine) : nullptr;
}
