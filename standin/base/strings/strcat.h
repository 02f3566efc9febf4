// Concatenation of several pieces with one allocation.
//
//   std::string url = base::StrCat({"https://", host, "/", path});
//
// Threading: pure functions.

#ifndef BASE_STRINGS_STRCAT_H_
#define BASE_STRINGS_STRCAT_H_

#include <initializer_list>
#include <string>
#include <string_view>

namespace base {

[[nodiscard]] std::string StrCat(
    std::initializer_list<std::string_view> pieces);
[[nodiscard]] std::u16string StrCat(
    std::initializer_list<std::u16string_view> pieces);
void StrAppend(std::string* dest,
               std::initializer_list<std::string_view> pieces);
void StrAppend(std::u16string* dest,
               std::initializer_list<std::u16string_view> pieces);

}  // namespace base

#endif  // BASE_STRINGS_STRCAT_H_
