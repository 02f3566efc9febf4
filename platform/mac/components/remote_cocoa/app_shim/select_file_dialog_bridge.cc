/*
 * Turns the caller's extension groups into the entries of a file-type list, in the same order.
 * BuildFileTypeGroups filters each group through HasType, drops a group left empty, names the rest
 * and notes which entry holds the default extension. The version split sits in the helpers, so the
 * loop is the same on every system.
 */
#include "platform/mac/components/remote_cocoa/app_shim/select_file_dialog_bridge.h"

#include <algorithm>
#include <optional>

#include "base/strings/string_util.h"
#include "mac/core_services/ut_type.h"
#include "platform/mac/base/mac/mac_util.h"

namespace remote_cocoa {
namespace {

bool IsBigSur() {
  return IsPlatformVersionAtLeast(kPlatformMacOS, 11, 0, 0);
}

std::optional<std::string> LegacyIdentifier(const std::string& extension) {
  return UTTypeCreatePreferredIdentifierForTag(kUTTagClassFilenameExtension,
                                               extension, std::nullopt);
}

std::string DescriptionOf(const std::string& extension) {
  std::optional<std::string> description;
  if (IsBigSur()) {
    description =
        UTType::typeWithFilenameExtension(extension).localizedDescription();
  } else if (std::optional<std::string> id = LegacyIdentifier(extension)) {
    description = UTTypeCopyDescription(*id);
  }
  // An empty description counts as none, so "xyz" without one becomes "XYZ File".
  return description && !description->empty()
             ? *description
             : FileTypeLabelForExtension(extension);
}

bool HasType(const std::string& extension) {
  // The class always answers with a type, dynamic or not.
  if (IsBigSur()) {
    UTType::typeWithFilenameExtension(extension);
    return true;
  }
  return LegacyIdentifier(extension).has_value();
}

}  // namespace

std::string FileTypeLabelForExtension(const std::string& extension) {
  return base::ToUpperASCII(extension) + " File";
}

std::vector<FileTypeGroup> BuildFileTypeGroups(
    const std::vector<FileTypeGroup>& groups,
    const std::string& default_extension,
    size_t* selected) {
  *selected = 0;
  std::vector<FileTypeGroup> result;
  for (const FileTypeGroup& group : groups) {
    FileTypeGroup built;
    for (const std::string& extension : group.extensions) {
      // Keeps the first of equal extensions; the comparison is exact, so "jpg" and "JPG" both stay
      // if both have a type.
      if (HasType(extension) &&
          std::find(built.extensions.begin(), built.extensions.end(),
                    extension) == built.extensions.end()) {
        built.extensions.push_back(extension);
      }
    }
    if (built.extensions.empty()) {
      continue;
    }
    // A group that gets here had at least one extension, so front() exists; it is the caller's
    // first one, even if HasType dropped it.
    built.description = group.description.empty()
                            ? DescriptionOf(group.extensions.front())
                            : group.description;
    // The index counts entries of the result, so dropped groups do not shift it; if two groups
    // hold the default, the later one wins.
    if (std::find(built.extensions.begin(), built.extensions.end(),
                  default_extension) != built.extensions.end()) {
      *selected = result.size();
    }
    result.push_back(std::move(built));
  }
  return result;
}

}  // namespace remote_cocoa
