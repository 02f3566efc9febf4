/*
 * Builds a bundle tree in a temporary directory, writes its property lists with libplist and
 * points the base::apple bundle paths at it until destruction. Create() has to succeed before
 * AddSparkleFramework(), which builds on the framework path set there. Both write their Info.plist
 * through WritePropertyList(), which converts a dictionary to a node tree, serializes it and saves
 * the bytes.
 */
#include "mac/test/scoped_app_bundle.h"

#include <plist/plist.h>

#include <string>

#include "base/apple/bundle_locations.h"
#include "base/check.h"
#include "base/files/file_util.h"
#include "mac/sparkle/su_updater.h"

namespace mac::test {
namespace {

plist_t ToPlist(const base::Value& value) {
  switch (value.type()) {
    case base::Value::Type::BOOLEAN:
      return plist_new_bool(value.GetBool());
    case base::Value::Type::INTEGER:
      return plist_new_uint(static_cast<uint64_t>(value.GetInt()));
    case base::Value::Type::DOUBLE:
      return plist_new_real(value.GetDouble());
    case base::Value::Type::STRING:
      return plist_new_string(value.GetString().c_str());
    case base::Value::Type::LIST: {
      plist_t array = plist_new_array();
      for (const base::Value& item : value.GetList()) {
        // The array takes ownership of the node, as a dictionary does below, so freeing the root
        // frees the whole tree.
        plist_array_append_item(array, ToPlist(item));
      }
      return array;
    }
    case base::Value::Type::DICT: {
      plist_t dict = plist_new_dict();
      for (const auto [key, item] : value.GetDict()) {
        plist_dict_set_item(dict, key.c_str(), ToPlist(item));
      }
      return dict;
    }
    default:
      // Reached by the value types without a case above, such as NONE and BINARY.
      CHECK(false) << "no property-list form for this value";
      return nullptr;
  }
}

}  // namespace

bool WritePropertyList(const base::FilePath& path,
                       const base::Value::Dict& dict,
                       bool binary) {
  // base::Value takes over the dictionary it is given, so the caller's is cloned.
  plist_t root = ToPlist(base::Value(dict.Clone()));
  char* bytes = nullptr;
  uint32_t length = 0;
  if (binary) {
    plist_to_bin(root, &bytes, &length);
  } else {
    plist_to_xml(root, &bytes, &length);
  }
  plist_free(root);
  // A failed serialization shows as a pointer that is still null; the tree has already been freed
  // by then.
  if (!bytes) {
    return false;
  }
  // The length is passed along because a binary list can contain NUL bytes.
  const bool written = base::WriteFile(path, std::string_view(bytes, length));
  free(bytes);
  return written;
}

ScopedAppBundle::ScopedAppBundle() {
  SUUpdater::ResetSharedUpdaterForTesting();
}

ScopedAppBundle::~ScopedAppBundle() {
  // Empty paths replace the overrides here, in the body, because dir_ deletes the directory only
  // afterwards, when the members are destroyed.
  base::apple::SetOverrideMainBundlePath(base::FilePath());
  base::apple::SetOverrideFrameworkBundlePath(base::FilePath());
  SUUpdater::ResetSharedUpdaterForTesting();
}

bool ScopedAppBundle::Create(std::string_view name,
                             const base::Value::Dict* info) {
  // A second Create() reuses the temporary directory, so a bundle with a new name lands beside the
  // first.
  if (!dir_.IsValid() && !dir_.CreateUniqueTempDir()) {
    return false;
  }
  path_ = dir_.GetPath().Append(name);
  framework_bundle_path_ = path_.Append("Contents")
                               .Append("Frameworks")
                               .Append("Tessal Framework.framework")
                               .Append("Versions")
                               .Append("1.0");
  // Missing parents are created too, which makes the Contents folder that Info.plist needs.
  if (!base::CreateDirectory(framework_bundle_path_)) {
    return false;
  }
  if (info && !WritePropertyList(info_plist_path(), *info)) {
    return false;
  }
  // Set last, so a Create() that fails leaves the earlier overrides in place.
  base::apple::SetOverrideMainBundlePath(path_);
  base::apple::SetOverrideFrameworkBundlePath(framework_bundle_path_);
  return true;
}

base::FilePath ScopedAppBundle::info_plist_path() const {
  return path_.Append("Contents").Append("Info.plist");
}

bool ScopedAppBundle::AddSparkleFramework() {
  const base::FilePath resources = framework_bundle_path_.Append("Frameworks")
                                       .Append("Sparkle.framework")
                                       .Append("Resources");
  return base::CreateDirectory(resources) &&
         WritePropertyList(
             resources.Append("Info.plist"),
             base::Value::Dict()
                 .Set("CFBundleIdentifier", "test.framework.Sparkle")
                 .Set("CFBundleShortVersionString", "1.27.3"));
}

}  // namespace mac::test
