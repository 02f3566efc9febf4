// The window-part codes a hit test answers with: where in a window a point
// falls, which tells the window system whether it moves, resizes or goes to
// the client.
//
//   if (frame_view->NonClientHitTest(point) == HTCAPTION) { ... }
//
// Threading: constants only.

#ifndef STANDIN_UI_BASE_HIT_TEST_H_
#define STANDIN_UI_BASE_HIT_TEST_H_

enum HitTestCompat {
  HTNOWHERE = 0,
  HTCLIENT = 1,
  HTCAPTION = 2,
  HTLEFT = 10,
  HTRIGHT = 11,
  HTTOP = 12,
  HTTOPLEFT = 13,
  HTTOPRIGHT = 14,
  HTBOTTOM = 15,
  HTBOTTOMLEFT = 16,
  HTBOTTOMRIGHT = 17,
};

#endif  // STANDIN_UI_BASE_HIT_TEST_H_
