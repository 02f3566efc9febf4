// Each regular profile's bookmark model; off-the-record profiles have none.
//
//   bookmarks::BookmarkModel* model =
//       BookmarkModelFactory::GetForBrowserContext(profile);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_BOOKMARKS_BOOKMARK_MODEL_FACTORY_H_
#define STANDIN_CHROME_BROWSER_BOOKMARKS_BOOKMARK_MODEL_FACTORY_H_

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"

namespace bookmarks {
class BookmarkModel;
}

class BookmarkModelFactory : public ProfileKeyedServiceFactory {
 public:
  static BookmarkModelFactory* GetInstance();
  // Made on first use.
  static bookmarks::BookmarkModel* GetForBrowserContext(
      content::BrowserContext* context);

 private:
  friend class base::NoDestructor<BookmarkModelFactory>;
  BookmarkModelFactory();
  ~BookmarkModelFactory() override;

  // BrowserContextKeyedServiceFactory:
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
};

#endif  // STANDIN_CHROME_BROWSER_BOOKMARKS_BOOKMARK_MODEL_FACTORY_H_
