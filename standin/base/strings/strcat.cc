/*
 * Builds or extends strings from a list of pieces, with one template doing the work for both
 * character widths.
 */
#include "base/strings/strcat.h"

namespace base {

namespace {

template <typename Str, typename View>
void AppendT(Str* dest, std::initializer_list<View> pieces) {
  // Counting the text already in dest makes the reservation cover the final length, so the appends
  // in the second loop need no further growth.
  size_t size = dest->size();
  for (const View& p : pieces) {
    size += p.size();
  }
  dest->reserve(size);
  for (const View& p : pieces) {
    dest->append(p);
  }
}

}  // namespace

std::string StrCat(std::initializer_list<std::string_view> pieces) {
  std::string s;
  AppendT(&s, pieces);
  return s;
}

std::u16string StrCat(std::initializer_list<std::u16string_view> pieces) {
  std::u16string s;
  AppendT(&s, pieces);
  return s;
}

void StrAppend(std::string* dest,
               std::initializer_list<std::string_view> pieces) {
  AppendT(dest, pieces);
}

void StrAppend(std::u16string* dest,
               std::initializer_list<std::u16string_view> pieces) {
  AppendT(dest, pieces);
}

}  // namespace base
