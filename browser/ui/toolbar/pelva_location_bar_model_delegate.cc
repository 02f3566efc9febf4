/*
 * Adjusts what the location bar shows, both as text and as an address, around the platform
 * delegate's own answers. The text override edits the platform's result afterwards, while the
 * address override answers by itself only for an uncommitted placeholder tab and hands every other
 * case to the platform. Nothing is remembered between calls.
 */
#include "browser/ui/toolbar/pelva_location_bar_model_delegate.h"

#include <string_view>

#include "browser/ui/tabs/features.h"
#include "browser/ui/tabs/shared_contents_data.h"
#include "browser/ui/tabs/shared_pinned_tab_service_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/web_contents.h"
#include "url/gurl.h"

namespace {

constexpr char kChromeScheme[] = "chrome";
constexpr char16_t kChromeSchemeText[] = u"chrome://";
constexpr char16_t kSystemSchemeText[] = u"tessal://";
// A placeholder for the new tab page shows an empty location bar.
constexpr char kNewTabPageURL[] = "chrome://newtab/";

}  // namespace

PelvaLocationBarModelDelegate::PelvaLocationBarModelDelegate(Browser* browser)
    : BrowserLocationBarModelDelegate(browser) {}

PelvaLocationBarModelDelegate::~PelvaLocationBarModelDelegate() = default;

std::u16string PelvaLocationBarModelDelegate::
    FormattedStringWithEquivalentMeaning(
        const GURL& url,
        const std::u16string& formatted_url) const {
  std::u16string text =
      BrowserLocationBarModelDelegate::FormattedStringWithEquivalentMeaning(
          url, formatted_url);
  if (url.SchemeIs(kChromeScheme)) {
    const std::u16string_view from = kChromeSchemeText;
    if (const size_t at = text.find(from); at != std::u16string::npos) {
      text.replace(at, from.size(), kSystemSchemeText);
    }
  }
  return text;
}

bool PelvaLocationBarModelDelegate::GetURL(GURL* url) const {
  content::WebContents* contents = GetActiveWebContents();
  // Without an active tab the profile stays null and the platform answers.
  Profile* profile =
      contents ? Profile::FromBrowserContext(contents->GetBrowserContext())
               : nullptr;
  if (profile && tabs::features::IsSharedPinnedTabsOn(profile)) {
    content::NavigationEntry* entry = GetNavigationEntry();
    if (entry && entry->IsInitialEntry()) {
      SharedPinnedTabServiceFactory::GetForProfile(profile);
      if (DummyContentsData::FromWebContents(contents)) {
        // The new tab page gives an empty address but still returns true, so the blank counts as
        // the answer.
        const GURL& shown = entry->GetVirtualURL();
        *url = shown.spec() == kNewTabPageURL ? GURL() : shown;
        return true;
      }
    }
  }
  return BrowserLocationBarModelDelegate::GetURL(url);
}
