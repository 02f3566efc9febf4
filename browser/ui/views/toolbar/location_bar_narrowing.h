// Where the toolbar puts a narrow location bar: it takes a margin off each
// side of the bar that the platform's layout placed, the margin a share of
// the toolbar's width that grows with it, never more than half the bar's
// slack over its minimum, and enough to keep the bar at most 1080 wide;
// then it moves the bar towards the toolbar's centre, left by at most the
// margin, right by at most a quarter of it.
//
//   NarrowedLocationBar bar = NarrowLocationBar(
//       /*toolbar_width=*/850, /*bar_x=*/0, /*bar_width=*/500,
//       /*bar_min_width=*/200);  // x 52, width 416
//
// Threading: a pure function; any thread.

#ifndef BROWSER_UI_VIEWS_TOOLBAR_LOCATION_BAR_NARROWING_H_
#define BROWSER_UI_VIEWS_TOOLBAR_LOCATION_BAR_NARROWING_H_

// The widest a centred location bar gets.
inline constexpr int kMaxNarrowLocationBarWidth = 1080;

struct NarrowedLocationBar {
  int x;
  // Never negative.
  int width;
  // No margin was taken: the bar keeps its bounds and lays itself out anew.
  bool invalidate_layout;
};

NarrowedLocationBar NarrowLocationBar(int toolbar_width,
                                      int bar_x,
                                      int bar_width,
                                      int bar_min_width);

#endif  // BROWSER_UI_VIEWS_TOOLBAR_LOCATION_BAR_NARROWING_H_
