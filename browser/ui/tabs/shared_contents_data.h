// The marks that tie the tabs of one shared pinned tab together: the real
// contents carries SharedContentsData (with the set of its placeholders),
// each placeholder carries DummyContentsData (naming the real contents).
// A contents with neither mark is an ordinary tab. A placeholder shows the
// real tab's address and follows its main-frame navigations.
//
//   MarkShared(real);
//   std::unique_ptr<content::WebContents> placeholder =
//       CreateDummyWebContents(real);
//   DummyContentsData::FromWebContents(placeholder.get())->shared_contents();
//
// Each mark is the user data of the contents that carries it and dies with
// it (or when removed). Removing SharedContentsData makes every placeholder
// of it an ordinary contents.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_TABS_SHARED_CONTENTS_DATA_H_
#define BROWSER_UI_TABS_SHARED_CONTENTS_DATA_H_

#include <memory>

#include "base/containers/flat_set.h"
#include "content/public/browser/web_contents_observer.h"
#include "content/public/browser/web_contents_user_data.h"

class SharedContentsData
    : public content::WebContentsUserData<SharedContentsData>,
      public content::WebContentsObserver {
 public:
  SharedContentsData(const SharedContentsData&) = delete;
  SharedContentsData& operator=(const SharedContentsData&) = delete;
  // Takes the mark off every placeholder.
  ~SharedContentsData() override;

  content::WebContents* contents() const { return contents_; }
  // Sorted by address.
  const base::flat_set<content::WebContents*>& placeholders() const {
    return placeholders_;
  }
  void AddPlaceholder(content::WebContents* placeholder);
  void RemovePlaceholder(content::WebContents* placeholder);

  // content::WebContentsObserver: a committed main-frame navigation of the
  // real tab moves every placeholder's shown address along.
  void DidFinishNavigation(content::NavigationHandle* handle) override;

 private:
  friend class content::WebContentsUserData<SharedContentsData>;
  explicit SharedContentsData(content::WebContents* contents);

  content::WebContents* const contents_;
  base::flat_set<content::WebContents*> placeholders_;

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

class DummyContentsData
    : public content::WebContentsUserData<DummyContentsData> {
 public:
  DummyContentsData(const DummyContentsData&) = delete;
  DummyContentsData& operator=(const DummyContentsData&) = delete;
  // Leaves the real contents' set of placeholders.
  ~DummyContentsData() override;

  content::WebContents* placeholder() const { return placeholder_; }
  content::WebContents* shared_contents() const { return shared_contents_; }
  // The service is swapping this placeholder out for the real contents: its
  // removal from a tab strip is not the closing of the shared tab.
  bool being_replaced() const { return being_replaced_; }
  void set_being_replaced(bool value) { being_replaced_ = value; }

 private:
  friend class content::WebContentsUserData<DummyContentsData>;
  // REQUIRES: `shared_contents` carries SharedContentsData (checked); it
  // outlives this mark (its own mark removes this one first).
  DummyContentsData(content::WebContents* placeholder,
                    content::WebContents* shared_contents);

  content::WebContents* const placeholder_;
  content::WebContents* const shared_contents_;
  bool being_replaced_ = false;

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

// Gives `contents` SharedContentsData unless it has it already.
void MarkShared(content::WebContents* contents);

// A hidden placeholder without a renderer process for `shared_contents`,
// in its profile, marked with DummyContentsData. The caller inserts it into
// a tab strip.
// REQUIRES: `shared_contents` carries SharedContentsData.
std::unique_ptr<content::WebContents> CreateDummyWebContents(
    content::WebContents* shared_contents);

#endif  // BROWSER_UI_TABS_SHARED_CONTENTS_DATA_H_
