// Debian's Abseil is built with its own string_view type, not
// std::string_view; these convert at the boundary. Used only by base.

#ifndef BASE_STRINGS_INTERNAL_ABSL_VIEW_H_
#define BASE_STRINGS_INTERNAL_ABSL_VIEW_H_

#include <string_view>

#include <absl/strings/string_view.h>

namespace base::internal {

inline absl::string_view ToAbsl(std::string_view s) {
  return absl::string_view(s.data(), s.size());
}

inline std::string_view FromAbsl(absl::string_view s) {
  return std::string_view(s.data(), s.size());
}

}  // namespace base::internal

#endif  // BASE_STRINGS_INTERNAL_ABSL_VIEW_H_
