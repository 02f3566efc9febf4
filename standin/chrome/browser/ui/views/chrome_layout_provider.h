// The browser's layout provider. Its answers are the views table's; an
// embedder changes them in a subclass that it makes the factory of.
//
//   std::unique_ptr<views::LayoutProvider> provider =
//       ChromeLayoutProvider::CreateLayoutProvider();
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_CHROME_LAYOUT_PROVIDER_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_CHROME_LAYOUT_PROVIDER_H_

#include <memory>

#include "ui/views/layout/layout_provider.h"

// The browser's own distances, numbered on from the views'.
inline constexpr int DISTANCE_INFOBAR_HEIGHT = 4201;
inline constexpr int DISTANCE_TOAST_CONTROL_VERTICAL = 4210;
inline constexpr int DISTANCE_TOAST_LABEL_VERTICAL = 4211;

class ChromeLayoutProvider : public views::LayoutProvider {
 public:
  ChromeLayoutProvider();
  ~ChromeLayoutProvider() override;

  using Factory = std::unique_ptr<ChromeLayoutProvider> (*)();

  // The provider the browser's views set-up installs: the factory's when
  // one is set, else a ChromeLayoutProvider.
  static std::unique_ptr<ChromeLayoutProvider> CreateLayoutProvider();
  // Null restores the browser's own.
  static void SetLayoutProviderFactory(Factory factory);

  // views::LayoutProvider: the browser's distances, then the views'.
  int GetDistanceMetric(int metric) const override;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_CHROME_LAYOUT_PROVIDER_H_
