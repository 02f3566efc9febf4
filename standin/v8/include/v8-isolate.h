// The script engine's instance of one thread: the renderer's main thread and
// each worker thread have their own. What an isolate carries here is the
// thrown exception on its way to the innermost v8::TryCatch.
//
//   v8::Isolate* isolate = v8::Isolate::GetCurrent();
//   isolate->ThrowException(v8::Exception::TypeError("…"));
//   return v8::Value::Undefined();
//
// Threading: the thread it belongs to.

#ifndef V8_INCLUDE_V8_ISOLATE_H_
#define V8_INCLUDE_V8_ISOLATE_H_

#include "v8/include/v8.h"

namespace v8 {

class TryCatch;

class Isolate {
 public:
  // The calling thread's isolate, made on its first use.
  static Isolate* GetCurrent();

  Isolate(const Isolate&) = delete;
  Isolate& operator=(const Isolate&) = delete;

  // Hands `exception` to the innermost TryCatch; with none it is dropped, as
  // an uncaught exception ends only the script that threw it. Returns
  // undefined, for the caller to return.
  Value ThrowException(Value exception);

 private:
  friend class TryCatch;
  Isolate() = default;

  TryCatch* try_catch_ = nullptr;
};

}  // namespace v8

#endif  // V8_INCLUDE_V8_ISOLATE_H_
