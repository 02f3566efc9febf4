// Wraps a confirm infobar delegate in the platform's confirm infobar view.
//
//   manager->AddInfoBar(CreateConfirmInfoBar(std::move(delegate)));
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_INFOBARS_CONFIRM_INFOBAR_CREATOR_H_
#define STANDIN_CHROME_BROWSER_INFOBARS_CONFIRM_INFOBAR_CREATOR_H_

#include <memory>

#include "components/infobars/core/confirm_infobar_delegate.h"
#include "components/infobars/core/infobar.h"

// REQUIRES: `delegate` is not null.
std::unique_ptr<infobars::InfoBar> CreateConfirmInfoBar(
    std::unique_ptr<infobars::ConfirmInfoBarDelegate> delegate);

#endif  // STANDIN_CHROME_BROWSER_INFOBARS_CONFIRM_INFOBAR_CREATOR_H_
