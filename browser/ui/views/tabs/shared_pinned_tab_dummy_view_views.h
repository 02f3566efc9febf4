// The placeholder a window shows for a shared pinned tab whose page lives
// in another window: the tab's last thumbnail in a framed box, a title and
// a one-line description, centred on a plain background. Each new
// thumbnail replaces the picture.
//
//   SharedPinnedTabDummyViewViews::Create(shared_contents, placeholder);
//
// Ownership: the window's contents web view owns the view from Create on,
// and deletes it when the page comes back or the tab goes. Threading: the
// UI thread.

#ifndef BROWSER_UI_VIEWS_TABS_SHARED_PINNED_TAB_DUMMY_VIEW_VIEWS_H_
#define BROWSER_UI_VIEWS_TABS_SHARED_PINNED_TAB_DUMMY_VIEW_VIEWS_H_

#include <memory>

#include "base/memory/scoped_refptr.h"
#include "browser/ui/tabs/shared_pinned_tab_dummy_view.h"
#include "chrome/browser/ui/thumbnails/thumbnail_image.h"
#include "ui/views/view.h"

namespace views {
class ImageView;
class Label;
}  // namespace views

class SharedPinnedTabDummyViewViews : public SharedPinnedTabDummyView,
                                      public views::View {
  VIEWS_METADATA_DECLARED_IN(
      "SharedPinnedTabDummyViewViews",
      "pelva/browser/ui/views/tabs/shared_pinned_tab_dummy_view_views",
      views::View)

 public:
  // The picture's size inside the frame's 1-unit line.
  static constexpr int kImageWidth = 358;
  static constexpr int kImageHeight = 238;

  ~SharedPinnedTabDummyViewViews() override;

  // Builds the placeholder for `dummy_contents` and gives it to the contents
  // web view of the window that holds that tab; nothing when no browser
  // view holds it. Neither contents is owned.
  static void Create(content::WebContents* shared_contents,
                     content::WebContents* dummy_contents);

  views::ImageView* image_view() const { return image_view_; }
  views::Label* title_label() const { return title_label_; }
  views::Label* description_label() const { return description_label_; }

 private:
  SharedPinnedTabDummyViewViews(content::WebContents* shared_contents,
                                content::WebContents* dummy_contents);

  void BuildViews();

  // Kept with its subscription, so that the subscription never outlives it.
  scoped_refptr<ThumbnailImage> thumbnail_;
  std::unique_ptr<ThumbnailImage::Subscription> thumbnail_subscription_;
  // Children of this view.
  views::ImageView* image_view_ = nullptr;
  views::Label* title_label_ = nullptr;
  views::Label* description_label_ = nullptr;
};

#endif  // BROWSER_UI_VIEWS_TABS_SHARED_PINNED_TAB_DUMMY_VIEW_VIEWS_H_
