// Property lists as Foundation reads them: XML or binary, decoded with
// libplist into values. Strings, booleans, integers, reals, arrays and
// dictionaries keep their types; dates become the seconds since 2001 as a
// real, data becomes a blob.
//
//   std::optional<base::Value::Dict> info =
//       mac::DictionaryWithContentsOfFile(app.Append("Contents/Info.plist"));
//
// Threading: any thread; the file read may block.

#ifndef STANDIN_MAC_FOUNDATION_PROPERTY_LIST_H_
#define STANDIN_MAC_FOUNDATION_PROPERTY_LIST_H_

#include <optional>
#include <string_view>

#include "base/files/file_path.h"
#include "base/values.h"

namespace mac {

// Property lists larger than this are not read: an Info.plist is a few
// kilobytes.
inline constexpr size_t kMaxPropertyListBytes = 1 << 20;

// The dictionary at the root of `bytes`, or nullopt when they are not a
// property list or its root is not a dictionary.
std::optional<base::Value::Dict> DictionaryWithPropertyListBytes(
    std::string_view bytes);

// As above, read from `path`; nullopt also when the file cannot be read or
// is larger than kMaxPropertyListBytes.
std::optional<base::Value::Dict> DictionaryWithContentsOfFile(
    const base::FilePath& path);

}  // namespace mac

#endif  // STANDIN_MAC_FOUNDATION_PROPERTY_LIST_H_
