/*
 * Builds the placeholder and hands it to the web view of the window that holds the dummy tab.
 * Create finds that window first, then constructs the view, lets BuildViews fill it, and gives it
 * away last. The constructor only takes the tab's thumbnail and subscribes to it; BuildViews
 * connects the subscription to the picture once the picture exists, then asks for an image. From
 * then on images reach the picture through the callback alone.
 */
#include "browser/ui/views/tabs/shared_pinned_tab_dummy_view_views.h"

#include <utility>

#include "base/functional/bind.h"
#include "browser/ui/views/tabs/shared_pinned_tab_dummy_view_colors.h"
#include "browser/ui/views/tabs/shared_pinned_tab_dummy_view_resources.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_finder.h"
#include "chrome/browser/ui/tabs/public/tab_interface.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "third_party/skia/include/core/SkPath.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/views/background.h"
#include "ui/views/border.h"
#include "ui/views/controls/image_view.h"
#include "ui/views/controls/label.h"
#include "ui/views/controls/webview/web_view.h"
#include "ui/views/layout/fill_layout.h"
#include "ui/views/layout/flex_layout.h"
#include "ui/views/view_class_properties.h"

namespace {

// The line takes one unit on each side, so the picture has 360 - 2 * 1 = 358 by 240 - 2 * 1 = 238
// left, which are the sizes in the class. Change these together.
constexpr int kFrameWidth = 360;
constexpr int kFrameHeight = 240;
constexpr int kFrameThickness = 1;
constexpr float kFrameRadius = 5;
// The frame's radius less its line, 5 - 1 = 4, so that the picture's corners follow the inner edge
// of the line.
constexpr float kImageRadius = 4;
constexpr int kTitleFontSize = 22;
constexpr int kDescriptionFontSize = 14;
constexpr int kTitleTopMargin = 40;
constexpr int kDescriptionTopMargin = 8;

void ShowThumbnail(views::ImageView* image_view, gfx::ImageSkia image) {
  image_view->SetImage(image);
}

}  // namespace

SharedPinnedTabDummyViewViews::SharedPinnedTabDummyViewViews(
    content::WebContents* shared_contents,
    content::WebContents* dummy_contents)
    : SharedPinnedTabDummyView(shared_contents, dummy_contents) {
  // Contents without a tab leave both members null; BuildViews then stops early and the box stays
  // empty.
  if (tabs::TabInterface* tab =
          tabs::TabInterface::MaybeGetFromContents(dummy_contents)) {
    thumbnail_ = tab->GetThumbnail();
    thumbnail_subscription_ = thumbnail_->Subscribe();
  }
}

// The members go before the views::View base deletes the children, so the subscription, whose
// callback holds a raw `image_view_`, ends while the picture still exists.
SharedPinnedTabDummyViewViews::~SharedPinnedTabDummyViewViews() = default;

// static
void SharedPinnedTabDummyViewViews::Create(
    content::WebContents* shared_contents,
    content::WebContents* dummy_contents) {
  Browser* browser = chrome::FindBrowserWithTab(dummy_contents);
  BrowserView* browser_view =
      browser ? BrowserView::GetBrowserViewForBrowser(browser) : nullptr;
  // Checked before the view is constructed, so a window without a browser view never gets a
  // subscription.
  if (!browser_view || !browser_view->contents_web_view()) {
    return;
  }
  // The constructor is private: only Create makes the view.
  std::unique_ptr<SharedPinnedTabDummyViewViews> view(
      new SharedPinnedTabDummyViewViews(shared_contents, dummy_contents));
  view->BuildViews();
  // Taken before the move, which leaves `view` empty.
  SharedPinnedTabDummyViewViews* placeholder = view.get();
  browser_view->contents_web_view()->SetReplacementView(std::move(view));
  placeholder->SetVisible(true);
}

void SharedPinnedTabDummyViewViews::BuildViews() {
  SetPaintToLayer();
  SetLayoutManager(std::make_unique<views::FlexLayout>())
      ->SetOrientation(views::LayoutOrientation::kVertical)
      .SetMainAxisAlignment(views::LayoutAlignment::kCenter)
      .SetCrossAxisAlignment(views::LayoutAlignment::kCenter);
  SetBackground(
      views::CreateThemedSolidBackground(kColorSharedPinnedTabDummyViewBackground));

  auto* frame = AddChildView(std::make_unique<views::View>());
  frame->SetBorder(views::CreateThemedRoundedRectBorder(
      kFrameThickness, kFrameRadius,
      kColorSharedPinnedTabDummyViewThumbnailBorder));
  frame->SetPreferredSize(gfx::Size(kFrameWidth, kFrameHeight));
  // The layout fills the area inside the border, which puts the picture at (1, 1) in the frame.
  frame->SetLayoutManager(std::make_unique<views::FillLayout>());
  image_view_ = frame->AddChildView(std::make_unique<views::ImageView>());
  image_view_->SetImageSize(gfx::Size(kImageWidth, kImageHeight));

  title_label_ = AddChildView(std::make_unique<views::Label>(
      l10n_util::GetStringUTF16(IDS_SHARED_PINNED_TAB_DUMMY_VIEW_TITLE)));
  // The delta cancels the default size: with a default of 12 it is 22 - 12 = 10, and 12 + 10 gives
  // 22 again. The description does the same for 14.
  title_label_->SetFontList(views::Label::GetDefaultFontList()
                                .DeriveWithSizeDelta(
                                    kTitleFontSize -
                                    views::Label::GetDefaultFontList()
                                        .GetFontSize())
                                .DeriveWithWeight(gfx::Font::Weight::SEMIBOLD));
  title_label_->SetEnabledColorId(kColorSharedPinnedTabDummyViewTitle);
  title_label_->SetProperty(views::kMarginsKey,
                            gfx::Insets::TLBR(kTitleTopMargin, 0, 0, 0));

  description_label_ = AddChildView(std::make_unique<views::Label>(
      l10n_util::GetStringUTF16(IDS_SHARED_PINNED_TAB_DUMMY_VIEW_DESCRIPTION)));
  description_label_->SetFontList(
      views::Label::GetDefaultFontList().DeriveWithSizeDelta(
          kDescriptionFontSize -
          views::Label::GetDefaultFontList().GetFontSize()));
  description_label_->SetEnabledColorId(
      kColorSharedPinnedTabDummyViewDescription);
  description_label_->SetProperty(
      views::kMarginsKey, gfx::Insets::TLBR(kDescriptionTopMargin, 0, 0, 0));

  // The path is in the picture's own coordinates, so it starts at 0, 0 and not at the frame's
  // inset.
  image_view_->SetClipPath(SkPath().addRoundRect(
      SkRect::MakeXYWH(0, 0, kImageWidth, kImageHeight), kImageRadius,
      kImageRadius));

  if (!thumbnail_) {
    return;
  }
  thumbnail_subscription_->SetSizeHint(gfx::Size(kImageWidth, kImageHeight));
  thumbnail_subscription_->SetUncompressedImageCallback(
      base::BindRepeating(&ShowThumbnail, image_view_));
  // Comes last, because a tab that already has a thumbnail may get no new one; the callback must
  // be in place to receive the current image.
  thumbnail_->RequestThumbnailImage();
}
