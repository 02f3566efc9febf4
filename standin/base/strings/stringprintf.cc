/*
 * Appends printf-style output to a std::string; StringAppendV does the formatting for the other
 * three functions. Short results pass through a stack buffer, longer ones are formatted a second
 * time straight into the string.
 */
#include "base/strings/stringprintf.h"

#include <stdio.h>

namespace base {

void StringAppendV(std::string* dst, const char* format, va_list ap) {
  char stack_buf[256];
  va_list copy;
  // vsnprintf uses up the list it is given, so each pass gets a copy and `ap` stays fit for the
  // second.
  va_copy(copy, ap);
  int n = vsnprintf(stack_buf, sizeof(stack_buf), format, copy);
  va_end(copy);
  if (n < 0) {
    return;
  }
  // `n` leaves out the terminator: 255 characters fit, 256 do not.
  if (static_cast<size_t>(n) < sizeof(stack_buf)) {
    dst->append(stack_buf, static_cast<size_t>(n));
    return;
  }
  size_t old = dst->size();
  // The extra byte is for vsnprintf's terminator; the last resize drops it.
  dst->resize(old + static_cast<size_t>(n) + 1);
  va_copy(copy, ap);
  vsnprintf(dst->data() + old, static_cast<size_t>(n) + 1, format, copy);
  va_end(copy);
  dst->resize(old + static_cast<size_t>(n));
}

std::string StringPrintV(const char* format, va_list ap) {
  std::string s;
  StringAppendV(&s, format, ap);
  return s;
}

std::string StringPrintf(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string s = StringPrintV(format, ap);
  va_end(ap);
  return s;
}

void StringAppendF(std::string* dst, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  StringAppendV(dst, format, ap);
  va_end(ap);
}

}  // namespace base
