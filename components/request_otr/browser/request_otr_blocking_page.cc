/*
 * Connects the off-the-record interstitial's HTML to its controller client. The page's script
 * sends commands as text; CommandReceived parses them and calls the client, which does the storing
 * and reloading. The remaining overrides hand the base class the HTML template and the localized
 * strings to fill it with. The page keeps no state of its own about the user's choice.
 */
#include "components/request_otr/browser/request_otr_blocking_page.h"

#include <optional>
#include <utility>

#include "components/pelva_palisar/browser/interstitial_util.h"
#include "components/request_otr/browser/request_otr_controller_client.h"
#include "components/request_otr/browser/request_otr_resources.h"

namespace request_otr {

namespace {

// These numbers arrive as text from the page, so changing one here without changing the sender
// would trigger the wrong action or none.
enum RequestOTRCommand {
  kProceedWithoutOTR = 0,
  kProceedOTR = 1,
  kNeverAskAgain = 8,
  kAskAgain = 9,
};

// Only the address of this is used.
const char kRequestOTRPageType = 0;

}  // namespace

// static
const RequestOTRBlockingPage::TypeID RequestOTRBlockingPage::kTypeForTesting =
    &kRequestOTRPageType;

// Ownership of the controller passes to the base class; client() gets it back from there.
RequestOTRBlockingPage::RequestOTRBlockingPage(
    content::WebContents* web_contents,
    const GURL& request_url,
    std::unique_ptr<RequestOTRControllerClient> controller)
    : SecurityInterstitialPage(web_contents, request_url, std::move(controller)) {}

RequestOTRBlockingPage::~RequestOTRBlockingPage() = default;

// The downcast holds because the constructor accepts nothing but a RequestOTRControllerClient as
// controller.
RequestOTRControllerClient* RequestOTRBlockingPage::client() const {
  return static_cast<RequestOTRControllerClient*>(controller());
}

void RequestOTRBlockingPage::CommandReceived(const std::string& command) {
  std::optional<int> parsed = pelva_palisar::ParseInterstitialCommand(command);
  // Text that does not parse to a command ends here, before any client call.
  if (!parsed) {
    return;
  }
  switch (*parsed) {
    case kProceedWithoutOTR:
      client()->ProceedWithoutOTR();
      break;
    case kProceedOTR:
      client()->ProceedOTR();
      break;
    // Sets a flag and stores nothing yet. The client reads it while proceeding, so "8" has to come
    // before "0" or "1": "8" then "1" remembers "always", while "1" then "8" is too late for that
    // choice.
    case kNeverAskAgain:
      client()->set_never_ask_again(true);
      break;
    case kAskAgain:
      client()->set_never_ask_again(false);
      break;
    default:
      break;
  }
}

RequestOTRBlockingPage::TypeID RequestOTRBlockingPage::GetTypeForTesting() {
  return kTypeForTesting;
}

int RequestOTRBlockingPage::GetHTMLTemplateId() {
  return IDR_REQUEST_OTR_INTERSTITIAL_HTML;
}

void RequestOTRBlockingPage::PopulateInterstitialStrings(
    base::Value::Dict& strings) {
  static constexpr pelva_palisar::InterstitialString kStrings[] = {
      {"tabTitle", IDS_REQUEST_OTR_TITLE},
      {"heading", IDS_REQUEST_OTR_HEADING},
      {"primaryParagraph", IDS_REQUEST_OTR_PRIMARY_PARAGRAPH},
      {"explanationParagraph", IDS_REQUEST_OTR_EXPLANATION},
      {"neverAskAgainText", IDS_REQUEST_OTR_NEVER_ASK_AGAIN},
      {"neverAskAgainExplanationText",
       IDS_REQUEST_OTR_NEVER_ASK_AGAIN_EXPLANATION},
      {"proceedOTRText", IDS_REQUEST_OTR_PROCEED_OTR_BUTTON},
      {"proceedText", IDS_REQUEST_OTR_PROCEED_BUTTON},
  };
  pelva_palisar::AddInterstitialStrings(kStrings, request_url(), strings);
}

}  // namespace request_otr
