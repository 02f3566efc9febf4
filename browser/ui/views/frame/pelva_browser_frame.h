// The widget of the system's browser windows. Private and guest windows get
// the fixed private theme (guest windows also a dark, grayscale scheme);
// the end of a whole-window tab drag is reported to the shared-pinned-tab
// service; the root view is a PelvaBrowserRootView.
//
//   browser_view->InitFrame(
//       std::make_unique<PelvaBrowserFrame>(browser_view));  // view owns it
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_FRAME_PELVA_BROWSER_FRAME_H_
#define BROWSER_UI_VIEWS_FRAME_PELVA_BROWSER_FRAME_H_

#include <memory>

#include "base/memory/raw_ptr.h"
#include "base/memory/scoped_refptr.h"
#include "chrome/browser/ui/views/frame/browser_frame.h"

class PrivateWindowThemeSupplier;

class PelvaBrowserFrame : public BrowserFrame {
 public:
  // `browser_view`, the window's PelvaBrowserView, owns the frame.
  explicit PelvaBrowserFrame(BrowserView* browser_view);
  PelvaBrowserFrame(const PelvaBrowserFrame&) = delete;
  PelvaBrowserFrame& operator=(const PelvaBrowserFrame&) = delete;
  ~PelvaBrowserFrame() override;

  // BrowserFrame:
  ui::ColorProviderKey::ThemeInitializerSupplier* GetCustomTheme()
      const override;
  ui::ColorProviderKey GetColorProviderKey() const override;
  // A whole-window drag ending (all tabs to none) is reported to the
  // profile's shared-pinned-tab service, while "PelvaSharedPinnedTabs" is
  // on.
  void SetTabDragKind(TabDragKind kind) override;

 protected:
  // BrowserFrame:
  std::unique_ptr<views::View> CreateRootView() override;

 private:
  raw_ptr<BrowserView> browser_view_;
  // Set for private and guest windows only; fixed for the window's life.
  scoped_refptr<PrivateWindowThemeSupplier> custom_theme_;
};

#endif  // BROWSER_UI_VIEWS_FRAME_PELVA_BROWSER_FRAME_H_
