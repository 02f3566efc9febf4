/*
 * Formats a line with printf rules, prints it and records it as a call, which NSLogLines() later
 * finds by its prefix and unwraps.
 */
#include "mac/foundation/ns_log.h"

#include <stdarg.h>
#include <stdio.h>

#include <string_view>

#include "mac/os_version.h"

namespace {
constexpr std::string_view kPrefix = "NSLog(";
}  // namespace

void NSLog(const char* format, ...) {
  // "%@" becomes "%s": the stand-in's objects describe themselves as text.
  std::string printf_format;
  for (const char* p = format; *p; ++p) {
    if (p[0] == '%' && p[1] == '@') {
      printf_format += "%s";
      ++p;
    } else if (p[0] == '%' && p[1] == '%') {
      // Taken as a pair, so "%%@" prints "%@" and its second half is not read as an object.
      printf_format += "%%";
      ++p;
    } else {
      printf_format += *p;
    }
  }
  va_list args;
  va_start(args, format);
  // The first vsnprintf() only measures and uses up its list, so the second needs its own.
  va_list copy;
  va_copy(copy, args);
  int size = vsnprintf(nullptr, 0, printf_format.c_str(), copy);
  va_end(copy);
  std::string line(size > 0 ? static_cast<size_t>(size) : 0, '\0');
  if (size > 0) {
    vsnprintf(line.data(), line.size() + 1, printf_format.c_str(), args);
  }
  va_end(args);
  fprintf(stderr, "%s\n", line.c_str());
  mac::RecordCall(std::string(kPrefix) + line + ")");
}

namespace mac {

std::vector<std::string> NSLogLines() {
  std::vector<std::string> lines;
  for (const std::string& call : RecordedCalls()) {
    if (call.starts_with(kPrefix)) {
      // "NSLog(hi)" has 9 characters: 6 of prefix and the closing parenthesis go, leaving the 2 of
      // "hi".
      lines.push_back(call.substr(kPrefix.size(), call.size() - kPrefix.size() - 1));
    }
  }
  return lines;
}

}  // namespace mac
