// Host names as the user reads them. A punycode ("xn--") label is shown in
// Unicode when ICU's UTS #46 ToUnicode decodes it cleanly and ICU's spoof
// checker does not flag it; a flagged label stays in ASCII, so a host that
// mixes look-alike scripts never masquerades as another.
//
//   url_formatter::IDNToUnicode("xn--mnchen-3ya.de");  // u"münchen.de"
//   url_formatter::IDNToUnicode("xn--exmple-4nf.com");  // stays ASCII
//
// Threading: any thread; the ICU objects are built once and only read.

#ifndef COMPONENTS_URL_FORMATTER_URL_FORMATTER_H_
#define COMPONENTS_URL_FORMATTER_URL_FORMATTER_H_

#include <string>
#include <string_view>

namespace url_formatter {

// `host` (canonical, as GURL gives it) with each safe punycode label in
// Unicode; every other label as it is.
std::u16string IDNToUnicode(std::string_view host);

}  // namespace url_formatter

#endif  // COMPONENTS_URL_FORMATTER_URL_FORMATTER_H_
