// The system's layout provider: the browser's, with its own corner radii
// by emphasis (medium is rounder than high) and a tighter bottom margin
// below a dialog's last control. Installed as the browser's provider by the
// browser hooks, so that the views set-up makes it before the first window.
//
//   std::unique_ptr<ChromeLayoutProvider> provider =
//   CreatePelvaLayoutProvider();
//   views::LayoutProvider::Get()->GetCornerRadiusMetric(
//       views::Emphasis::kMedium);  // 8
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_PELVA_LAYOUT_PROVIDER_H_
#define BROWSER_UI_VIEWS_PELVA_LAYOUT_PROVIDER_H_

#include <memory>

#include "chrome/browser/ui/views/chrome_layout_provider.h"

class PelvaLayoutProvider : public ChromeLayoutProvider {
 public:
  PelvaLayoutProvider();
  PelvaLayoutProvider(const PelvaLayoutProvider&) = delete;
  PelvaLayoutProvider& operator=(const PelvaLayoutProvider&) = delete;
  ~PelvaLayoutProvider() override;

  int GetDistanceMetric(int metric) const override;
  // The size is not read, not even for the maximum emphasis.
  // REQUIRES: `emphasis` is one of the enumerators (checked).
  int GetCornerRadiusMetric(views::Emphasis emphasis,
                            const gfx::Size& size = gfx::Size()) const override;
};

// The factory the browser hooks install.
std::unique_ptr<ChromeLayoutProvider> CreatePelvaLayoutProvider();

#endif  // BROWSER_UI_VIEWS_PELVA_LAYOUT_PROVIDER_H_
