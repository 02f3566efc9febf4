// The notice on each page of a tab browsing off the record: its one button
// leaves the mode (the tab stops holding 1PES for the site) and reloads. It
// reaches its tab through the infobar manager that shows it.
//
//   manager->AddInfoBar(CreateConfirmInfoBar(
//       std::make_unique<RequestOTRInfoBarDelegate>()));
//
// Threading: the UI thread.

#ifndef COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_INFOBAR_DELEGATE_H_
#define COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_INFOBAR_DELEGATE_H_

#include <string>

#include "components/infobars/core/confirm_infobar_delegate.h"

namespace request_otr {

// Next after the sync chain's notices (505 and 507).
inline constexpr infobars::InfoBarDelegate::InfoBarIdentifier
    kRequestOTRInfoBarIdentifier =
        static_cast<infobars::InfoBarDelegate::InfoBarIdentifier>(508);

class RequestOTRInfoBarDelegate : public infobars::ConfirmInfoBarDelegate {
 public:
  RequestOTRInfoBarDelegate();
  ~RequestOTRInfoBarDelegate() override;

  // infobars::ConfirmInfoBarDelegate:
  InfoBarIdentifier GetIdentifier() const override;
  const gfx::VectorIcon& GetVectorIcon() const override;
  std::u16string GetMessageText() const override;
  int GetButtons() const override;
  std::u16string GetButtonLabel(InfoBarButton button) const override;
  // Leaves the mode before the reload starts, so the reload loads the page
  // normally and without a new offer.
  bool Accept() override;
};

}  // namespace request_otr

#endif  // COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_INFOBAR_DELEGATE_H_
