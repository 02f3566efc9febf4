/*
 * Chooses, builds and shows the menu behind the avatar button. ShowBubble() takes a menu from the
 * installed factory or picks one by the profile, runs Init() on it and then gives it to a bubble
 * widget. Init() calls the subclass's BuildMenu(), which stores an identity and appends rows. The
 * rows are plain records beside an empty container view, and their window-closing actions share
 * one helper that walks the browser list.
 */
#include "chrome/browser/ui/views/profiles/profile_menu_view_base.h"

#include <memory>
#include <utility>

#include "base/check.h"
#include "base/functional/callback_helpers.h"
#include "base/metrics/user_metrics.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/browser_window.h"
#include "ui/base/mojom/dialog_button.mojom.h"
#include "ui/views/layout/box_layout.h"
#include "ui/views/widget/widget.h"

namespace {

ProfileMenuViewBase::MenuFactory g_menu_factory = nullptr;

// The platform's own rows' icons.
constexpr gfx::VectorIcon kExitIcon{"exit"};
constexpr gfx::VectorIcon kRowCloseIcon{"close"};
constexpr gfx::VectorIcon kSettingsIcon{"settings"};

// Closes the listed windows of `profile`'s original profile that `which`
// picks; a copy of the list, since closing a window leaves it.
template <typename Predicate>
void CloseWindowsOf(Profile* profile, Predicate which) {
  std::vector<Browser*> to_close;
  for (Browser* browser : *BrowserList::GetInstance()) {
    // With a regular and a private window of the same profile open, both pass the profile test.
    // The private menu's predicate then keeps only the private one, while the exit-profile
    // predicate keeps both.
    if (browser->profile()->IsSameOrParent(profile) && which(browser)) {
      to_close.push_back(browser);
    }
  }
  for (Browser* browser : to_close) {
    browser->window()->Close();
  }
}

}  // namespace

ProfileMenuViewBase::IdentitySectionParams::IdentitySectionParams() = default;
ProfileMenuViewBase::IdentitySectionParams::IdentitySectionParams(
    IdentitySectionParams&&) = default;
ProfileMenuViewBase::IdentitySectionParams&
ProfileMenuViewBase::IdentitySectionParams::operator=(IdentitySectionParams&&) =
    default;
ProfileMenuViewBase::IdentitySectionParams::~IdentitySectionParams() = default;

ProfileMenuViewBase::ProfileMenuViewBase(views::View* anchor_button,
                                         Browser* browser)
    : views::BubbleDialogDelegateView(anchor_button,
                                      views::BubbleBorder::TOP_RIGHT),
      browser_(browser) {
  // Drops the dialog's own OK and Cancel buttons, since the rows carry the menu's actions.
  SetButtons(static_cast<int>(ui::mojom::DialogButton::kNone));
}

ProfileMenuViewBase::~ProfileMenuViewBase() = default;

// static
void ProfileMenuViewBase::SetMenuFactory(MenuFactory factory) {
  g_menu_factory = factory;
}

// static
views::Widget* ProfileMenuViewBase::ShowBubble(views::View* anchor_button,
                                               Browser* browser) {
  // A missing factory and a factory that declines both leave null here, so the single test below
  // covers the two cases.
  std::unique_ptr<ProfileMenuViewBase> menu =
      g_menu_factory ? g_menu_factory(anchor_button, browser) : nullptr;
  if (!menu) {
    if (browser->profile()->IsOffTheRecord()) {
      menu = std::make_unique<IncognitoMenuView>(anchor_button, browser);
    } else {
      menu = std::make_unique<ProfileMenuView>(anchor_button, browser);
    }
  }
  // Building has to wait until the object is complete: BuildMenu() is pure virtual in the base, so
  // the base constructor could not reach the subclass's version. It also has to precede the move
  // below, which empties `menu`.
  menu->Init();
  views::Widget* widget = CreateBubble(std::move(menu));
  widget->Show();
  return widget;
}

void ProfileMenuViewBase::Init() {
  // A second run would append every row again, so it is fatal. The flag is set before BuildMenu(),
  // so a nested call from there is caught too.
  CHECK(!built_);
  built_ = true;
  BuildMenu();
}

