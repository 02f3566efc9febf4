/*
 * Implements script values and objects as plain C++ data: a value is a tagged variant, and an
 * object is a reference-counted map of named values that may also hold a callback. Property
 * look-ups fall back from an object to its prototype. FunctionTemplate::NewInstance() joins the
 * pieces, turning the properties gathered in an ObjectTemplate into the prototype of a new
 * instance. A context owns one object as its global.
 */
#include "v8/include/v8.h"

#include <utility>

#include "base/check.h"

namespace v8 {

Value Value::Boolean(bool value) {
  Value result;
  result.value_ = value;
  return result;
}

Value Value::Number(double value) {
  Value result;
  result.value_ = value;
  return result;
}

Value Value::String(std::string value) {
  Value result;
  result.value_ = std::move(value);
  return result;
}

Value Value::FromObject(scoped_refptr<Object> object) {
  // A null object is refused here, so IsFunction() can dereference the pointer once IsObject()
  // holds.
  CHECK(object);
  Value result;
  result.value_ = std::move(object);
  return result;
}

// Copying a value that holds an object copies the reference, not the object: a property set
// through one copy shows through the other.
Value::Value(const Value&) = default;
Value& Value::operator=(const Value&) = default;
Value::Value(Value&&) = default;
Value& Value::operator=(Value&&) = default;
Value::~Value() = default;

bool Value::IsUndefined() const {
  return std::holds_alternative<std::monostate>(value_);
}
bool Value::IsBoolean() const {
  return std::holds_alternative<bool>(value_);
}
bool Value::IsNumber() const {
  return std::holds_alternative<double>(value_);
}
bool Value::IsString() const {
  return std::holds_alternative<std::string>(value_);
}
bool Value::IsObject() const {
  return std::holds_alternative<scoped_refptr<Object>>(value_);
}
bool Value::IsFunction() const {
  return IsObject() && AsObject()->IsFunction();
}

bool Value::BooleanValue() const {
  return std::get<bool>(value_);
}
double Value::NumberValue() const {
  return std::get<double>(value_);
}
// The reference points into this value and ends with it, or when another value is assigned to it.
const std::string& Value::StringValue() const {
  return std::get<std::string>(value_);
}
// The caller gets no reference of its own, so the pointer is good only while some value or
// scoped_refptr still holds the object.
Object* Value::AsObject() const {
  return std::get<scoped_refptr<Object>>(value_).get();
}

// static
scoped_refptr<Object> Object::New() {
  return base::WrapRefCounted(new Object());
}

// static
scoped_refptr<Object> Object::NewFunction(FunctionCallback callback) {
  CHECK(!callback.is_null());
  scoped_refptr<Object> function = New();
  function->function_ = std::move(callback);
  return function;
}

Object::Object() = default;
Object::~Object() = default;

bool Object::Has(std::string_view name) const {
  return properties_.find(name) != properties_.end() ||
         (prototype_ && prototype_->Has(name));
}

// An own property wins over one of the same name on the prototype, even when its value is
// undefined.
Value Object::Get(std::string_view name) const {
  auto it = properties_.find(name);
  if (it != properties_.end()) {
    return it->second;
  }
  return prototype_ ? prototype_->Get(name) : Value();
}

void Object::Set(std::string_view name, Value value) {
  // Writes to this object alone, so a prototype's property of the same name is hidden, not
  // changed.
  properties_.insert_or_assign(std::string(name), std::move(value));
}

std::vector<std::string> Object::GetPropertyNames() const {
  std::vector<std::string> names;
  for (const auto& [name, value] : properties_) {
    names.push_back(name);
  }
  return names;
}

Value Object::Call(const std::vector<Value>& arguments) const {
  CHECK(IsFunction());
  return function_.Run(arguments);
}

PropertyAttribute Object::GetPropertyAttributes(std::string_view name) const {
  auto it = attributes_.find(name);
  return it == attributes_.end() ? None : it->second;
}

ObjectTemplate::ObjectTemplate() = default;
ObjectTemplate::~ObjectTemplate() = default;

void ObjectTemplate::Set(std::string_view name,
                         Value value,
                         PropertyAttribute attributes) {
  // Repeated names are all kept here; NewInstance() applies them in order, so the last one wins.
  properties_.push_back({std::string(name), std::move(value), attributes});
}

// static
scoped_refptr<FunctionTemplate> FunctionTemplate::New() {
  return base::WrapRefCounted(new FunctionTemplate());
}

FunctionTemplate::FunctionTemplate() = default;
FunctionTemplate::~FunctionTemplate() = default;

scoped_refptr<Object> FunctionTemplate::NewInstance() const {
  // Each instance gets its own prototype, so setting a property on one prototype leaves other
  // instances alone. Values that are objects are still shared between them.
  scoped_refptr<Object> prototype = Object::New();
  for (const ObjectTemplate::Property& property :
       prototype_template_.properties_) {
    prototype->Set(property.name, property.value);
    prototype->attributes_.insert_or_assign(property.name,
                                            property.attributes);
  }
  scoped_refptr<Object> instance = Object::New();
  instance->prototype_ = std::move(prototype);
  // Copied at creation, so a later SetClassName() affects new instances only.
  instance->constructor_name_ = class_name_;
  return instance;
}

Context::Context() : global_(Object::New()) {}
Context::~Context() = default;

}  // namespace v8
