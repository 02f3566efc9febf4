/*
 * Carries a thrown value from Isolate::ThrowException() to the innermost TryCatch on the same
 * thread. The live scopes form a stack linked through `outer_`, with its top in the isolate's
 * `try_catch_`.
 */
#include "v8/include/v8-exception.h"

#include <utility>

#include "base/check_op.h"
#include "base/strings/strcat.h"
#include "v8/include/v8-isolate.h"

namespace v8 {

// static
Isolate* Isolate::GetCurrent() {
  // One per thread, as each worker thread runs its own engine instance.
  thread_local Isolate isolate;
  return &isolate;
}

Value Isolate::ThrowException(Value exception) {
  // The first exception wins. A later one is dropped, and is not passed to an outer scope either.
  if (try_catch_ && !try_catch_->exception_) {
    try_catch_->exception_ = std::move(exception);
  }
  return Value::Undefined();
}

// static
Value Exception::TypeError(std::string message) {
  scoped_refptr<Object> error = Object::New();
  error->Set("name", Value::String("TypeError"));
  error->Set("message", Value::String(std::move(message)));
  return Value::FromObject(std::move(error));
}

TryCatch::TryCatch(Isolate* isolate)
    : isolate_(isolate), outer_(isolate->try_catch_) {
  isolate_->try_catch_ = this;
}

TryCatch::~TryCatch() {
  // Scopes must end in reverse order of construction, or the isolate would be left pointing at a
  // destroyed one.
  CHECK_EQ(isolate_->try_catch_, this);
  isolate_->try_catch_ = outer_;
}

Value TryCatch::Exception() const {
  return exception_.value_or(Value::Undefined());
}

std::string TryCatch::Message() const {
  // A thrown value that is not an object also gives an empty message, so HasCaught() is the test
  // for a catch.
  if (!exception_ || !exception_->IsObject()) {
    return std::string();
  }
  Value name = exception_->AsObject()->Get("name");
  Value message = exception_->AsObject()->Get("message");
  return base::StrCat({name.IsString() ? name.StringValue() : "", ": ",
                       message.IsString() ? message.StringValue() : ""});
}

}  // namespace v8
