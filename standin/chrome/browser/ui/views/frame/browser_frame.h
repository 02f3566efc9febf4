// The widget of a browser window: its browser view is the delegate and the
// contents, and it knows whether tabs, or the whole window by its tabs, are
// being dragged.
//
//   auto frame = std::make_unique<BrowserFrame>(browser_view);
//   browser_view->InitFrame(std::move(frame));  // the view owns the frame
//
// Its root view is a BrowserRootView; its non-client area a frame view and
// its native frame (what the main menu talks to) are made, once it is
// initialised, by the part factories: the platform's until an embedder
// installs its own through SetPartFactories(). It makes the key its
// colour provider is made for.
//
// Owned by its browser view (client-owned). Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_FRAME_BROWSER_FRAME_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_FRAME_BROWSER_FRAME_H_

#include <memory>

#include "base/memory/raw_ptr.h"
#include "base/memory/scoped_refptr.h"
#include "ui/color/color_provider.h"
#include "ui/views/widget/widget.h"

class BrowserFrameMac;
class BrowserNonClientFrameView;
class BrowserRootView;
class BrowserView;

// By the platform's numbers.
enum class TabDragKind {
  kNone = 0,
  // One or more tabs are dragged within or out of the window.
  kTab = 1,
  // The whole window moves with its dragged tabs.
  kAllTabs = 2,
};

class BrowserFrame : public views::Widget {
 public:
  // `browser_view` owns the frame.
  explicit BrowserFrame(BrowserView* browser_view);
  BrowserFrame(const BrowserFrame&) = delete;
  BrowserFrame& operator=(const BrowserFrame&) = delete;
  virtual ~BrowserFrame();

  // Makes the window, with the browser view as delegate and contents.
  // REQUIRES: once.
  void InitBrowserFrame();

  BrowserView* browser_view() const { return browser_view_; }

  virtual void SetTabDragKind(TabDragKind kind);
  TabDragKind tab_drag_kind() const { return tab_drag_kind_; }

 private:
  BrowserView* const browser_view_;
  TabDragKind tab_drag_kind_ = TabDragKind::kNone;

  // The frame's parts, its root view and its colours.
 public:
  // How a frame's parts are made.
  class PartFactories {
   public:
    virtual ~PartFactories() = default;
    // The non-client frame view: the platform's picture-in-picture one for
    // a picture-in-picture window, its macOS frame view for the others.
    virtual std::unique_ptr<BrowserNonClientFrameView> CreateFrameView(
        BrowserFrame* frame,
        BrowserView* browser_view);
    // The native frame the main menu talks to.
    virtual std::unique_ptr<BrowserFrameMac> CreateNativeFrame(
        BrowserFrame* frame,
        BrowserView* browser_view);
  };
  // `factories` outlives every frame initialised afterwards; null restores
  // the platform's.
  static void SetPartFactories(PartFactories* factories);

  // Null before InitBrowserFrame(). The frame view lies under the client
  // view and covers the window.
  BrowserNonClientFrameView* GetFrameView() const { return frame_view_; }
  BrowserFrameMac* native_browser_frame() const { return native_frame_.get(); }
  // Null before InitBrowserFrame(); the widget owns it.
  BrowserRootView* browser_root_view() const { return browser_root_view_; }

  // The theme the window's colours are made with: the installed one; null
  // when none is.
  virtual ui::ColorProviderKey::ThemeInitializerSupplier* GetCustomTheme()
      const;
  // The profile's installed theme, as its theme service would give it.
  void set_installed_theme(
      scoped_refptr<ui::ColorProviderKey::ThemeInitializerSupplier> theme) {
    installed_theme_ = std::move(theme);
  }
  // What the window's colour provider is made for: the native theme's
  // colour mode and the custom theme.
  virtual ui::ColorProviderKey GetColorProviderKey() const;

 protected:
  // views::Widget: a BrowserRootView for the browser view and this frame.
  std::unique_ptr<views::View> CreateRootView() override;

  // The root view once made; a subclass that makes its own sets it.
  raw_ptr<BrowserRootView> browser_root_view_ = nullptr;

 private:
  // Runs at the end of InitBrowserFrame().
  void MakeParts();

  raw_ptr<BrowserNonClientFrameView> frame_view_ = nullptr;
  std::unique_ptr<BrowserFrameMac> native_frame_;
  scoped_refptr<ui::ColorProviderKey::ThemeInitializerSupplier>
      installed_theme_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_FRAME_BROWSER_FRAME_H_
