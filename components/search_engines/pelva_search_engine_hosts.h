// The hosts of the prepopulated engines' URLs, favicons and logos, in one
// table. They are settings: changing a host changes no logic. The system's
// own search service host and its content host come from the build
// configuration (CMake cache variables TESSAL_SEARCH_HOST and
// TESSAL_SEARCH_CONTENT_HOST).
//
// Macros, so that each record's URLs are string literals built at compile
// time: the records are constant data, ready before any profile exists.

#ifndef COMPONENTS_SEARCH_ENGINES_PELVA_SEARCH_ENGINE_HOSTS_H_
#define COMPONENTS_SEARCH_ENGINES_PELVA_SEARCH_ENGINE_HOSTS_H_

#define PELVA_SEARCH_HOST TESSAL_SEARCH_HOST
#define PELVA_SEARCH_CONTENT_HOST TESSAL_SEARCH_CONTENT_HOST

#define PELVA_DUCKDUCKGO_HOST "duckduckgo.com"
#define PELVA_DUCKDUCKGO_AUTOCOMPLETE_HOST "ac.duckduckgo.com"
#define PELVA_QWANT_HOST "www.qwant.com"
#define PELVA_QWANT_API_HOST "api.qwant.com"
#define PELVA_STARTPAGE_HOST "www.startpage.com"
#define PELVA_ECOSIA_HOST "www.ecosia.org"
#define PELVA_ECOSIA_AUTOCOMPLETE_HOST "ac.ecosia.org"
#define PELVA_ECOSIA_CONTENT_HOST "cdn-static.ecosia.org"
// Also the Yandex record's keyword.
#define PELVA_YANDEX_HOST "yandex.ru"
#define PELVA_YANDEX_SUGGEST_HOST "suggest.yandex.ru"
#define PELVA_YANDEX_STORAGE_HOST "storage.ape.yandex.net"
#define PELVA_YANDEX_STATIC_HOST "yastatic.net"
#define PELVA_BING_HOST "www.bing.com"
#define PELVA_BING_CONTENT_HOST "th.bing.com"
#define PELVA_GOOGLE_HOST "www.google.com"

#endif  // COMPONENTS_SEARCH_ENGINES_PELVA_SEARCH_ENGINE_HOSTS_H_
