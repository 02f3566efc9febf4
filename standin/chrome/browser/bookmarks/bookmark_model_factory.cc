/*
 * Keeps one bookmark model per original profile behind a single process-wide factory. A lookup
 * goes through the keyed-service base, which calls the build method when the profile has no model
 * yet.
 */
#include "chrome/browser/bookmarks/bookmark_model_factory.h"

#include "components/bookmarks/browser/bookmark_model.h"

// static
BookmarkModelFactory* BookmarkModelFactory::GetInstance() {
  // NoDestructor means the factory's destructor does not run at exit.
  static base::NoDestructor<BookmarkModelFactory> instance;
  return instance.get();
}

// static
bookmarks::BookmarkModel* BookmarkModelFactory::GetForBrowserContext(
    content::BrowserContext* context) {
  // The base returns a plain KeyedService; the cast relies on the build method making a
  // BookmarkModel.
  return static_cast<bookmarks::BookmarkModel*>(
      GetInstance()->GetServiceForBrowserContext(context, /*create=*/true));
}

BookmarkModelFactory::BookmarkModelFactory()
    // Private windows show the bookmarks of the profile they come from.
    : ProfileKeyedServiceFactory(
          "BookmarkModel",
          ProfileSelections::Builder()
              .WithRegular(ProfileSelection::kRedirectedToOriginal)
              .WithGuest(ProfileSelection::kRedirectedToOriginal)
              .Build()) {}

BookmarkModelFactory::~BookmarkModelFactory() = default;

std::unique_ptr<KeyedService>
BookmarkModelFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  auto model = std::make_unique<bookmarks::BookmarkModel>();
  model->Load();
  return model;
}
