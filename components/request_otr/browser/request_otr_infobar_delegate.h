// The infobar on each page of a tab browsing off the record: its one button
// leaves the mode (the tab stops holding 1PES for the site) and reloads.
//
//   manager->AddInfoBar(std::make_unique<infobars::InfoBar>(
//       std::make_unique<RequestOTRInfoBarDelegate>(contents)));
//
// Threading: the UI thread. The tab outlives its infobars.

#ifndef COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_INFOBAR_DELEGATE_H_
#define COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_INFOBAR_DELEGATE_H_

#include <string>

#include "components/infobars/core/confirm_infobar_delegate.h"

namespace content {
class WebContents;
}

namespace request_otr {

inline constexpr infobars::InfoBarDelegate::InfoBarIdentifier
    kRequestOTRInfoBarIdentifier =
        static_cast<infobars::InfoBarDelegate::InfoBarIdentifier>(1001);

class RequestOTRInfoBarDelegate : public infobars::ConfirmInfoBarDelegate {
 public:
  explicit RequestOTRInfoBarDelegate(content::WebContents* contents);
  ~RequestOTRInfoBarDelegate() override;

  // infobars::ConfirmInfoBarDelegate:
  InfoBarIdentifier GetIdentifier() const override;
  bool EqualsDelegate(infobars::InfoBarDelegate* delegate) const override;
  std::u16string GetMessageText() const override;
  int GetButtons() const override;
  std::u16string GetButtonLabel(InfoBarButton button) const override;
  bool Accept() override;

 private:
  content::WebContents* const contents_;
};

}  // namespace request_otr

#endif  // COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_INFOBAR_DELEGATE_H_
