// The arguments of a native function called from script, taken in order
// by the platform's conversion rules (gin/converter.h). A failed or missing
// one is thrown as the platform's TypeError.
//
//   gin::Arguments args(isolate, arguments);
//   std::string query;
//   if (!args.GetNext(&query)) {
//     args.ThrowError();
//     return v8::Value::Undefined();
//   }
//
// Lifetimes: `arguments` outlives the Arguments. Threading: the isolate's
// thread.

#ifndef GIN_ARGUMENTS_H_
#define GIN_ARGUMENTS_H_

#include <stddef.h>

#include <vector>

#include "base/memory/raw_ptr.h"
#include "gin/converter.h"
#include "v8/include/v8.h"

namespace v8 {
class Isolate;
}

namespace gin {

class Arguments {
 public:
  Arguments(v8::Isolate* isolate, const std::vector<v8::Value>& arguments);
  Arguments(const Arguments&) = delete;
  Arguments& operator=(const Arguments&) = delete;

  v8::Isolate* isolate() const { return isolate_; }

  // Converts the next argument; false when there is none or it does not
  // convert (ThrowError then says which).
  template <typename T>
  bool GetNext(T* out) {
    if (next_ >= arguments_->size()) {
      insufficient_arguments_ = true;
      return false;
    }
    return ConvertFromV8(isolate_, (*arguments_)[next_++], out);
  }

  // Throws the TypeError of the last GetNext that failed: "Insufficient
  // number of arguments." or "Error processing argument at index %d,
  // conversion failure from %s" (zero-based index, the value's text).
  void ThrowError() const;

 private:
  const raw_ptr<v8::Isolate> isolate_;
  const raw_ptr<const std::vector<v8::Value>> arguments_;
  size_t next_ = 0;
  bool insufficient_arguments_ = false;
};

}  // namespace gin

#endif  // GIN_ARGUMENTS_H_
