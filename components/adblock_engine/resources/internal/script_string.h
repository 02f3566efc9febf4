// Writes scriptlet argument values into page scripts so that a value can
// never end the string literal it is placed in, whatever quote the script
// uses, and can never end the <script> element that carries the script.
//
// The value first gets the engine's JSON string escaping (quotation mark,
// backslash, control characters). Then, because templates may put a value
// between apostrophes or backquotes, and pages parse injected scripts as
// HTML script data, these are written as \u escapes as well: the apostrophe,
// the backquote, "$" (a "${" would open a substitution in a backquoted
// literal), "<" (which would let "</script" or "<!--" reach the HTML parser),
// and U+2028 and U+2029 (line terminators in older script engines). Every
// escape is valid in JSON and in all three kinds of script string literal,
// and decodes to the character it replaces, so the script sees exactly the
// value that was written in the list.
//
//   std::string out;
//   AppendScriptStringLiteral("it's", &out);  // "it\u0027s" with the quotes
//
// Stateless; safe on any thread.

#ifndef COMPONENTS_ADBLOCK_ENGINE_RESOURCES_INTERNAL_SCRIPT_STRING_H_
#define COMPONENTS_ADBLOCK_ENGINE_RESOURCES_INTERNAL_SCRIPT_STRING_H_

#include <string>
#include <string_view>

namespace adblock::internal {

// The escaped value without quotation marks around it. O(n).
void AppendScriptStringContent(std::string_view value, std::string* out);

// The escaped value between quotation marks. O(n).
void AppendScriptStringLiteral(std::string_view value, std::string* out);

}  // namespace adblock::internal

#endif  // COMPONENTS_ADBLOCK_ENGINE_RESOURCES_INTERNAL_SCRIPT_STRING_H_
