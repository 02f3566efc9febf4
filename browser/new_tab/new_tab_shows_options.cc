/*
 * Lists the new tab choices with their labels and turns a profile's stored choice into the URL a
 * new tab loads. GetNewTabHomepageURL reads the preferences, and an empty URL from it means there
 * is no home page to load. NewTabShowsDashboard calls it and then tests the URL it got for the new
 * tab page itself.
 */
#include "browser/new_tab/new_tab_shows_options.h"

#include "base/no_destructor.h"
#include "base/strings/utf_string_conversions.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/pref_names.h"
#include "chrome/common/webui_url_constants.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "ui/base/l10n/l10n_util.h"
#include "url/origin.h"

namespace pelva {

namespace {


base::Value::Dict Option(NewTabPageShowsOptions value, int message_id) {
  base::Value::Dict option;
  option.Set("value", static_cast<int>(value));
  option.Set("name", base::UTF16ToUTF8(l10n_util::GetStringUTF16(message_id)));
  return option;
}

}  // namespace

base::Value::List GetNewTabShowsOptions(Profile* profile) {
  base::Value::List options;
  options.Append(Option(NewTabPageShowsOptions::kDashboard,
                        IDS_PELVA_NEW_TAB_SHOWS_DASHBOARD));
  options.Append(Option(NewTabPageShowsOptions::kHomepage,
                        IDS_PELVA_NEW_TAB_SHOWS_HOMEPAGE));
  options.Append(Option(NewTabPageShowsOptions::kBlankpage,
                        IDS_PELVA_NEW_TAB_SHOWS_BLANKPAGE));
  return options;
}

GURL GetNewTabHomepageURL(Profile* profile) {
  if (!profile->IsRegularProfile()) {
    return GURL();
  }
  PrefService* prefs = profile->GetPrefs();
  // With the choice stored as 1 and the flag off, the home page is read; a stored 0, or 1 with the
  // flag on, gives an empty URL.
  if (prefs->GetInteger(kNewTabPageShowsOptions) !=
          static_cast<int>(NewTabPageShowsOptions::kHomepage) ||
      prefs->GetBoolean(prefs::kHomePageIsNewTabPage)) {
    return GURL();
  }
  GURL url(prefs->GetString(prefs::kHomePage));
  // An unparsable home page would cancel the new tab and load nothing, so it
  // counts as none and the new tab page shows.
  return url.is_valid() ? url : GURL();
}

bool NewTabShowsDashboard(Profile* profile) {
  const GURL url = GetNewTabHomepageURL(profile);
  // The host test finds the new tab host under other schemes, where the origin test, which
  // compares scheme, host and port, would say no.
  return url.is_empty() || url.host_piece() == chrome::kChromeUINewTabHost ||
         HasNewTabPageOrigin(url);
}

bool HasNewTabPageOrigin(const GURL& url) {
  // Parsed once, on the first call, and never destroyed, so no destructor runs at exit.
  static const base::NoDestructor<url::Origin> kNewTabPageOrigin(
      url::Origin::Create(GURL(chrome::kChromeUINewTabURL)));
  return url::Origin::Create(url).IsSameOriginWith(*kNewTabPageOrigin);
}

}  // namespace pelva
