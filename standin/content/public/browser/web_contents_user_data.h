// A per-tab object stored as user data of its web contents under a key of
// its class, made once per tab and found from the tab.
//
//   class TabThing : public content::WebContentsUserData<TabThing> {
//     friend class content::WebContentsUserData<TabThing>;
//     explicit TabThing(content::WebContents* contents);
//     WEB_CONTENTS_USER_DATA_KEY_DECL();
//   };
//   WEB_CONTENTS_USER_DATA_KEY_IMPL(TabThing);  // in the .cc
//
//   TabThing::CreateForWebContents(contents);
//   TabThing* thing = TabThing::FromWebContents(contents);
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_WEB_CONTENTS_USER_DATA_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_WEB_CONTENTS_USER_DATA_H_

#include <memory>
#include <utility>

#include "base/check.h"
#include "base/supports_user_data.h"
#include "content/public/browser/web_contents.h"

namespace content {

// Tests: `callback` hears of each object that CreateForWebContents() makes,
// with its tab and key, once the tab holds it; null stops that.
using UserDataCreatedCallback = void (*)(WebContents* contents,
                                         const void* key);
void SetUserDataCreatedCallbackForTesting(UserDataCreatedCallback callback);
void NotifyUserDataCreated(WebContents* contents, const void* key);

template <typename T>
class WebContentsUserData : public base::SupportsUserData::Data {
 public:
  // Does nothing when the tab already has one.
  template <typename... Args>
  static void CreateForWebContents(WebContents* contents, Args&&... args) {
    DCHECK(contents);
    if (!FromWebContents(contents)) {
      contents->SetUserData(UserDataKey(), std::unique_ptr<T>(new T(
                                               contents,
                                               std::forward<Args>(args)...)));
      NotifyUserDataCreated(contents, UserDataKey());
    }
  }

  // Null when the tab has none.
  static T* FromWebContents(WebContents* contents) {
    DCHECK(contents);
    return static_cast<T*>(contents->GetUserData(UserDataKey()));
  }
  static const T* FromWebContents(const WebContents* contents) {
    DCHECK(contents);
    return static_cast<const T*>(contents->GetUserData(UserDataKey()));
  }

  static void RemoveFromWebContents(WebContents* contents) {
    contents->RemoveUserData(UserDataKey());
  }

  static const void* UserDataKey() { return &T::kUserDataKey; }

  WebContents& GetWebContents() { return *web_contents_; }
  const WebContents& GetWebContents() const { return *web_contents_; }

 protected:
  // `contents` owns this object.
  explicit WebContentsUserData(WebContents& contents)
      : web_contents_(&contents) {}

 private:
  WebContents* const web_contents_;
};

}  // namespace content

#define WEB_CONTENTS_USER_DATA_KEY_DECL() static constexpr int kUserDataKey = 0

#define WEB_CONTENTS_USER_DATA_KEY_IMPL(Type) \
  static_assert(sizeof(Type) > 0, "complete type")

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_WEB_CONTENTS_USER_DATA_H_
