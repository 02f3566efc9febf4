#include "components/search_engines/prepopulated_engines.h"

// The platform's own engine records and regulatory extensions that the
// embedder's table refers to. This is the one place they are written; they
// keep the shape of the platform's records, with the texts of a stand-in.

namespace TemplateURLPrepopulateData {

const PrepopulatedEngine naver = {
    .name = u"NAVER",
    .keyword = u"naver.com",
    .favicon_url = "https://search.naver.com/favicon.ico",
    .icon_resource_name = "IDR_SEARCH_ENGINE_NAVER",
    .search_url = "https://search.naver.com/search.naver?ie={inputEncoding}"
                  "&query={searchTerms}",
    .encoding = "UTF-8",
    .suggest_url = "https://ac.search.naver.com/nx/ac?of=os&ie={inputEncoding}"
                   "&q={searchTerms}",
    .image_url = "",
    .image_translate_url = "",
    .new_tab_url = "",
    .contextual_search_url = "",
    .logo_url = "",
    .image_url_post_params = "",
    .image_translate_source_language_param_key = "",
    .image_translate_target_language_param_key = "",
    .search_intent_params = {},
    .alternate_urls = {},
    .type = SEARCH_ENGINE_NAVER,
    .preconnect_to_search_url = "",
    .prefetch_likely_navigations = "",
    .id = 67,
    .regulatory_extensions = {},
};

const PrepopulatedEngine daum = {
    .name = u"Daum",
    .keyword = u"daum.net",
    .favicon_url = "https://search.daum.net/favicon.ico",
    .icon_resource_name = "IDR_SEARCH_ENGINE_DAUM",
    .search_url = "https://search.daum.net/search?ie={inputEncoding}"
                  "&q={searchTerms}",
    .encoding = "UTF-8",
    .suggest_url = "https://suggest.search.daum.net/sushi/opensearch/pc?"
                   "q={searchTerms}",
    .image_url = "",
    .image_translate_url = "",
    .new_tab_url = "",
    .contextual_search_url = "",
    .logo_url = "",
    .image_url_post_params = "",
    .image_translate_source_language_param_key = "",
    .image_translate_target_language_param_key = "",
    .search_intent_params = {},
    .alternate_urls = {},
    .type = SEARCH_ENGINE_DAUM,
    .preconnect_to_search_url = "",
    .prefetch_likely_navigations = "",
    .id = 68,
    .regulatory_extensions = {},
};

const RegulatoryExtension kBingRegulatoryExtensions[2] = {
    {RegulatoryExtensionType::kDefault, "pc=CHRL", "pc=CHRL"},
    {RegulatoryExtensionType::kAndroidEEA, "pc=CHRA", "pc=CHRA"},
};

const RegulatoryExtension kEcosiaRegulatoryExtensions[2] = {
    {RegulatoryExtensionType::kDefault, "tt=chrl", "tt=chrl"},
    {RegulatoryExtensionType::kAndroidEEA, "tt=chra", "tt=chra"},
};

const RegulatoryExtension kYandexRegulatoryExtensions[2] = {
    {RegulatoryExtensionType::kDefault, "clid=2525411", "clid=2525411"},
    {RegulatoryExtensionType::kAndroidEEA, "clid=2525412", "clid=2525412"},
};

}  // namespace TemplateURLPrepopulateData
