// Exceptions: the error objects the engine makes (name and message) and the
// scope that catches what is thrown while it lives.
//
//   v8::TryCatch try_catch(v8::Isolate::GetCurrent());
//   function.AsObject()->Call({});
//   if (try_catch.HasCaught()) { … try_catch.Message() … }
//
// Threading: the thread of the isolate.

#ifndef V8_INCLUDE_V8_EXCEPTION_H_
#define V8_INCLUDE_V8_EXCEPTION_H_

#include <optional>
#include <string>

#include "base/memory/raw_ptr.h"
#include "v8/include/v8-isolate.h"
#include "v8/include/v8.h"

namespace v8 {

class Exception {
 public:
  // An object with "name" "TypeError" and "message" `message`.
  static Value TypeError(std::string message);
};

class TryCatch {
 public:
  // Catches what `isolate` throws until destroyed; nests.
  explicit TryCatch(Isolate* isolate);
  TryCatch(const TryCatch&) = delete;
  TryCatch& operator=(const TryCatch&) = delete;
  ~TryCatch();

  bool HasCaught() const { return exception_.has_value(); }
  // The first exception thrown; undefined when none was.
  Value Exception() const;
  // The caught error's "name: message"; empty when nothing was caught.
  std::string Message() const;

 private:
  friend class Isolate;

  const raw_ptr<Isolate> isolate_;
  const raw_ptr<TryCatch> outer_;
  std::optional<Value> exception_;
};

}  // namespace v8

#endif  // V8_INCLUDE_V8_EXCEPTION_H_
