/*
 * Classifies a point by trying the visible client view first, then this view's own bounds.
 */
#include "chrome/browser/ui/views/frame/browser_frame_view_mac.h"

#include "chrome/browser/ui/views/frame/browser_frame.h"
#include "ui/base/hit_test.h"

int BrowserFrameViewMac::NonClientHitTest(const gfx::Point& point) {
  if (const views::View* client = frame()->GetContentsView();
      client && client->GetVisible()) {
    // Converted on a copy, because the fallback below needs the point in this view's coordinates.
    gfx::Point in_client = point;
    views::View::ConvertPointToTarget(this, client, &in_client);
    if (client->GetLocalBounds().Contains(in_client)) {
      return HTCLIENT;
    }
  }
  return GetLocalBounds().Contains(point) ? HTCAPTION : HTNOWHERE;
}
