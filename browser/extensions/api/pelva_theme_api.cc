/*
 * Translates between the theme names extensions use and the numeric dark-mode types. Reading and
 * listing both go through kThemes, while setting passes the name on to pelva_dark_mode.
 */
#include "browser/extensions/api/pelva_theme_api.h"

#include <string>

#include "browser/themes/pelva_dark_mode_utils.h"

namespace extensions::api {

namespace {

struct ThemeName {
  int type;
  const char* name;
};

// In type order; the names are those setPelvaThemeType takes.
constexpr ThemeName kThemes[] = {
    {pelva_dark_mode::kSameAsSystem, "System"},
    {pelva_dark_mode::kDark, "Dark"},
    {pelva_dark_mode::kLight, "Light"},
};

// A number not in the table falls back to the first row, "System", so that row has to stay first.
const char* NameOfType(int type) {
  for (const ThemeName& theme : kThemes) {
    if (theme.type == type) {
      return theme.name;
    }
  }
  return kThemes[0].name;
}

}  // namespace

PelvaThemeSetPelvaThemeTypeFunction::~PelvaThemeSetPelvaThemeTypeFunction() =
    default;

ExtensionFunction::ResponseAction PelvaThemeSetPelvaThemeTypeFunction::Run() {
  EXTENSION_FUNCTION_VALIDATE(args().size() == 1);
  const std::string* type = args()[0].GetIfString();
  EXTENSION_FUNCTION_VALIDATE(type);
  // The name is not checked here, and the call succeeds for an unknown one as well.
  pelva_dark_mode::SetPelvaDarkModeType(*type);
  return RespondNow(NoArguments());
}

PelvaThemeGetPelvaThemeListFunction::~PelvaThemeGetPelvaThemeListFunction() =
    default;

ExtensionFunction::ResponseAction PelvaThemeGetPelvaThemeListFunction::Run() {
  base::Value::List themes;
  for (const ThemeName& theme : kThemes) {
    themes.Append(
        base::Value::Dict().Set("name", theme.name).Set("index", theme.type));
  }
  // The outer list holds the callback's arguments, so the theme list is wrapped to arrive as a
  // single argument.
  base::Value::List results;
  results.Append(std::move(themes));
  return RespondNow(WithArguments(std::move(results)));
}

PelvaThemeGetPelvaThemeTypeFunction::~PelvaThemeGetPelvaThemeTypeFunction() =
    default;

ExtensionFunction::ResponseAction PelvaThemeGetPelvaThemeTypeFunction::Run() {
  base::Value::List results;
  // Reports the chosen type, so "System" stays "System" and is not resolved to dark or light.
  results.Append(NameOfType(pelva_dark_mode::GetPelvaDarkModeType()));
  return RespondNow(WithArguments(std::move(results)));
}

}  // namespace extensions::api
