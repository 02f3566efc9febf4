// The extension functions of the "pelvaTheme" namespace: the browser's
// dark-mode type, by name.
//
//   pelvaTheme.setPelvaThemeType("Dark")  -> no arguments
//   pelvaTheme.getPelvaThemeType()        -> ["Dark"]  ("System", "Dark", "Light")
//   pelvaTheme.getPelvaThemeList()        -> [[{"name": "System", "index": 0},
//                                              {"name": "Dark", "index": 1},
//                                              {"name": "Light", "index": 2}]]
//
// Threading: the UI thread; REQUIRES: the browser process with local state.

#ifndef BROWSER_EXTENSIONS_API_PELVA_THEME_API_H_
#define BROWSER_EXTENSIONS_API_PELVA_THEME_API_H_

#include "extensions/browser/extension_function.h"

namespace extensions::api {

class PelvaThemeSetPelvaThemeTypeFunction : public ExtensionFunction {
  DECLARE_EXTENSION_FUNCTION("pelvaTheme.setPelvaThemeType")

 protected:
  ~PelvaThemeSetPelvaThemeTypeFunction() override;
  ResponseAction Run() override;
};

class PelvaThemeGetPelvaThemeListFunction : public ExtensionFunction {
  DECLARE_EXTENSION_FUNCTION("pelvaTheme.getPelvaThemeList")

 protected:
  ~PelvaThemeGetPelvaThemeListFunction() override;
  ResponseAction Run() override;
};

class PelvaThemeGetPelvaThemeTypeFunction : public ExtensionFunction {
  DECLARE_EXTENSION_FUNCTION("pelvaTheme.getPelvaThemeType")

 protected:
  ~PelvaThemeGetPelvaThemeTypeFunction() override;
  ResponseAction Run() override;
};

}  // namespace extensions::api

#endif  // BROWSER_EXTENSIONS_API_PELVA_THEME_API_H_
