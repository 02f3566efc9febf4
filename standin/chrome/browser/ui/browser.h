// A browser window: the profile whose pages it shows, its kind, its tab
// strip and the strip's delegate, its window and its unload controller.
//
//   Browser* browser = Browser::Create(
//       Browser::CreateParams(Browser::TYPE_NORMAL, profile, true));
//   chrome::AddTabAt(browser, GURL("https://a.example/"), -1, true);
//   browser->window()->Close();  // closes the tabs, leaves the list,
//                                // and is destroyed in a later task
//
// The parts are made by creation steps that an embedder may replace (its
// own subclasses of Browser, of the strip, its delegate and the unload
// controller) through SetCreationSteps().
//
// While it is constructed a window makes its feature objects, in this
// order: its command controller, its content-setting bubble delegate and
// its location-bar model delegate. An embedder replaces them through
// SetFeatureSteps().
//
// Closing: the window asks the unload controller whether it may close,
// the controller's closing step closes the tabs, an empty strip closes the
// window (in a posted task), and a closed window leaves the BrowserList at
// once and is destroyed in a later task.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_BROWSER_H_
#define STANDIN_CHROME_BROWSER_UI_BROWSER_H_

#include <memory>

#include "base/memory/weak_ptr.h"
#include "chrome/browser/ui/tabs/tab_menu_model_delegate.h"
#include "chrome/browser/ui/tabs/tab_strip_model_observer.h"
#include "content/public/browser/web_contents_delegate.h"

class BrowserWindow;
class ContentSettingBubbleModelDelegate;
class LocationBarModelDelegate;
class Profile;
class TabStripModel;
class TabStripModelDelegate;
class UnloadController;

namespace chrome {
class BrowserCommandController;
}

