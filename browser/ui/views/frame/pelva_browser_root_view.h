// The root view of the system's browser windows. In a private or guest
// window it follows the system's appearance: when the native theme changes
// (light to dark, say) it re-themes every view of the window at once.
//
//   // Made by PelvaBrowserFrame::CreateRootView().
//   ui::NativeTheme::GetInstanceForNativeUi()->NotifyOnNativeThemeUpdated();
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_FRAME_PELVA_BROWSER_ROOT_VIEW_H_
#define BROWSER_UI_VIEWS_FRAME_PELVA_BROWSER_ROOT_VIEW_H_

#include "base/memory/raw_ptr.h"
#include "base/scoped_observation.h"
#include "chrome/browser/ui/views/frame/browser_root_view.h"
#include "ui/native_theme/native_theme.h"
#include "ui/native_theme/native_theme_observer.h"

class Browser;

class PelvaBrowserRootView : public BrowserRootView,
                             public ui::NativeThemeObserver {
  VIEWS_METADATA_DECLARED_IN(
      "PelvaBrowserRootView",
      "pelva/browser/ui/views/frame/pelva_browser_root_view",
      BrowserRootView)

 public:
  // `browser_view` and its browser outlive the view; the widget owns it.
  PelvaBrowserRootView(BrowserView* browser_view, views::Widget* widget);
  PelvaBrowserRootView(const PelvaBrowserRootView&) = delete;
  PelvaBrowserRootView& operator=(const PelvaBrowserRootView&) = delete;
  ~PelvaBrowserRootView() override;

  // ui::NativeThemeObserver:
  void OnNativeThemeUpdated(ui::NativeTheme* observed_theme) override;

 private:
  raw_ptr<Browser> browser_;
  // Only windows of a profile other than a regular one observe.
  base::ScopedObservation<ui::NativeTheme, ui::NativeThemeObserver>
      native_theme_observation_{this};
};

#endif  // BROWSER_UI_VIEWS_FRAME_PELVA_BROWSER_ROOT_VIEW_H_
