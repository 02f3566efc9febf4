/*
 * Formats a source position for logs, with a fixed text when no file is known.
 */
#include "base/location.h"

namespace base {

std::string Location::ToString() const {
  if (!has_source_info()) {
    return "pc:unknown";
  }
  // A null function name is replaced because std::string cannot be built from a null pointer.
  return std::string(function_name_ ? function_name_ : "") + "@" + file_name_ +
         ":" + std::to_string(line_number_);
}

}  // namespace base
