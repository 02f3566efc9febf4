// Temporary stand-in of base::JSONWriter for the preference system; see
// README.md.
#ifndef PREFS_BASE_SHIM_BASE_JSON_JSON_WRITER_H_
#define PREFS_BASE_SHIM_BASE_JSON_JSON_WRITER_H_

#include <string>

#include "base/values.h"

namespace base {

class JSONWriter {
 public:
  static bool Write(const Value& node, std::string* json);
  static bool Write(const Value::Dict& node, std::string* json);
};

}  // namespace base

#endif  // PREFS_BASE_SHIM_BASE_JSON_JSON_WRITER_H_
