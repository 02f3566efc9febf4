// A source of internal-page data under one name ("favicon2", a WebUI
// page's host) of a browser context; the context keeps its sources, and a
// source added under a name already taken replaces the earlier one.
//
//   content::URLDataSource::Add(profile, std::make_unique<FaviconSource>(...));
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_URL_DATA_SOURCE_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_URL_DATA_SOURCE_H_

#include <memory>
#include <string>
#include <string_view>

namespace content {

class BrowserContext;

class URLDataSource {
 public:
  static void Add(BrowserContext* browser_context,
                  std::unique_ptr<URLDataSource> source);
  // The source of that name, or null.
  static URLDataSource* Find(BrowserContext* browser_context,
                             std::string_view name);

  virtual ~URLDataSource() = default;
  virtual std::string GetSource() = 0;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_URL_DATA_SOURCE_H_
