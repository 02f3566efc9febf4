/*
 * Classifies a manifest by testing its keys in a fixed order, where the first hit decides.
 */
#include "extensions/common/manifest.h"

namespace extensions {

Manifest::Type Manifest::GetTypeFromManifestValue(
    const base::Value::Dict& value) {
  if (value.contains("theme")) {
    return TYPE_THEME;
  }
  if (value.contains("export")) {
    return TYPE_SHARED_MODULE;
  }
  if (value.contains("app")) {
    if (value.FindByDottedPath("app.background")) {
      return TYPE_PLATFORM_APP;
    }
    if (value.FindByDottedPath("app.launch.local_path")) {
      return TYPE_LEGACY_PACKAGED_APP;
    }
    return TYPE_HOSTED_APP;
  }
  // A missing or non-boolean value counts as false, so a string "true" still gives a plain
  // extension.
  if (value.FindBool("converted_from_user_script").value_or(false)) {
    return TYPE_USER_SCRIPT;
  }
  return TYPE_EXTENSION;
}

}  // namespace extensions
