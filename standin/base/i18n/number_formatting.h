// Numbers as the user's locale writes them ("1,500" in English).
//
//   std::u16string text = base::FormatNumber(1500);
//
// The locale is ICU's default, which the shared resource bundle sets to
// its own. Threading: any.

#ifndef STANDIN_BASE_I18N_NUMBER_FORMATTING_H_
#define STANDIN_BASE_I18N_NUMBER_FORMATTING_H_

#include <cstdint>
#include <string>

namespace base {

// With the locale's digit grouping; plain digits when ICU has no format.
std::u16string FormatNumber(int64_t number);

}  // namespace base

#endif  // STANDIN_BASE_I18N_NUMBER_FORMATTING_H_
