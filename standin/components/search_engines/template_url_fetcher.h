// Downloads the OpenSearch description documents that pages offer, to add
// their engines under a keyword. The stand-in keeps each asked-for download
// and fetches nothing: no engine comes of it here.
//
//   fetcher->ScheduleDownload(u"site.example", osdd_url, favicon_url,
//                             frame_origin, url_loader_factory);
//   fetcher->downloads();  // what was asked, in order
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_FETCHER_H_
#define STANDIN_COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_FETCHER_H_

#include <string>
#include <vector>

#include "components/keyed_service/core/keyed_service.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace network {
class SharedURLLoaderFactory;
}

class TemplateURLFetcher : public KeyedService {
 public:
  struct Download {
    std::u16string keyword;
    GURL osdd_url;
    GURL favicon_url;
    url::Origin initiator;
    network::SharedURLLoaderFactory* url_loader_factory;
  };

  TemplateURLFetcher();
  TemplateURLFetcher(const TemplateURLFetcher&) = delete;
  TemplateURLFetcher& operator=(const TemplateURLFetcher&) = delete;
  ~TemplateURLFetcher() override;

  // Fetches `osdd_url` as `initiator` through `url_loader_factory` and adds
  // its engine under `keyword`, with `favicon_url` as its icon.
  // REQUIRES: `keyword` is not empty, `osdd_url` is valid, the factory is
  // not null.
  void ScheduleDownload(const std::u16string& keyword,
                        const GURL& osdd_url,
                        const GURL& favicon_url,
                        const url::Origin& initiator,
                        network::SharedURLLoaderFactory* url_loader_factory);

  const std::vector<Download>& downloads() const { return downloads_; }

 private:
  std::vector<Download> downloads_;
};

#endif  // STANDIN_COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_FETCHER_H_
