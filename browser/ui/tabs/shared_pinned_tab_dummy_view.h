// What a window shows in place of a placeholder tab's page while that
// placeholder is its active tab: a picture of the real tab, which lives in
// another window. The views layer implements it and installs the factory
// that makes it; without a factory (windows that draw nothing) Create does
// nothing.
//
//   SharedPinnedTabDummyView::SetFactory(&MyView::Create);  // at start-up
//   SharedPinnedTabDummyView::Create(shared_contents, placeholder);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_TABS_SHARED_PINNED_TAB_DUMMY_VIEW_H_
#define BROWSER_UI_TABS_SHARED_PINNED_TAB_DUMMY_VIEW_H_

namespace content {
class WebContents;
}

class SharedPinnedTabDummyView {
 public:
  // Makes the view for `dummy_contents` and hands it to the window that
  // holds that tab.
  using Factory = void (*)(content::WebContents* shared_contents,
                           content::WebContents* dummy_contents);

  SharedPinnedTabDummyView(const SharedPinnedTabDummyView&) = delete;
  SharedPinnedTabDummyView& operator=(const SharedPinnedTabDummyView&) =
      delete;
  virtual ~SharedPinnedTabDummyView();

  // Runs the installed factory; nothing without one.
  static void Create(content::WebContents* shared_contents,
                     content::WebContents* dummy_contents);
  // Null uninstalls. Returns the factory installed before.
  static Factory SetFactory(Factory factory);

  content::WebContents* shared_contents() const { return shared_contents_; }
  content::WebContents* dummy_contents() const { return dummy_contents_; }

 protected:
  // Neither is owned; the view goes before the placeholder does.
  SharedPinnedTabDummyView(content::WebContents* shared_contents,
                           content::WebContents* dummy_contents);

 private:
  content::WebContents* const shared_contents_;
  content::WebContents* const dummy_contents_;
};

#endif  // BROWSER_UI_TABS_SHARED_PINNED_TAB_DUMMY_VIEW_H_
