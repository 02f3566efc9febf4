// Ids of a window's views that the platform's code looks up by id.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEW_IDS_H_
#define STANDIN_CHROME_BROWSER_UI_VIEW_IDS_H_

enum ViewID {
  VIEW_ID_NONE = 0,
  VIEW_ID_TOOLBAR,
  VIEW_ID_LOCATION_BAR,
  VIEW_ID_AVATAR_BUTTON,
  VIEW_ID_APP_MENU,
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEW_IDS_H_
