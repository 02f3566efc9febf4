// The extension functions of the "pelvaPalisar" namespace: a cosmetic filter
// for one site, and the filter-management page.
//
//   pelvaPalisar.addSiteCosmeticFilter(host, selector)  -> no arguments
//   pelvaPalisar.openFilterManagementPage()             -> no arguments
//
// Threading: the UI thread; REQUIRES: the browser process.

#ifndef BROWSER_EXTENSIONS_API_PELVA_PALISAR_API_H_
#define BROWSER_EXTENSIONS_API_PELVA_PALISAR_API_H_

#include "extensions/browser/extension_function.h"

namespace extensions::api {

inline constexpr char kFilterManagementPageURL[] = "chrome://adblock/";

class PelvaPalisarAddSiteCosmeticFilterFunction : public ExtensionFunction {
  DECLARE_EXTENSION_FUNCTION("pelvaPalisar.addSiteCosmeticFilter")

 protected:
  ~PelvaPalisarAddSiteCosmeticFilterFunction() override;
  ResponseAction Run() override;
};

class PelvaPalisarOpenFilterManagementPageFunction : public ExtensionFunction {
  DECLARE_EXTENSION_FUNCTION("pelvaPalisar.openFilterManagementPage")

 protected:
  ~PelvaPalisarOpenFilterManagementPageFunction() override;
  ResponseAction Run() override;
};

}  // namespace extensions::api

#endif  // BROWSER_EXTENSIONS_API_PELVA_PALISAR_API_H_
