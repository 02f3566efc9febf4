// Headless mode's one target: the page named on the command line, loaded in
// a tab of the profile (the embedder's tab helpers attached) through the
// browser client's factories, with every subresource its documents name.
// The main loop waits for it, at most kPageLoadTimeout.
//
//   std::unique_ptr<HeadlessPageLoad> load =
//       HeadlessPageLoad::MaybeCreate(profile, client);
//   if (load) { int code = load->Run(); }
//
// Threading: the UI thread; the profile and the client outlive it.

#ifndef STANDIN_CHROME_BROWSER_HEADLESS_HEADLESS_PAGE_LOAD_H_
#define STANDIN_CHROME_BROWSER_HEADLESS_HEADLESS_PAGE_LOAD_H_

#include <memory>

#include "base/time/time.h"
#include "url/gurl.h"

class Profile;

namespace content {
class ContentBrowserClient;
class PageLoad;
class WebContents;
}  // namespace content

namespace headless {

class HeadlessPageLoad {
 public:
  // Past it the load is given up: Run() logs it and answers 1.
  static constexpr base::TimeDelta kPageLoadTimeout = base::Seconds(60);

  // Null unless the browser is headless with a target on its command line.
  static std::unique_ptr<HeadlessPageLoad> MaybeCreate(
      Profile* profile,
      content::ContentBrowserClient* client);

  HeadlessPageLoad(const HeadlessPageLoad&) = delete;
  HeadlessPageLoad& operator=(const HeadlessPageLoad&) = delete;
  ~HeadlessPageLoad();

  // Loads the target until it and its subresources have ended. 0 once the
  // main frame committed; 1, with an error logged, when the target is not a
  // valid URL, its main frame failed or the load timed out.
  int Run();

  // The tab; it lives as long as this object.
  content::WebContents* tab() const { return tab_.get(); }

 private:
  HeadlessPageLoad(Profile* profile,
                   content::ContentBrowserClient* client,
                   const GURL& url);

  const GURL url_;
  std::unique_ptr<content::WebContents> tab_;
  std::unique_ptr<content::PageLoad> page_load_;
};

}  // namespace headless

#endif  // STANDIN_CHROME_BROWSER_HEADLESS_HEADLESS_PAGE_LOAD_H_
