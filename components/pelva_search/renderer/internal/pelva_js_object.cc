/*
 * Adds native functions to one shared global object, creating it when needed, so that several
 * callers can each add theirs in any order.
 */
#include "components/pelva_search/renderer/internal/pelva_js_object.h"

#include <utility>

#include "base/check.h"

namespace pelva_search::internal {

namespace {
constexpr char kPelvaObject[] = "pelva";
}  // namespace

void SetPelvaFunction(v8::Local<v8::Context> context,
                      std::string_view name,
                      v8::FunctionCallback function) {
  CHECK(!context.IsEmpty());
  v8::Object* global = context->Global();
  v8::Value pelva = global->Get(kPelvaObject);
  // Covers both a missing property and one that a script has set to, say, a number.
  if (!pelva.IsObject()) {
    pelva = v8::Value::FromObject(v8::Object::New());
    global->Set(kPelvaObject, pelva);
  }
  pelva.AsObject()->Set(
      name,
      v8::Value::FromObject(v8::Object::NewFunction(std::move(function))));
}

}  // namespace pelva_search::internal