class Browser : public TabStripModelObserver,
                public content::WebContentsDelegate {
 public:
  enum Type {
    TYPE_NORMAL,
    TYPE_POPUP,
    TYPE_APP,
    // The platform's numbers of the kinds after these.
    TYPE_DEVTOOLS = 3,
    TYPE_PICTURE_IN_PICTURE = 5,
  };

  struct CreateParams {
    CreateParams(Profile* profile, bool user_gesture)
        : CreateParams(TYPE_NORMAL, profile, user_gesture) {}
    CreateParams(Type type, Profile* profile, bool user_gesture)
        : type(type), profile(profile), user_gesture(user_gesture) {}

    Type type;
    // Outlives the window.
    Profile* profile;
    bool user_gesture;
    // The window is made for a tab dragged out of another.
    bool in_tab_dragging = false;
  };

  // How a window and its parts are made. The platform's steps make the
  // plain classes and a TestBrowserWindow.
  class CreationSteps {
   public:
    virtual ~CreationSteps() = default;
    virtual std::unique_ptr<Browser> CreateBrowser(const CreateParams& params);
    virtual std::unique_ptr<TabStripModelDelegate> CreateTabStripModelDelegate(
        Browser* browser);
    virtual std::unique_ptr<TabStripModel> CreateTabStripModel(
        TabStripModelDelegate* delegate,
        Profile* profile);
    virtual std::unique_ptr<UnloadController> CreateUnloadController(
        Browser* browser);
    virtual std::unique_ptr<BrowserWindow> CreateBrowserWindow(
        Browser* browser);
  };
  // `steps` outlives every window made afterwards; null restores the
  // platform's.
  static void SetCreationSteps(CreationSteps* steps);

  // How a window's feature objects are made; the platform's steps make its
  // own classes. Each runs once, while the window is constructed (before
  // its BrowserWindow), and the window owns what it returns.
  class FeatureSteps {
   public:
    virtual ~FeatureSteps() = default;
    virtual std::unique_ptr<chrome::BrowserCommandController>
    CreateCommandController(Browser* browser);
    virtual std::unique_ptr<ContentSettingBubbleModelDelegate>
    CreateContentSettingBubbleModelDelegate(Browser* browser);
    virtual std::unique_ptr<LocationBarModelDelegate>
    CreateLocationBarModelDelegate(Browser* browser);
  };
  // `steps` outlives every window made afterwards; null restores the
  // platform's.
  static void SetFeatureSteps(FeatureSteps* steps);

  // The platform's browser-window factory as an embedder changes it: the
  // window of every browser made afterwards, from the browser, whether a
  // user gesture made it and whether it is made for a dragged tab. Null
  // (the default) leaves the window to the creation steps.
  using WindowFactory = std::unique_ptr<BrowserWindow> (*)(Browser* browser,
                                                           bool user_gesture,
                                                           bool in_tab_dragging);
  static void SetWindowFactory(WindowFactory factory);
  // The creation steps' window for `browser`, as the platform makes it.
  static std::unique_ptr<BrowserWindow> CreatePlatformWindow(Browser* browser);

  // Made by the creation steps and added to the BrowserList. The window
  // owns itself until it closes.
  static Browser* Create(const CreateParams& params);

  // A normal window that the caller owns and lists itself.
  explicit Browser(Profile* profile);
  explicit Browser(const CreateParams& params);
  Browser(const Browser&) = delete;
  Browser& operator=(const Browser&) = delete;
  // Leaves the BrowserList if it is still listed.
  ~Browser() override;

  Type type() const { return type_; }
  bool is_type_normal() const { return type_ == TYPE_NORMAL; }
  bool is_type_popup() const { return type_ == TYPE_POPUP; }
  bool is_type_app() const { return type_ == TYPE_APP; }
  Profile* profile() const { return profile_; }
  TabStripModel* tab_strip_model() const { return tab_strip_model_.get(); }
  BrowserWindow* window() const { return window_.get(); }
  UnloadController* unload_controller() const {
    return unload_controller_.get();
  }
  chrome::BrowserCommandController* command_controller() const {
    return command_controller_.get();
  }
  ContentSettingBubbleModelDelegate* content_setting_bubble_model_delegate()
      const {
    return content_setting_bubble_model_delegate_.get();
  }
  LocationBarModelDelegate* location_bar_model_delegate() const {
    return location_bar_model_delegate_.get();
  }
  base::WeakPtr<Browser> AsWeakPtr() { return weak_factory_.GetWeakPtr(); }

  // The window is closing: runs the closing sequence unless the unload
  // controller holds the close back.
  void OnWindowClosing();
  // Whether the window has left the list and waits for its destruction.
  bool is_closed() const { return closed_; }

  // Called for each tab contents that was closed (it is destroyed after the
  // call).
  virtual void OnTabClosing(content::WebContents* contents);

  // TabStripModelObserver:
  void OnTabStripModelChanged(TabStripModel* tab_strip_model,
                              const TabStripModelChange& change,
                              const TabStripSelectionChange& selection) override;
  // The platform closes the window (in a posted task).
  void TabStripEmpty() override;

  // content::WebContentsDelegate:
  void CloseContents(content::WebContents* source) override;
  // The current tab, or a new tab at the end (in front for a foreground
  // disposition); other dispositions open nothing here.
  content::WebContents* OpenURLFromTab(
      content::WebContents* source,
      const content::OpenURLParams& params) override;

  // Opens `params` from the window itself, as OpenURLFromTab() does with the
  // active tab as the source; null when nothing opened (the current tab
  // with no tab).
  content::WebContents* OpenURL(const content::OpenURLParams& params);

 private:
  void CloseFrame();
  void ScheduleDestruction();

  const Type type_;
  Profile* const profile_;
  std::unique_ptr<TabStripModelDelegate> tab_strip_model_delegate_;
  std::unique_ptr<TabStripModel> tab_strip_model_;
  std::unique_ptr<UnloadController> unload_controller_;
  std::unique_ptr<BrowserWindow> window_;
  // After the strip, which the command controller observes.
  std::unique_ptr<chrome::BrowserCommandController> command_controller_;
  std::unique_ptr<ContentSettingBubbleModelDelegate>
      content_setting_bubble_model_delegate_;
  std::unique_ptr<LocationBarModelDelegate> location_bar_model_delegate_;
  bool owned_by_self_ = false;
  bool closed_ = false;

  // What the window's tab menus ask of it.
 public:
  TabMenuModelDelegate* tab_menu_model_delegate() {
    return &tab_menu_model_delegate_;
  }

 private:
  TabMenuModelDelegate tab_menu_model_delegate_;
  base::WeakPtrFactory<Browser> weak_factory_{this};
};

#endif  // STANDIN_CHROME_BROWSER_UI_BROWSER_H_
