// Escaping of text for the places it is put into.
//
//   std::u16string safe = base::EscapeForHTML(u"a < b");  // u"a &lt; b"
//
// Threading: pure functions.

#ifndef STANDIN_BASE_STRINGS_ESCAPE_H_
#define STANDIN_BASE_STRINGS_ESCAPE_H_

#include <string>
#include <string_view>

namespace base {

// Replaces <, >, &, " and ' by their character references, so that the text
// shows as written inside HTML text or a quoted attribute.
std::string EscapeForHTML(std::string_view input);
std::u16string EscapeForHTML(std::u16string_view input);

}  // namespace base

#endif  // STANDIN_BASE_STRINGS_ESCAPE_H_
