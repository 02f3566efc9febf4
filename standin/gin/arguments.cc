/*
 * Builds the TypeError for a script argument that was missing or did not convert.
 */
#include "gin/arguments.h"

#include "base/check_op.h"
#include "base/strings/stringprintf.h"
#include "v8/include/v8-exception.h"
#include "v8/include/v8-isolate.h"

namespace gin {

Arguments::Arguments(v8::Isolate* isolate,
                     const std::vector<v8::Value>& arguments)
    : isolate_(isolate), arguments_(&arguments) {}

void Arguments::ThrowError() const {
  if (insufficient_arguments_) {
    isolate_->ThrowException(
        v8::Exception::TypeError("Insufficient number of arguments."));
    return;
  }
  // GetNext moves next_ on before it converts, so the failed argument is at next_ - 1. With next_
  // at 0 that subtraction would wrap around.
  CHECK_GT(next_, 0u);
  isolate_->ThrowException(v8::Exception::TypeError(base::StringPrintf(
      "Error processing argument at index %d, conversion failure from %s",
      static_cast<int>(next_ - 1),
      V8ToString((*arguments_)[next_ - 1]).c_str())));
}

}  // namespace gin
