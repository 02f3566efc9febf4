// The script engine as far as the system's renderer code touches it: a
// script context is a global object holding named properties, and objects
// may be native functions. No script runs here (page scripts run only in a
// real browser); this is the object model that bindings are installed into
// and that tests call through.
//
//   v8::Local<v8::Context> context = frame->GetScriptContext(5);
//   context->Global()->Set("cf_worker", v8::Value::FromObject(
//       v8::Object::New()));
//   v8::Value fn = context->Global()->Get("cf_worker").AsObject()->Get("f");
//   fn.AsObject()->Call({v8::Value::String("x")});
//
// Threading: the thread of the frame whose context it is.

#ifndef V8_INCLUDE_V8_H_
#define V8_INCLUDE_V8_H_

#include <stdint.h>

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/ref_counted.h"
#include "base/memory/scoped_refptr.h"

namespace v8 {

// A non-owning handle, as the engine's handles are to the embedder: the
// context or object it names is kept alive by its owner.
template <typename T>
class Local {
 public:
  Local() = default;
  explicit Local(T* pointer) : pointer_(pointer) {}
  bool IsEmpty() const { return pointer_ == nullptr; }
  T* operator->() const { return pointer_; }
  T* get() const { return pointer_; }
  friend bool operator==(const Local& a, const Local& b) {
    return a.pointer_ == b.pointer_;
  }

 private:
  T* pointer_ = nullptr;
};

class Object;

// Attributes of a property, as flags.
enum PropertyAttribute { None = 0, ReadOnly = 1 << 0, DontEnum = 1 << 1 };

// The engine's well-known symbols, as the property names they key.
class Symbol {
 public:
  static std::string_view GetToStringTag() { return "Symbol.toStringTag"; }
};

// undefined, a boolean, a number, a string or an object (functions are
// objects).
class Value {
 public:
  Value() = default;
  static Value Undefined() { return Value(); }
  static Value Boolean(bool value);
  static Value Number(double value);
  static Value String(std::string value);
  static Value FromObject(scoped_refptr<Object> object);

  Value(const Value&);
  Value& operator=(const Value&);
  Value(Value&&);
  Value& operator=(Value&&);
  ~Value();

  bool IsUndefined() const;
  bool IsBoolean() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsObject() const;
  bool IsFunction() const;

  // REQUIRES: the matching Is...() holds.
  bool BooleanValue() const;
  double NumberValue() const;
  const std::string& StringValue() const;
  Object* AsObject() const;

 private:
  std::variant<std::monostate, bool, double, std::string, scoped_refptr<Object>>
      value_;
};

// Arguments in, result out (undefined for none).
using FunctionCallback =
    base::RepeatingCallback<Value(const std::vector<Value>& arguments)>;

class Object : public base::RefCounted<Object> {
 public:
  static scoped_refptr<Object> New();
  static scoped_refptr<Object> NewFunction(FunctionCallback callback);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool Has(std::string_view name) const;
  // Undefined for a property not set.
  Value Get(std::string_view name) const;
  void Set(std::string_view name, Value value);
  // In name order.
  std::vector<std::string> GetPropertyNames() const;

  bool IsFunction() const { return !function_.is_null(); }
  // REQUIRES: IsFunction().
  Value Call(const std::vector<Value>& arguments) const;

  // Objects made from a function template: their prototype, whose
  // properties Has() and Get() also find, and their constructor's name
  // (empty for other objects).
  Object* GetPrototype() const { return prototype_.get(); }
  const std::string& GetConstructorName() const { return constructor_name_; }
  // The attributes of an own property (None for one not set).
  PropertyAttribute GetPropertyAttributes(std::string_view name) const;

 private:
  friend class base::RefCounted<Object>;
  friend class FunctionTemplate;
  Object();
  ~Object();

  std::map<std::string, Value, std::less<>> properties_;
  FunctionCallback function_;
  scoped_refptr<Object> prototype_;
  std::string constructor_name_;
  std::map<std::string, PropertyAttribute, std::less<>> attributes_;
};

// The properties a function template gives the prototype of its instances.
class ObjectTemplate {
 public:
  ObjectTemplate();
  ObjectTemplate(const ObjectTemplate&) = delete;
  ObjectTemplate& operator=(const ObjectTemplate&) = delete;
  ~ObjectTemplate();

  void Set(std::string_view name,
           Value value,
           PropertyAttribute attributes = None);

 private:
  friend class FunctionTemplate;
  struct Property {
    std::string name;
    Value value;
    PropertyAttribute attributes;
  };
  std::vector<Property> properties_;
};

// A constructor made by the embedder: instances get a fresh prototype with
// the template's properties and the template's class name as their
// constructor's name.
class FunctionTemplate : public base::RefCounted<FunctionTemplate> {
 public:
  static scoped_refptr<FunctionTemplate> New();
  FunctionTemplate(const FunctionTemplate&) = delete;
  FunctionTemplate& operator=(const FunctionTemplate&) = delete;

  void SetClassName(std::string name) { class_name_ = std::move(name); }
  ObjectTemplate* PrototypeTemplate() { return &prototype_template_; }
  scoped_refptr<Object> NewInstance() const;

 private:
  friend class base::RefCounted<FunctionTemplate>;
  FunctionTemplate();
  ~FunctionTemplate();

  std::string class_name_;
  ObjectTemplate prototype_template_;
};

// One script context of a frame's document in one world.
class Context {
 public:
  Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context();

  Object* Global() const { return global_.get(); }

 private:
  const scoped_refptr<Object> global_;
};

}  // namespace v8

#endif  // V8_INCLUDE_V8_H_
