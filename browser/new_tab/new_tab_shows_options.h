// What a new tab shows: the new tab page (the dashboard), the home page or a
// blank page, as the profile's "pelva.new_tab_page.shows_options" chooses.
//
//   if (!pelva::NewTabShowsDashboard(profile))
//     LoadInstead(pelva::GetNewTabHomepageURL(profile));
//
// Threading: the UI thread.

#ifndef BROWSER_NEW_TAB_NEW_TAB_SHOWS_OPTIONS_H_
#define BROWSER_NEW_TAB_NEW_TAB_SHOWS_OPTIONS_H_

#include "base/values.h"
#include "url/gurl.h"

class Profile;

namespace pelva {

// The values of "pelva.new_tab_page.shows_options".
enum class NewTabPageShowsOptions {
  kDashboard = 0,
  kHomepage = 1,
  kBlankpage = 2,
};

// Labels of the three options, by value.
inline constexpr int IDS_PELVA_NEW_TAB_SHOWS_DASHBOARD = 58878;
inline constexpr int IDS_PELVA_NEW_TAB_SHOWS_HOMEPAGE = 58879;
inline constexpr int IDS_PELVA_NEW_TAB_SHOWS_BLANKPAGE = 58880;

// The options in value order, each {"value": int, "name": its label}.
base::Value::List GetNewTabShowsOptions(Profile* profile);

// The home page a new tab loads instead of the new tab page: set only for a
// regular profile that chose the home page, whose home page is not the new
// tab page and parses as a valid URL. Otherwise an empty URL.
GURL GetNewTabHomepageURL(Profile* profile);

// Whether a new tab shows the new tab page: no home page to load, or one
// that is itself a new tab page (host "newtab" under any scheme, or the new
// tab page's origin).
bool NewTabShowsDashboard(Profile* profile);

// Whether `url` has the origin of "chrome://newtab/".
bool HasNewTabPageOrigin(const GURL& url);

}  // namespace pelva

#endif  // BROWSER_NEW_TAB_NEW_TAB_SHOWS_OPTIONS_H_
