/*
 * Holds search engines as constant records and finds them by numeric id. The records carry URL
 * templates whose {placeholders} stand for values such as the search terms, with hosts joined in
 * from macros at compile time. A sorted table at the end pairs ids with pointers to these records
 * and to the platform's Naver and Daum ones. FindPelvaEngine searches that table, and the country
 * lists, which name engines only by id, are turned into records that way.
 */
#include "components/search_engines/pelva_prepopulated_engines.h"

#include <algorithm>

#include "components/search_engines/pelva_search_engine_hosts.h"

namespace TemplateURLPrepopulateData {

namespace {

// Shared by the records that opt in to early connections: Bing sets only the preconnect field,
// Google the prefetch field as well.
constexpr char kAllowed[] = "ALLOWED";

// The three DuckDuckGo records differ only in their id: the country groups
// tell them apart in the default-engine choice.
constexpr PrepopulatedEngine MakeDuckDuckGo(int id) {
  // Designated initialisers must follow the order in which PrepopulatedEngine declares its fields,
  // here and in the records below; a field left out takes its default.
  return {
      .name = u"DuckDuckGo",
      .keyword = u":d",
      .favicon_url = "https://" PELVA_DUCKDUCKGO_HOST "/favicon.ico",
      .icon_resource_name = "IDR_SEARCH_ENGINE_DUCKDUCKGO",
      .search_url = "https://" PELVA_DUCKDUCKGO_HOST "/?q={searchTerms}",
      .encoding = "UTF-8",
      .suggest_url = "https://" PELVA_DUCKDUCKGO_AUTOCOMPLETE_HOST
                     "/ac/?q={searchTerms}&type=list",
      .type = SEARCH_ENGINE_DUCKDUCKGO,
      .id = id,
  };
}

constexpr const char* const kGoogleSearchIntentParams[] = {"si", "gs_ssp",
                                                           "udm"};
// The first four carry the terms after '#', in the URL fragment, and the last in the query string,
// so that a Google address of either shape can be matched.
constexpr const char* const kGoogleAlternateURLs[] = {
    "{google:baseURL}#q={searchTerms}",
    "{google:baseURL}search#q={searchTerms}",
    "{google:baseURL}webhp#q={searchTerms}",
    "{google:baseURL}s#q={searchTerms}",
    "{google:baseURL}s?q={searchTerms}",
};

}  // namespace

// A const at namespace scope has internal linkage unless it was declared extern first. The header
// does that for each record here, so a new record needs its extern line there as well before other
// files can use it.
const PrepopulatedEngine pelva = {
    .name = u"Pelva",
    .keyword = u":pv",
    .favicon_url = "https://" PELVA_SEARCH_CONTENT_HOST "/serp/favicon.ico",
    .icon_resource_name = "IDR_SEARCH_ENGINE_PELVA",
    .search_url = "https://" PELVA_SEARCH_HOST "/search?q={searchTerms}",
    .encoding = "UTF-8",
    .suggest_url =
        "https://" PELVA_SEARCH_HOST "/api/suggest?q={searchTerms}&rich=true",
    .type = SEARCH_ENGINE_OTHER,
    .id = PREPOPULATED_ENGINE_ID_PELVA,
};

// Id 501. France's engine list names it, for instance, and so does the list for countries that
// have none of their own.
const PrepopulatedEngine duckduckgo =
    MakeDuckDuckGo(PREPOPULATED_ENGINE_ID_DUCKDUCKGO);
// Id 515, which only Germany's engine list names.
const PrepopulatedEngine duckduckgo_de =
    MakeDuckDuckGo(PREPOPULATED_ENGINE_ID_DUCKDUCKGO_DE);
// Id 516, in the lists for Australia, Ireland and New Zealand. The default choice tests for these
// three ids one by one, so a fourth variant would have to be added to IsDuckDuckGo too.
const PrepopulatedEngine duckduckgo_au_nz_ie =
    MakeDuckDuckGo(PREPOPULATED_ENGINE_ID_DUCKDUCKGO_AU_NZ_IE);

// Searches and suggestions use different hosts, so changing one macro leaves the other request
// alone.
const PrepopulatedEngine qwant = {
    .name = u"Qwant",
    .keyword = u":q",
    .favicon_url = "https://" PELVA_QWANT_HOST "/favicon.ico",
    .icon_resource_name = "IDR_SEARCH_ENGINE_QWANT",
    .search_url = "https://" PELVA_QWANT_HOST "/?q={searchTerms}",
    .encoding = "UTF-8",
    .suggest_url = "https://" PELVA_QWANT_API_HOST
                   "/api/suggest/?q={searchTerms}&client=opensearch",
    .type = SEARCH_ENGINE_QWANT,
    .id = PREPOPULATED_ENGINE_ID_QWANT,
};

const PrepopulatedEngine startpage = {
    .name = u"Startpage",
    .keyword = u":sp",
    .favicon_url = "https://" PELVA_STARTPAGE_HOST "/favicon.ico",
    .icon_resource_name = "SEARCH_ENGINE_STARTPAGE",
    .search_url = "https://" PELVA_STARTPAGE_HOST "/do/search?q={searchTerms}",
    .encoding = "UTF-8",
    .suggest_url = "https://" PELVA_STARTPAGE_HOST
                   "/cgi-bin/csuggest?query={searchTerms}&limit=10&format=json",
    .type = SEARCH_ENGINE_STARTPAGE,
    .id = PREPOPULATED_ENGINE_ID_STARTPAGE,
};

// Uses three hosts: the favicon, the search page and the suggestions each have a macro of their
// own, while the logo and the new tab page share the search host.
const PrepopulatedEngine ecosia = {
    .name = u"Ecosia",
    .keyword = u":e",
    .favicon_url =
        "https://" PELVA_ECOSIA_CONTENT_HOST "/assets/images/ico/favicon.ico",
    .icon_resource_name = "SEARCH_ENGINE_ECOSIA",
    .search_url = "https://" PELVA_ECOSIA_HOST "/search?q={searchTerms}",
    .encoding = "UTF-8",
    .suggest_url =
        "https://" PELVA_ECOSIA_AUTOCOMPLETE_HOST "/?q={searchTerms}",
    .new_tab_url = "https://" PELVA_ECOSIA_HOST "/newtab/",
    .logo_url = "https://" PELVA_ECOSIA_HOST
                "/static/icons/ecosia-logo-app-144x144.png",
    .type = SEARCH_ENGINE_ECOSIA,
    .id = PREPOPULATED_ENGINE_ID_ECOSIA,
    .regulatory_extensions = kEcosiaRegulatoryExtensions,
};

// The keyword joins a u-prefixed literal to the host macro's plain one; the prefix then applies to
// the whole, which makes it a UTF-16 string like the other keywords. The image post parameters are
// one comma-separated list of name=value pairs, split over several literals.
const PrepopulatedEngine yandex = {
    .name = u"Yandex",
    .keyword = u"" PELVA_YANDEX_HOST,
    .favicon_url = "https://" PELVA_YANDEX_STATIC_HOST
                   "/s3/web4static/_/v2/v9YNE_BX0evwMHbDyd0NZv8ReK0.png",
    .icon_resource_name = "SEARCH_ENGINE_YANDEX",
    .search_url = "https://" PELVA_YANDEX_HOST "/search/?text={searchTerms}",
    .encoding = "UTF-8",
    .suggest_url = "https://" PELVA_YANDEX_SUGGEST_HOST
                   "/suggest-ff.cgi?part={searchTerms}&v=3&sn=5",
    .image_url = "https://" PELVA_YANDEX_HOST "/images/search?rpt=imageview",
    .logo_url = "https://" PELVA_YANDEX_STORAGE_HOST
                "/get/browser/Doodles/chrome_com/logo.png",
    .image_url_post_params =
        "upfile={google:imageThumbnail},original_width={google:"
        "imageOriginalWidth},original_height={google:imageOriginalHeight},"
        "prg=1",
    .type = SEARCH_ENGINE_YANDEX,
    .id = PREPOPULATED_ENGINE_ID_YANDEX,
    .regulatory_extensions = kYandexRegulatoryExtensions,
};

// Image search passes the thumbnail as base64 in a single parameter, whereas Yandex and Google use
// {google:imageThumbnail} and add the original width and height.
const PrepopulatedEngine bing = {
    .name = u"Bing",
    .keyword = u":b",
    .favicon_url = "https://" PELVA_BING_HOST "/favicon.ico",
    .icon_resource_name = "SEARCH_ENGINE_BING",
    .search_url = "https://" PELVA_BING_HOST "/search?q={searchTerms}",
    .encoding = "UTF-8",
    .suggest_url = "https://" PELVA_BING_HOST
                   "/osjson.aspx?query={searchTerms}&language={language}",
    .image_url = "https://" PELVA_BING_HOST
                 "/images/detail/search?iss=sbiupload#enterInsights",
    .new_tab_url = "https://" PELVA_BING_HOST "/chrome/newtab",
    .logo_url = "https://" PELVA_BING_CONTENT_HOST "/icons/bing_144.png",
    .image_url_post_params = "imageBin={google:imageThumbnailBase64}",
    .type = SEARCH_ENGINE_BING,
    .preconnect_to_search_url = kAllowed,
    .id = PREPOPULATED_ENGINE_ID_BING,
    .regulatory_extensions = kBingRegulatoryExtensions,
};

// Search and suggestion URLs begin with a base-URL placeholder instead of a host macro, so
// PELVA_GOOGLE_HOST affects only the favicon. Several placeholders are split across adjacent
// literals, for example "{google:" and "originalQueryForSuggestion}". The compiler joins the
// pieces without a gap, so an edit must keep both halves next to each other and put nothing
// between them.
const PrepopulatedEngine google = {
    .name = u"Google",
    .keyword = u":g",
    .favicon_url = "https://" PELVA_GOOGLE_HOST
                   "/images/branding/product/ico/googleg_alldp.ico",
    .icon_resource_name = "SEARCH_ENGINE_GOOGLE",
    .search_url =
        "{google:baseURL}search?q={searchTerms}&{google:RLZ}{google:"
        "originalQueryForSuggestion}{google:assistedQueryStats}{google:"
        "searchFieldtrialParameter}{google:language}{google:prefetchSource}{"
        "google:searchClient}{google:sourceId}{google:searchSource}{google:"
        "contextualSearchVersion}ie={inputEncoding}",
    .encoding = "UTF-8",
    .suggest_url =
        "{google:baseSuggestURL}{google:suggestPath}?{google:"
        "searchFieldtrialParameter}client={google:suggestClient}&gs_ri={google:"
        "suggestRid}&xssi=t&q={searchTerms}&{google:inputType}{google:"
        "omniboxFocusType}{google:cursorPosition}{google:currentPageUrl}{"
        "google:pageClassification}{google:clientCacheTimeToLive}{google:"
        "searchVersion}{google:sessionToken}{google:prefetchQuery}sugkey={"
        "google:suggestAPIKeyParameter}",
    .image_url = "{google:baseSearchByImageURL}upload",
    .image_translate_url =
        "{google:baseSearchByImageURL}upload?filtertype=tr&{"
        "imageTranslateSourceLocale}{imageTranslateTargetLocale}",
    .contextual_search_url =
        "{google:baseURL}_/contextualsearch?{google:contextualSearchVersion}{"
        "google:contextualSearchContextData}",
    .image_url_post_params =
        "encoded_image={google:imageThumbnail},image_url={google:imageURL},"
        "sbisrc={google:imageSearchSource},original_width={google:"
        "imageOriginalWidth},original_height={google:imageOriginalHeight},"
        "processed_image_dimensions={google:processedImageDimensions}",
    .image_translate_source_language_param_key = "sourcelang",
    .image_translate_target_language_param_key = "targetlang",
    .search_intent_params = kGoogleSearchIntentParams,
    .alternate_urls = kGoogleAlternateURLs,
    .type = SEARCH_ENGINE_GOOGLE,
    .preconnect_to_search_url = kAllowed,
    .prefetch_likely_navigations = kAllowed,
    .id = PREPOPULATED_ENGINE_ID_GOOGLE,
};

namespace {

// Must stay in ascending id order, as it is now from 1 to 550: the binary search can miss an entry
// that is out of place. Each key also has to equal the id inside its record, because
// GetPelvaFallbackEngine compares the record's id with one taken from the country data.
const PelvaEngineMapEntry kPelvaEnginesMap[] = {
    {PREPOPULATED_ENGINE_ID_GOOGLE, &google},
    {PREPOPULATED_ENGINE_ID_BING, &bing},
    {PREPOPULATED_ENGINE_ID_YANDEX, &yandex},
    {PREPOPULATED_ENGINE_ID_NAVER, &naver},
    {PREPOPULATED_ENGINE_ID_DAUM, &daum},
    {PREPOPULATED_ENGINE_ID_ECOSIA, &ecosia},
    {PREPOPULATED_ENGINE_ID_DUCKDUCKGO, &duckduckgo},
    {PREPOPULATED_ENGINE_ID_QWANT, &qwant},
    {PREPOPULATED_ENGINE_ID_STARTPAGE, &startpage},
    {PREPOPULATED_ENGINE_ID_DUCKDUCKGO_DE, &duckduckgo_de},
    {PREPOPULATED_ENGINE_ID_DUCKDUCKGO_AU_NZ_IE, &duckduckgo_au_nz_ie},
    {PREPOPULATED_ENGINE_ID_PELVA, &pelva},
};

}  // namespace

// A view of the static table, not a copy, so it stays valid as long as the program runs.
base::span<const PelvaEngineMapEntry> GetPelvaEnginesMap() {
  return kPelvaEnginesMap;
}

const PrepopulatedEngine* FindPelvaEngine(int id) {
  // Finds the first entry whose id is not below the wanted one. For 506 that is Qwant's own entry,
  // for 507 it is Startpage's, 510, and for 551 it is the end.
  const auto* it = std::lower_bound(
      std::begin(kPelvaEnginesMap), std::end(kPelvaEnginesMap), id,
      [](const PelvaEngineMapEntry& entry, int key) { return entry.id < key; });
  // The end test comes first, since there is no entry to read there. The equality test turns a
  // near miss, such as 510 found for 507, into null.
  return it != std::end(kPelvaEnginesMap) && it->id == id ? it->engine
                                                          : nullptr;
}

}  // namespace TemplateURLPrepopulateData
