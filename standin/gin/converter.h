// Conversions of script values to native ones, by the platform's binding
// rules: a string only from a string, a 32-bit integer only from a number
// that is one, a boolean from any value by its truthiness.
//
//   std::string text;
//   if (!gin::ConvertFromV8(isolate, value, &text)) { … }
//
// Threading: the isolate's thread.

#ifndef GIN_CONVERTER_H_
#define GIN_CONVERTER_H_

#include <stdint.h>

#include <string>
#include <utility>

#include "v8/include/v8.h"

namespace v8 {
class Isolate;
}

namespace gin {

template <typename T>
struct Converter;

template <>
struct Converter<std::string> {
  static bool FromV8(v8::Isolate* isolate, v8::Value value, std::string* out);
};

template <>
struct Converter<int32_t> {
  static bool FromV8(v8::Isolate* isolate, v8::Value value, int32_t* out);
};

// Never fails.
template <>
struct Converter<bool> {
  static bool FromV8(v8::Isolate* isolate, v8::Value value, bool* out);
};

template <typename T>
bool ConvertFromV8(v8::Isolate* isolate, v8::Value value, T* out) {
  return Converter<T>::FromV8(isolate, std::move(value), out);
}

// The value as the script's String() would print it.
std::string V8ToString(const v8::Value& value);

}  // namespace gin

#endif  // GIN_CONVERTER_H_
