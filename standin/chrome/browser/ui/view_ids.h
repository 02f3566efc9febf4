// Ids of the browser window's views, as the platform numbers them; tests
// and the browser find views by them.
//
//   toolbar->GetViewByID(VIEW_ID_STAR_BUTTON);
//
// Threading: constants only.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEW_IDS_H_
#define STANDIN_CHROME_BROWSER_UI_VIEW_IDS_H_

enum ViewID {
  VIEW_ID_NONE = 0,
  VIEW_ID_TOOLBAR,
  VIEW_ID_LOCATION_BAR,
  VIEW_ID_AVATAR_BUTTON,
  VIEW_ID_APP_MENU,
  // The toolbar's bookmark star.
  VIEW_ID_STAR_BUTTON = 1005,
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEW_IDS_H_
