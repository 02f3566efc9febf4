/*
 * Fills the private-window menu from two hooks: BuildMenu adds the exit button, and AddedToWidget
 * sets the title and icon and asks for the button area.
 */
#include "browser/ui/views/profiles/pelva_incognito_menu_view.h"

#include <utility>

#include "base/functional/bind.h"
#include "chrome/app/vector_icons/vector_icons.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/base/models/image_model.h"
#include "ui/views/controls/label.h"
#include "ui/views/style/typography.h"

PelvaIncognitoMenuView::~PelvaIncognitoMenuView() = default;

void PelvaIncognitoMenuView::BuildMenu() {
  // The callback holds `this` unretained, so it must not run once the menu is destroyed.
  AddFeatureButton(
      l10n_util::GetStringUTF16(kExitButtonMessageId),
      base::BindRepeating(&PelvaIncognitoMenuView::OnExitButtonClicked,
                          base::Unretained(this)),
      kCloseOldIcon);
}

void PelvaIncognitoMenuView::AddedToWidget() {
  IdentitySectionParams params;
  params.title = l10n_util::GetStringUTF16(kTitleMessageId);
  // The icon carries a colour id rather than a fixed colour, taken from the primary body-text
  // style.
  params.profile_image = ui::ImageModel::FromVectorIcon(
      kIncognitoProfileIcon,
      views::TypographyProvider::Get().GetColorId(
          views::style::CONTEXT_DIALOG_BODY_TEXT, views::style::STYLE_PRIMARY),
      0);
  SetProfileIdentityWithCallToAction(std::move(params));
  // Creates the feature-button area with its vertical layout; no buttons.
  GetFeatureButtonsContainer();
}
