/*
 * Answers the welcome page's messages and keeps the default browser's name for it. The constructor
 * starts the check for that name, and OnGetDefaultBrowser() later tidies and stores the result.
 * HandleGetDefaultBrowser() sends what is stored at that moment: a request that comes too early
 * gets an empty string, and nothing is sent when the name arrives. The other messages open
 * settings or change metrics reporting and get no answer.
 */
#include "browser/ui/webui/welcome/pelva_welcome_dom_handler.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/memory/scoped_refptr.h"
#include "chrome/browser/metrics/metrics_reporting_state.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/shell_integration.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_finder.h"
#include "chrome/browser/ui/chrome_pages.h"
#include "content/public/browser/open_url_params.h"
#include "content/public/browser/web_ui.h"
#include "content/public/common/referrer.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/base/page_transition_types.h"
#include "ui/base/window_open_disposition.h"
#include "url/gurl.h"

namespace {

constexpr char kImportDataSubPage[] = "importData";
constexpr char16_t kAppSuffix[] = u".app";

std::u16string WithoutAppSuffixes(std::u16string name) {
  const std::u16string suffix(kAppSuffix);
  // Removing one occurrence may join two others' halves: repeat until none.
  for (size_t at = name.find(suffix); at != std::u16string::npos;
       at = name.find(suffix)) {
    // Each round shortens the name by four characters, so the loop ends. "X.a.apppp" first becomes
    // "X.app" and then "X". An occurrence in the middle of the name goes as well.
    name.erase(at, suffix.size());
  }
  return name;
}

}  // namespace

PelvaWelcomeDOMHandler::PelvaWelcomeDOMHandler(Profile* profile)
    : profile_(profile) {
  // Only the scheme matters: who opens the web's addresses.
  base::MakeRefCounted<shell_integration::DefaultSchemeClientWorker>(
      GURL(TESSAL_PRODUCT_SITE_URL))
      ->StartCheckIsDefaultAndGetDefaultClientName(base::BindOnce(
          [](base::WeakPtr<PelvaWelcomeDOMHandler> handler,
             shell_integration::DefaultWebClientState,
             const std::u16string& name) {
            // The check may answer after the page and its handler have gone; the weak pointer is
            // null then and the name is dropped.
            if (handler) {
              handler->OnGetDefaultBrowser(name);
            }
          },
          weak_factory_.GetWeakPtr()));
}

PelvaWelcomeDOMHandler::~PelvaWelcomeDOMHandler() = default;

// Unretained holds because the WebUI owns this handler as well as the callbacks registered with
// it.
void PelvaWelcomeDOMHandler::RegisterMessages() {
  web_ui()->RegisterMessageCallback(
      "importNowRequested",
      base::BindRepeating(&PelvaWelcomeDOMHandler::HandleImportNowRequested,
                          base::Unretained(this)));
  web_ui()->RegisterMessageCallback(
      "openSettingsPage",
      base::BindRepeating(&PelvaWelcomeDOMHandler::HandleOpenSettingsPage,
                          base::Unretained(this)));
  web_ui()->RegisterMessageCallback(
      "setMetricsReportingEnabled",
      base::BindRepeating(
          &PelvaWelcomeDOMHandler::HandleSetMetricsReportingEnabled,
          base::Unretained(this)));
  web_ui()->RegisterMessageCallback(
      "getDefaultBrowser",
      base::BindRepeating(&PelvaWelcomeDOMHandler::HandleGetDefaultBrowser,
                          base::Unretained(this)));
}

// Suffixes go first so that the comparisons see the bare name: "Chrome Beta.app" becomes "Chrome
// Beta" and is stored as "Google Chrome Beta". A name that matches neither group is stored as it
// is, without the suffix.
void PelvaWelcomeDOMHandler::OnGetDefaultBrowser(const std::u16string& name) {
  std::u16string shown = WithoutAppSuffixes(name);
  // A missing text must not turn an unknown browser into a known one.
  auto is_localized = [&shown](int message_id) {
    return !shown.empty() && shown == l10n_util::GetStringUTF16(message_id);
  };
  if (is_localized(IDS_PELVA_WELCOME_BETA_BROWSER_NAME) ||
      shown == u"Chrome Beta" || shown == u"Google Chrome (beta)") {
    shown = u"Google Chrome Beta";
  } else if (is_localized(IDS_PELVA_WELCOME_DEV_BROWSER_NAME) ||
             shown == u"Chrome Dev" || shown == u"Google Chrome (unstable)") {
    shown = u"Google Chrome Dev";
  }
  default_browser_name_ = std::move(shown);
}

void PelvaWelcomeDOMHandler::HandleImportNowRequested(
    const base::Value::List& args) {
  // A page outside any window (a detached tab) has nowhere to show it.
  if (Browser* browser =
          chrome::FindBrowserWithTab(web_ui()->GetWebContents())) {
    chrome::ShowSettingsSubPage(browser, kImportDataSubPage);
  }
}

void PelvaWelcomeDOMHandler::HandleOpenSettingsPage(
    const base::Value::List& args) {
  // Looks for the profile's last active window, which need not be the one showing this page.
  Browser* browser = chrome::FindLastActiveWithProfile(profile_);
  if (!browser) {
    return;
  }
  browser->OpenURL(content::OpenURLParams(
      GURL(kWelcomePrivacySettingsURL), content::Referrer(),
      WindowOpenDisposition::NEW_BACKGROUND_TAB,
      ui::PAGE_TRANSITION_AUTO_TOPLEVEL, /*is_renderer_initiated=*/false));
}

void PelvaWelcomeDOMHandler::HandleSetMetricsReportingEnabled(
    const base::Value::List& args) {
  // The size is checked before args[0] is read. When policy manages metrics reporting, the page's
  // choice is ignored.
  if (args.empty() || !args[0].is_bool() ||
      IsMetricsReportingPolicyManaged()) {
    return;
  }
  ChangeMetricsReportingStateWithReply(args[0].GetBool());
}

void PelvaWelcomeDOMHandler::HandleGetDefaultBrowser(
    const base::Value::List& args) {
  // Script calls must be allowed before ResolveJavascriptCallback() may be used. args[0] is the
  // callback id the page waits on.
  AllowJavascript();
  if (args.empty()) {
    return;
  }
  ResolveJavascriptCallback(args[0], base::Value(default_browser_name_));
}
