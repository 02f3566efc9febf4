/*
 * Sets up a browser window's widget and the parts hung on it, and derives its colour key.
 * InitBrowserFrame() first initialises the widget, which obtains the root view through
 * CreateRootView(), and then has MakeParts() ask the current factories for the native frame and
 * the frame view. The factory pointer is global, so it must be installed before a frame is
 * initialised to affect that frame.
 */
#include "chrome/browser/ui/views/frame/browser_frame.h"

#include "base/no_destructor.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/views/frame/browser_frame_mac.h"
#include "chrome/browser/ui/views/frame/browser_frame_view_mac.h"
#include "chrome/browser/ui/views/frame/browser_root_view.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/ui/views/frame/picture_in_picture_browser_frame_view.h"
#include "ui/native_theme/native_theme.h"

namespace {

BrowserFrame::PartFactories* g_part_factories = nullptr;

BrowserFrame::PartFactories* Factories() {
  // Made on first use and never destroyed, so no destructor runs at process exit.
  static base::NoDestructor<BrowserFrame::PartFactories> platform_factories;
  return g_part_factories ? g_part_factories : platform_factories.get();
}

}  // namespace

BrowserFrame::BrowserFrame(BrowserView* browser_view)
    : browser_view_(browser_view) {}

BrowserFrame::~BrowserFrame() = default;

void BrowserFrame::InitBrowserFrame() {
  // With CLIENT_OWNS_WIDGET the widget does not delete itself when its window closes; its lifetime
  // stays with the owner of the frame.
  views::Widget::InitParams params(
      views::Widget::InitParams::TYPE_WINDOW,
      views::Widget::InitParams::CLIENT_OWNS_WIDGET);
  params.name = "BrowserFrame";
  params.delegate = browser_view_;
  Init(std::move(params));
  // Has to follow Init(), since MakeParts() adds to the root view that Init() sets up.
  MakeParts();
}

void BrowserFrame::SetTabDragKind(TabDragKind kind) {
  tab_drag_kind_ = kind;
}

// static
void BrowserFrame::SetPartFactories(PartFactories* factories) {
  g_part_factories = factories;
}

std::unique_ptr<BrowserNonClientFrameView>
BrowserFrame::PartFactories::CreateFrameView(BrowserFrame* frame,
                                             BrowserView* browser_view) {
  if (browser_view->browser()->type() == Browser::TYPE_PICTURE_IN_PICTURE) {
    return std::make_unique<PictureInPictureBrowserFrameView>(frame,
                                                              browser_view);
  }
  return std::make_unique<BrowserFrameViewMac>(frame, browser_view);
}

std::unique_ptr<BrowserFrameMac> BrowserFrame::PartFactories::CreateNativeFrame(
    BrowserFrame* frame,
    BrowserView* browser_view) {
  return std::make_unique<BrowserFrameMac>(frame, browser_view);
}

void BrowserFrame::MakeParts() {
  // The native frame comes first, so a CreateFrameView() override can already use
  // native_browser_frame(), whereas GetFrameView() is still null inside CreateNativeFrame().
  native_frame_ = Factories()->CreateNativeFrame(this, browser_view_);
  views::View* root = GetRootView();
  frame_view_ =
      root->AddChildView(Factories()->CreateFrameView(this, browser_view_));
  // AddChildView() appends, which would put the frame view on top of its siblings. Index 0 moves
  // it to the back, beneath the client view.
  root->ReorderChildView(frame_view_, 0);
  root->Layout();
}

ui::ColorProviderKey::ThemeInitializerSupplier* BrowserFrame::GetCustomTheme()
    const {
  return installed_theme_.get();
}

ui::ColorProviderKey BrowserFrame::GetColorProviderKey() const {
  ui::ColorProviderKey key;
  // Any scheme other than kDark yields kLight. The scheme is read on each call, so a key made
  // earlier does not follow a later change.
  key.color_mode = ui::NativeTheme::GetInstanceForNativeUi()
                               ->GetPreferredColorScheme() ==
                           ui::NativeTheme::PreferredColorScheme::kDark
                       ? ui::ColorProviderKey::ColorMode::kDark
                       : ui::ColorProviderKey::ColorMode::kLight;
  // Goes through the virtual getter, so a subclass's theme reaches the key too.
  key.custom_theme = GetCustomTheme();
  return key;
}

std::unique_ptr<views::View> BrowserFrame::CreateRootView() {
  auto root_view = std::make_unique<BrowserRootView>(browser_view_, this);
  // Kept as a raw pointer before ownership passes to the caller.
  browser_root_view_ = root_view.get();
  return root_view;
}
