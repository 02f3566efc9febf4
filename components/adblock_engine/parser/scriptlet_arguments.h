// The argument splitter of scriptlet rules: "+js(name, a, 'b, c')" carries
// the text «name, a, 'b, c'», which splits into "name", "a" and "b, c". The
// rule parser uses it to reject texts that cannot be split; scriptlet
// assembly uses it again to fill the arguments into a resource.
//
//   std::optional<std::vector<std::string>> args =
//       SplitScriptletArguments("set-x, a\\,b");  // "set-x", "a,b"
//
// Pure function; safe on any thread.

#ifndef COMPONENTS_ADBLOCK_ENGINE_PARSER_SCRIPTLET_ARGUMENTS_H_
#define COMPONENTS_ADBLOCK_ENGINE_PARSER_SCRIPTLET_ARGUMENTS_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adblock::cosmetic {

// Splits `text` at commas. Leading White_Space of an argument is skipped. An
// argument that opens with a double quote, a single quote or a backquote runs
// to the same quote not escaped by an odd run of backslashes, is kept
// untrimmed, and must be followed by a comma or the end (after White_Space);
// any other argument runs to the next comma not escaped that way, with
// trailing White_Space removed. Only an argument in which such an escaped
// delimiter was stepped over is unescaped, and then only "\," becomes ","
// (a lone trailing backslash is dropped; every other backslash stays). A
// trailing comma adds no empty argument; ",," does. Nothing when a quote is
// not closed or is followed by anything but a comma. O(n).
std::optional<std::vector<std::string>> SplitScriptletArguments(
    std::string_view text);

}  // namespace adblock::cosmetic

#endif  // COMPONENTS_ADBLOCK_ENGINE_PARSER_SCRIPTLET_ARGUMENTS_H_
