// A source of internal-page data under one name ("favicon2", a WebUI
// page's host) of a browser context; the context keeps its sources, and a
// source added under a name already taken replaces the earlier one (see
// URLDataManager).
//
//   content::URLDataSource::Add(profile, std::make_unique<FaviconSource>(...));
//   source->StartDataRequest(GURL("chrome://panel/panel.js"),
//                            base::BindOnce(&Serve));
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_URL_DATA_SOURCE_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_URL_DATA_SOURCE_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/functional/callback.h"

class GURL;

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

  // The bytes of a request; nullopt when the source has none for it.
  using GotDataCallback =
      base::OnceCallback<void(std::optional<std::string> data)>;
  // Answers `callback` later, on the calling sequence, never from within
  // the call; the answer does not depend on the source outliving it. A
  // source that serves nothing answers nullopt.
  virtual void StartDataRequest(const GURL& url, GotDataCallback callback);
  // The MIME type of what `url` serves; "text/html" unless the source says.
  virtual std::string GetMimeType(const GURL& url);

  // The path of a request for the source: `url`'s path without its leading
  // "/" ("" for the page itself).
  static std::string URLToRequestPath(const GURL& url);
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_URL_DATA_SOURCE_H_
