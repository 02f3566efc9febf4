// A content-setting icon of the location bar (cookies blocked, pop-ups
// blocked, ...). It may animate its label in when it appears, unless that
// is switched off.
//
//   view->disable_animation();
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_LOCATION_BAR_CONTENT_SETTING_IMAGE_VIEW_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_LOCATION_BAR_CONTENT_SETTING_IMAGE_VIEW_H_

#include "ui/views/view.h"

class ContentSettingImageView : public views::View {
  VIEWS_METADATA("ContentSettingImageView", views::View)

 public:
  ContentSettingImageView() = default;

  void disable_animation() { can_animate_ = false; }
  bool can_animate() const { return can_animate_; }

 private:
  bool can_animate_ = true;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_LOCATION_BAR_CONTENT_SETTING_IMAGE_VIEW_H_
