// Foundation's formatted strings, for formats whose every argument is an
// object ("%@"): each "%@" takes the next argument in turn; a missing
// argument leaves the rest of the format out.
//
//   NSStringWithFormat("%@ antes de %@", {"Tessal", "3.0"});
//
// Threading: pure.

#ifndef STANDIN_MAC_FOUNDATION_NS_STRING_H_
#define STANDIN_MAC_FOUNDATION_NS_STRING_H_

#include <initializer_list>
#include <string>
#include <string_view>

std::string NSStringWithFormat(std::string_view format,
                               std::initializer_list<std::string_view> args);

#endif  // STANDIN_MAC_FOUNDATION_NS_STRING_H_
