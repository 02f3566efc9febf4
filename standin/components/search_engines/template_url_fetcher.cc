/*
 * Appends each requested download to a list in call order, after CHECKs that end the process on an
 * empty keyword, an invalid document URL or a null factory.
 */
#include "components/search_engines/template_url_fetcher.h"

#include "base/check.h"

TemplateURLFetcher::TemplateURLFetcher() = default;

TemplateURLFetcher::~TemplateURLFetcher() = default;

void TemplateURLFetcher::ScheduleDownload(
    const std::u16string& keyword,
    const GURL& osdd_url,
    const GURL& favicon_url,
    const url::Origin& initiator,
    network::SharedURLLoaderFactory* url_loader_factory) {
  CHECK(!keyword.empty());
  CHECK(osdd_url.is_valid());
  CHECK(url_loader_factory);
  downloads_.push_back(
      {keyword, osdd_url, favicon_url, initiator, url_loader_factory});
}
