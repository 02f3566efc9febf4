// The platform's record of a prepopulated search engine: constant data,
// built into the program, from which each profile's engine records are made
// (TemplateURLDataFromPrepopulatedEngine()).
//
//   const TemplateURLPrepopulateData::PrepopulatedEngine& e =
//       TemplateURLPrepopulateData::naver;
//   e.id;  // 67
//
// Every pointer names static data; a record is immutable and safe to share.

#ifndef STANDIN_COMPONENTS_SEARCH_ENGINES_PREPOPULATED_ENGINES_H_
#define STANDIN_COMPONENTS_SEARCH_ENGINES_PREPOPULATED_ENGINES_H_

#include <stddef.h>

#include "base/containers/span.h"
#include "components/search_engines/search_engine_type.h"

namespace TemplateURLPrepopulateData {

// Where a regulatory extension applies.
enum class RegulatoryExtensionType {
  kDefault,
  kAndroidEEA,
};

// Extra query text an engine is sent with under a regulation.
struct RegulatoryExtension {
  RegulatoryExtensionType variant;
  const char* search_params;
  const char* suggest_params;
};

// A record names the fields it fills (designated initializers); the others
// are empty.
struct PrepopulatedEngine {
  const char16_t* name = u"";
  const char16_t* keyword = u"";
  const char* favicon_url = "";
  const char* icon_resource_name = "";
  const char* search_url = "";
  const char* encoding = "";
  const char* suggest_url = "";
  const char* image_url = "";
  const char* image_translate_url = "";
  const char* new_tab_url = "";
  const char* contextual_search_url = "";
  const char* logo_url = "";
  const char* image_url_post_params = "";
  const char* image_translate_source_language_param_key = "";
  const char* image_translate_target_language_param_key = "";
  base::span<const char* const> search_intent_params;
  base::span<const char* const> alternate_urls;
  SearchEngineType type = SEARCH_ENGINE_OTHER;
  // "ALLOWED" or empty.
  const char* preconnect_to_search_url = "";
  const char* prefetch_likely_navigations = "";
  int id = 0;
  base::span<const RegulatoryExtension> regulatory_extensions;
};

// The platform's own records that an embedder's engine table may take in.
extern const PrepopulatedEngine naver;
extern const PrepopulatedEngine daum;

// The platform's regulatory extensions of these engines, two each.
extern const RegulatoryExtension kBingRegulatoryExtensions[2];
extern const RegulatoryExtension kEcosiaRegulatoryExtensions[2];
extern const RegulatoryExtension kYandexRegulatoryExtensions[2];

}  // namespace TemplateURLPrepopulateData

#endif  // STANDIN_COMPONENTS_SEARCH_ENGINES_PREPOPULATED_ENGINES_H_
