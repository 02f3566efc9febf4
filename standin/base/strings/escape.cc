/*
 * Escapes text for HTML in one pass, with a shared template that serves both the 8-bit and 16-bit
 * overloads.
 */
#include "base/strings/escape.h"

namespace base {
namespace {

template <typename Char>
std::basic_string<Char> EscapeForHTMLImpl(std::basic_string_view<Char> input) {
  std::basic_string<Char> out;
  out.reserve(input.size());
  // The references written to out are not scanned again, so the & of a new "&lt;" stays as it is,
  // while an input of "&lt;" becomes "&amp;lt;".
  for (Char c : input) {
    const char* reference = nullptr;
    switch (c) {
      case '<':
        reference = "&lt;";
        break;
      case '>':
        reference = "&gt;";
        break;
      case '&':
        reference = "&amp;";
        break;
      case '"':
        reference = "&quot;";
        break;
      case '\'':
        reference = "&#39;";
        break;
      default:
        out.push_back(c);
        continue;
    }
    for (const char* p = reference; *p; ++p) {
      out.push_back(static_cast<Char>(*p));
    }
  }
  return out;
}

}  // namespace

std::string EscapeForHTML(std::string_view input) {
  return EscapeForHTMLImpl(input);
}

std::u16string EscapeForHTML(std::u16string_view input) {
  return EscapeForHTMLImpl(input);
}

}  // namespace base