void ProfileMenuViewBase::SetProfileIdentityWithCallToAction(
    IdentitySectionParams params) {
  // Replaces the whole section, not single fields: passing only a title also clears an earlier
  // subtitle and image.
  identity_ = std::move(params);
}

views::View* ProfileMenuViewBase::GetFeatureButtonsContainer() {
  // The view tree owns the container, and the member only borrows it. Later calls return the same
  // view.
  if (!features_container_) {
    features_container_ = AddChildView(std::make_unique<views::View>());
    features_container_->SetLayoutManager(std::make_unique<views::BoxLayout>(
        views::BoxLayout::Orientation::kVertical));
  }
  return features_container_;
}

void ProfileMenuViewBase::AddFeatureButton(const std::u16string& label,
                                           base::RepeatingClosure action,
                                           const gfx::VectorIcon& icon,
                                           float icon_to_image_ratio) {
  // Called for its side effect, so that the container exists as soon as there is a row.
  GetFeatureButtonsContainer();
  // Stores the icon's address, not a copy, so `icon` must outlive the menu. The constants at the
  // top of the file have static storage and meet this.
  feature_buttons_.push_back(
      {label, std::move(action), &icon, icon_to_image_ratio});
}

void ProfileMenuViewBase::PressFeatureButtonForTesting(size_t index) {
  // With two rows, indexes 0 and 1 pass and 2 is fatal; with no rows, every index is.
  CHECK_LT(index, feature_buttons_.size());
  // A copy: the action may rebuild or close the menu.
  base::RepeatingClosure action = feature_buttons_[index].action;
  action.Run();
}

IncognitoMenuView::IncognitoMenuView(views::View* anchor_button,
                                     Browser* browser)
    : ProfileMenuViewBase(anchor_button, browser) {}

IncognitoMenuView::~IncognitoMenuView() = default;

void IncognitoMenuView::OnExitButtonClicked() {
  base::RecordAction(base::UserMetricsAction(kExitClickedAction));
  CloseWindowsOf(browser()->profile(),
                 [](Browser* b) { return b->profile()->IsOffTheRecord(); });
}

void IncognitoMenuView::BuildMenu() {
  IdentitySectionParams params;
  params.title = u"Private";
  SetProfileIdentityWithCallToAction(std::move(params));
  // The unretained pointer relies on the row being a member of this same menu. A copy of the
  // action kept elsewhere must not run after the menu is gone.
  AddFeatureButton(u"Close private windows",
                   base::BindRepeating(&IncognitoMenuView::OnExitButtonClicked,
                                       base::Unretained(this)),
                   kRowCloseIcon);
}

ProfileMenuView::ProfileMenuView(views::View* anchor_button, Browser* browser)
    : ProfileMenuViewBase(anchor_button, browser) {}

ProfileMenuView::~ProfileMenuView() = default;

void ProfileMenuView::OnExitProfileButtonClicked() {
  CloseWindowsOf(browser()->profile(), [](Browser*) { return true; });
}

void ProfileMenuView::BuildMenu() {
  // Each step is virtual, so a subclass can replace the identity or one set of rows and keep the
  // rest.
  BuildIdentity();
  if (browser()->profile()->IsGuestSession()) {
    BuildGuestButtons();
  } else {
    BuildFeatureButtons();
  }
}

void ProfileMenuView::BuildIdentity() {
  IdentitySectionParams params;
  params.title = u"Person";
  SetProfileIdentityWithCallToAction(std::move(params));
}

void ProfileMenuView::BuildGuestButtons() {
  AddFeatureButton(
      u"Exit guest",
      base::BindRepeating(&ProfileMenuView::OnExitProfileButtonClicked,
                          base::Unretained(this)),
      kExitIcon);
}

void ProfileMenuView::BuildFeatureButtons() {
  AddFeatureButton(u"Manage profiles", base::DoNothing(),
                   kSettingsIcon);
  AddFeatureButton(
      u"Close all windows",
      base::BindRepeating(&ProfileMenuView::OnExitProfileButtonClicked,
                          base::Unretained(this)),
      kRowCloseIcon);
}
