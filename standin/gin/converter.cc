/*
 * Converts script values to native strings, integers and booleans, and prints values as text for
 * error messages. The string and integer converters return false without writing the output when
 * the value does not fit; the boolean one accepts any value. V8ToString leaves numbers to
 * NumberToString.
 */
#include "gin/converter.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace gin {

namespace {

// The script's number-to-string: integers below 1e21 in full, others in
// the shortest form that reads back, with the exponent as the script
// writes it ("1e-7", "1.5e+300").
std::string NumberToString(double number) {
  if (std::isnan(number)) {
    return "NaN";
  }
  if (std::isinf(number)) {
    return number < 0 ? "-Infinity" : "Infinity";
  }
  if (number == 0) {
    return "0";  // Also for -0.
  }
  char buffer[64];
  // Fixed notation is asked for because to_chars would otherwise pick the shorter form, such as
  // "1e+20" for 1e20. Below 1e21 there are at most 21 digits and a sign, so the buffer is large
  // enough.
  if (number == std::trunc(number) && std::fabs(number) < 1e21) {
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), number,
                                      std::chars_format::fixed);
    return std::string(buffer, end);
  }
  auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), number);
  std::string text(buffer, end);
  const size_t e = text.find('e');
  if (e == std::string::npos) {
    return text;
  }
  // to_chars writes at least two exponent digits, so leading zeros are cut: "1e-07" has the
  // exponent "-07", which gives the sign "-" and the digits "7", joined as "1e-7".
  std::string exponent = text.substr(e + 1);
  const char sign = exponent[0] == '-' ? '-' : '+';
  const size_t digits = exponent.find_first_not_of("+-0");
  return text.substr(0, e + 1) + sign +
         (digits == std::string::npos ? "0" : exponent.substr(digits));
}

}  // namespace

bool Converter<std::string>::FromV8(v8::Isolate* isolate,
                                    v8::Value value,
                                    std::string* out) {
  if (!value.IsString()) {
    return false;
  }
  *out = value.StringValue();
  return true;
}

bool Converter<int32_t>::FromV8(v8::Isolate* isolate,
                                v8::Value value,
                                int32_t* out) {
  if (!value.IsNumber()) {
    return false;
  }
  // NaN fails the first comparison below because it equals nothing; infinity passes that one and
  // fails the range check. The range must be checked before the cast, which is undefined for a
  // double that does not fit.
  const double number = value.NumberValue();
  // -0 is no 32-bit integer to the engine.
  if (number != std::trunc(number) || (std::signbit(number) && number == 0) ||
      number < std::numeric_limits<int32_t>::min() ||
      number > std::numeric_limits<int32_t>::max()) {
    return false;
  }
  *out = static_cast<int32_t>(number);
  return true;
}

bool Converter<bool>::FromV8(v8::Isolate* isolate, v8::Value value, bool* out) {
  // NaN needs its own test, since NaN != 0 is true. Undefined reaches the last branch and gives
  // false.
  if (value.IsBoolean()) {
    *out = value.BooleanValue();
  } else if (value.IsNumber()) {
    *out = value.NumberValue() != 0 && !std::isnan(value.NumberValue());
  } else if (value.IsString()) {
    *out = !value.StringValue().empty();
  } else {
    *out = value.IsObject();
  }
  return true;
}

std::string V8ToString(const v8::Value& value) {
  if (value.IsUndefined()) {
    return "undefined";
  }
  if (value.IsBoolean()) {
    return value.BooleanValue() ? "true" : "false";
  }
  if (value.IsNumber()) {
    return NumberToString(value.NumberValue());
  }
  if (value.IsString()) {
    return value.StringValue();
  }
  return value.IsFunction() ? "function () { [native code] }"
                            : "[object Object]";
}

}  // namespace gin
