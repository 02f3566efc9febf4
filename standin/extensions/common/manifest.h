// The kind of an extension package, read from its manifest's keys.
//
//   if (extensions::Manifest::GetTypeFromManifestValue(manifest) ==
//       extensions::Manifest::TYPE_EXTENSION) ...
//
// Threading: pure function.

#ifndef STANDIN_EXTENSIONS_COMMON_MANIFEST_H_
#define STANDIN_EXTENSIONS_COMMON_MANIFEST_H_

#include "base/values.h"

namespace extensions {

class Manifest {
 public:
  enum Type {
    TYPE_UNKNOWN = 0,
    TYPE_EXTENSION,
    TYPE_THEME,
    TYPE_USER_SCRIPT,
    TYPE_HOSTED_APP,
    TYPE_LEGACY_PACKAGED_APP,
    TYPE_PLATFORM_APP,
    TYPE_SHARED_MODULE,
  };

  // "theme" makes a theme, "export" a shared module; "app" with
  // "app.background" a platform app, with "app.launch.local_path" a legacy
  // packaged app, otherwise a hosted app; anything else an extension
  // ("converted_from_user_script" a user script).
  static Type GetTypeFromManifestValue(const base::Value::Dict& value);
};

}  // namespace extensions

#endif  // STANDIN_EXTENSIONS_COMMON_MANIFEST_H_
