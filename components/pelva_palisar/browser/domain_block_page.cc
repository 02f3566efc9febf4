/*
 * Turns the text commands sent by the interstitial's HTML into calls on the tab's controller
 * client, and supplies the template and strings that HTML is built from. The page keeps no state:
 * the "don't warn again" choice lives in the client, which the base class owns.
 */
#include "components/pelva_palisar/browser/domain_block_page.h"

#include <optional>
#include <utility>

#include "components/pelva_palisar/browser/domain_block_controller_client.h"
#include "components/pelva_palisar/browser/domain_block_resources.h"
#include "components/pelva_palisar/browser/interstitial_util.h"

namespace pelva_palisar {

namespace {

// These numbers are the wire format shared with the page's script, so they can't be renumbered on
// one side alone.
enum DomainBlockCommand {
  kGoBack = 0,
  kProceed = 1,
  kDontWarnAgain = 8,
  kWarnAgain = 9,
};

// Only the address of this is used.
const char kDomainBlockPageType = 0;

}  // namespace

// static
const DomainBlockPage::TypeID DomainBlockPage::kTypeForTesting =
    &kDomainBlockPageType;

DomainBlockPage::DomainBlockPage(
    content::WebContents* web_contents,
    const GURL& request_url,
    std::unique_ptr<DomainBlockControllerClient> controller)
    : SecurityInterstitialPage(web_contents, request_url, std::move(controller)) {}

DomainBlockPage::~DomainBlockPage() = default;

// The cast holds because the constructor accepts no other kind of controller.
DomainBlockControllerClient* DomainBlockPage::client() const {
  return static_cast<DomainBlockControllerClient*>(controller());
}

void DomainBlockPage::CommandReceived(const std::string& command) {
  std::optional<int> parsed = ParseInterstitialCommand(command);
  if (!parsed) {
    return;
  }
  switch (*parsed) {
    case kGoBack:
      client()->GoBack();
      break;
    case kProceed:
      client()->Proceed();
      break;
    // Only notes the choice; it takes effect if the user then proceeds, so a later 9 can still
    // undo it.
    case kDontWarnAgain:
      client()->set_dont_warn_again(true);
      break;
    case kWarnAgain:
      client()->set_dont_warn_again(false);
      break;
    default:
      break;
  }
}

DomainBlockPage::TypeID DomainBlockPage::GetTypeForTesting() {
  return kTypeForTesting;
}

int DomainBlockPage::GetHTMLTemplateId() {
  return IDR_DOMAIN_BLOCK_INTERSTITIAL_HTML;
}

void DomainBlockPage::PopulateInterstitialStrings(base::Value::Dict& strings) {
  // The names must match the template's $i18n placeholders. Its `domain` is not listed, as it
  // comes from the request URL passed below.
  static constexpr InterstitialString kStrings[] = {
      {"tabTitle", IDS_DOMAIN_BLOCK_TITLE},
      {"heading", IDS_DOMAIN_BLOCK_HEADING},
      {"primaryParagraph", IDS_DOMAIN_BLOCK_PRIMARY_PARAGRAPH},
      {"explanationParagraph", IDS_DOMAIN_BLOCK_EXPLANATION},
      {"dontWarnAgainText", IDS_DOMAIN_BLOCK_DONT_WARN_AGAIN_BUTTON},
      {"proceedAnywayText", IDS_DOMAIN_BLOCK_PROCEED_ANYWAY_BUTTON},
      {"goBackText", IDS_DOMAIN_BLOCK_GO_BACK_BUTTON},
  };
  AddInterstitialStrings(kStrings, request_url(), strings);
}

}  // namespace pelva_palisar
