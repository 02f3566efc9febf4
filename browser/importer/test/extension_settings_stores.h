// The extension settings stores of the import tests: where a profile keeps
// an extension's store, and the one setting the tests write and read.
//
// Threading: any.

#ifndef BROWSER_IMPORTER_TEST_EXTENSION_SETTINGS_STORES_H_
#define BROWSER_IMPORTER_TEST_EXTENSION_SETTINGS_STORES_H_

#include <string>
#include <utility>

#include "base/files/file_path.h"
#include "base/values.h"
#include "components/value_store/value_store.h"

namespace import_test {

inline base::FilePath StorePath(const base::FilePath& profile,
                                const std::string& id) {
  return value_store::ValueStoreFactoryImpl(profile).GetLocalSettingsPath(id);
}

inline base::Value::Dict ThemeSettings(std::string value) {
  base::Value::Dict settings;
  settings.Set("theme", std::move(value));
  return settings;
}

}  // namespace import_test

#endif  // BROWSER_IMPORTER_TEST_EXTENSION_SETTINGS_STORES_H_
