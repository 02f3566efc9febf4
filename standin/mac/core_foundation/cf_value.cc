/*
 * Reads typed values out of a CFValue, answering nullopt or null when it holds another kind, and
 * keeps CFObject's retain count.
 */
#include "mac/core_foundation/cf_value.h"

#include "base/check.h"

std::optional<int64_t> CFValue::AsInt64() const {
  if (const int64_t* i = std::get_if<int64_t>(&value_)) {
    return *i;
  }
  if (const double* d = std::get_if<double>(&value_)) {
    // The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int64_t>(*d);
  }
  return std::nullopt;
}

const std::string* CFValue::AsString() const {
  return std::get_if<std::string>(&value_);
}

const CFDictionary* CFValue::AsDictionary() const {
  const auto* d = std::get_if<std::shared_ptr<CFDictionary>>(&value_);
  return d ? d->get() : nullptr;
}

std::shared_ptr<CFObject> CFObject::Create(std::string description) {
  return std::make_shared<CFObject>(std::move(description));
}

void CFRetain(const CFObjectRef& object) {
  CHECK(object);
  ++object->count_;
}

void CFRelease(const CFObjectRef& object) {
  CHECK(object);
  // fetch_sub returns the count before the decrement, so 1 passes and leaves 0, and one more
  // release fails the check. Reaching 0 frees nothing; the shared_ptr owns the object.
  CHECK_GT(object->count_.fetch_sub(1), 0) << "over-released";
}
