// The data sources of each browser context, by name: what internal pages
// load ("chrome://HOST/path" asks the source named HOST). A source added
// under a taken name replaces, and destroys, the earlier one.
//
//   content::URLDataManager::AddDataSource(profile, std::move(source));
//   content::URLDataSource* panel =
//       content::URLDataManager::GetDataSourceByName(profile, "panel");
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_URL_DATA_MANAGER_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_URL_DATA_MANAGER_H_

#include <memory>
#include <string>
#include <string_view>

namespace content {

class BrowserContext;
class URLDataSource;

class URLDataManager {
 public:
  URLDataManager() = delete;

  // The context keeps `source` until it goes or a same-name source comes.
  static void AddDataSource(BrowserContext* browser_context,
                            std::unique_ptr<URLDataSource> source);
  // The context's source named `name`, or null. Valid until the next
  // AddDataSource() of that name or the context's end.
  static URLDataSource* GetDataSourceByName(BrowserContext* browser_context,
                                            std::string_view name);
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_URL_DATA_MANAGER_H_
