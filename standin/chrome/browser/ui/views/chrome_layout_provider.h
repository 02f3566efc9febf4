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
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_CHROME_LAYOUT_PROVIDER_H_
