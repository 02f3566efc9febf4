// The profile menus that the avatar button opens: a bubble with an
// identity section on top (title, subtitle, image) and rows of feature
// buttons below, each a label, an icon and an action. Subclasses build the
// menu in BuildMenu(), which Init() runs once. Nothing is drawn; tests read
// the identity and the rows and press rows.
//
//   menu->SetProfileIdentityWithCallToAction(std::move(params));
//   menu->AddFeatureButton(u"Close", base::BindRepeating(...), kCloseOldIcon);
//
// `browser` outlives the menu. Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_PROFILES_PROFILE_MENU_VIEW_BASE_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_PROFILES_PROFILE_MENU_VIEW_BASE_H_

#include <memory>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "ui/base/models/image_model.h"
#include "ui/gfx/vector_icon_types.h"
#include "ui/views/bubble/bubble_dialog_delegate_view.h"

class Browser;

class ProfileMenuViewBase : public views::BubbleDialogDelegateView {
  VIEWS_METADATA_DECLARED_IN(
      "ProfileMenuViewBase",
      "chrome/browser/ui/views/profiles/profile_menu_view_base",
      views::BubbleDialogDelegateView)

 public:
  struct IdentitySectionParams {
    IdentitySectionParams();
    IdentitySectionParams(IdentitySectionParams&&);
    IdentitySectionParams& operator=(IdentitySectionParams&&);
    ~IdentitySectionParams();

    std::u16string title;
    std::u16string subtitle;
    ui::ImageModel profile_image;
  };

  // One row of the feature buttons.
  struct FeatureButton {
    std::u16string label;
    base::RepeatingClosure action;
    const gfx::VectorIcon* icon = nullptr;
    float icon_to_image_ratio = 1.0f;
  };

  ProfileMenuViewBase(views::View* anchor_button, Browser* browser);
  ~ProfileMenuViewBase() override;

  Browser* browser() const { return browser_; }

  // Builds the menu once.
  void Init();

  void SetProfileIdentityWithCallToAction(IdentitySectionParams params);
  const IdentitySectionParams& identity() const { return identity_; }

  // The vertical area the feature buttons go in, made on first use.
  views::View* GetFeatureButtonsContainer();
  bool has_feature_buttons_container() const {
    return features_container_ != nullptr;
  }
  void AddFeatureButton(const std::u16string& label,
                        base::RepeatingClosure action,
                        const gfx::VectorIcon& icon,
                        float icon_to_image_ratio = 1.0f);
  const std::vector<FeatureButton>& feature_buttons() const {
    return feature_buttons_;
  }
  // Runs the row's action as a click would. REQUIRES: a row at `index`.
  void PressFeatureButtonForTesting(size_t index);

  // The show routine: the menu for `browser`'s profile (a private
  // window's IncognitoMenuView, a regular or guest window's
  // ProfileMenuView, unless the embedder's factory makes one), built and
  // shown in a bubble anchored to `anchor_button`. Returns the bubble's
  // widget.
  using MenuFactory = std::unique_ptr<ProfileMenuViewBase> (*)(
      views::View* anchor_button,
      Browser* browser);
  // The factory answers null to leave the platform's menu. Null: none.
  static void SetMenuFactory(MenuFactory factory);
  static views::Widget* ShowBubble(views::View* anchor_button,
                                   Browser* browser);

 protected:
  virtual void BuildMenu() = 0;

 private:
  Browser* const browser_;
  IdentitySectionParams identity_;
  views::View* features_container_ = nullptr;
  std::vector<FeatureButton> feature_buttons_;
  bool built_ = false;
};

// The menu of a private window: a header and the exit button.
class IncognitoMenuView : public ProfileMenuViewBase {
  VIEWS_METADATA_DECLARED_IN("IncognitoMenuView",
                             "chrome/browser/ui/views/profiles/incognito_menu_view",
                             ProfileMenuViewBase)

 public:
  static constexpr char kExitClickedAction[] = "IncognitoMenu_ExitClicked";

  IncognitoMenuView(views::View* anchor_button, Browser* browser);
  ~IncognitoMenuView() override;

 protected:
  // Records kExitClickedAction and closes every private window of the
  // profile.
  void OnExitButtonClicked();

  // ProfileMenuViewBase: the header and the exit button.
  void BuildMenu() override;
};

// The menu of a regular or guest window: the identity, then the guest's
// buttons or the regular profile's feature buttons.
class ProfileMenuView : public ProfileMenuViewBase {
  VIEWS_METADATA_DECLARED_IN("ProfileMenuView",
                             "chrome/browser/ui/views/profiles/profile_menu_view",
                             ProfileMenuViewBase)

 public:
  ProfileMenuView(views::View* anchor_button, Browser* browser);
  ~ProfileMenuView() override;

 protected:
  // Closes every window of the profile, its private ones included.
  void OnExitProfileButtonClicked();

  // ProfileMenuViewBase: BuildIdentity(), then BuildGuestButtons() for a
  // guest or BuildFeatureButtons() otherwise.
  void BuildMenu() override;
  virtual void BuildIdentity();
  virtual void BuildGuestButtons();
  virtual void BuildFeatureButtons();
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_PROFILES_PROFILE_MENU_VIEW_BASE_H_
