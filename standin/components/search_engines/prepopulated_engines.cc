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
    .search_url =
        "https://search.naver.com/search.naver?ie={inputEncoding}"
        "&query={searchTerms}",
    .encoding = "UTF-8",
    .suggest_url =
        "https://ac.search.naver.com/nx/ac?of=os&ie={inputEncoding}"
        "&q={searchTerms}",
    .type = SEARCH_ENGINE_NAVER,
    .id = 67,
};

const PrepopulatedEngine daum = {
    .name = u"Daum",
    .keyword = u"daum.net",
    .favicon_url = "https://search.daum.net/favicon.ico",
    .icon_resource_name = "IDR_SEARCH_ENGINE_DAUM",
    .search_url =
        "https://search.daum.net/search?ie={inputEncoding}"
        "&q={searchTerms}",
    .encoding = "UTF-8",
    .suggest_url =
        "https://suggest.search.daum.net/sushi/opensearch/pc?"
        "q={searchTerms}",
    .type = SEARCH_ENGINE_DAUM,
    .id = 68,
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
