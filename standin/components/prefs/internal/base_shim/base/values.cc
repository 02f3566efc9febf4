/*
 * Implements a value that is null, a boolean, a number, a string, a dictionary or a list, with
 * lookups by key and by dotted path. The active alternative of the variant data_ is the only
 * record of the type, and the accessors consult it through type(). The Find and GetIf functions
 * answer a missing key or another type with null or nullopt, whereas the Get functions end the
 * process, so test the type before calling those. Clone makes deep copies by passing from Value to
 * Dict or List and back for each nested level.
 */
#include "base/values.h"

#include <cstdlib>
#include <utility>

namespace base {

namespace {
// Does not return, which is why the Get functions can go on to std::get and a dereference right
// after their check.
[[noreturn]] void WrongType() {
  std::abort();
}
}  // namespace

// --- Dict
// ---------------------------------------------------------------------

Value::Dict::Dict() = default;
Value::Dict::Dict(Dict&&) noexcept = default;
Value::Dict& Value::Dict::operator=(Dict&&) noexcept = default;
Value::Dict::~Dict() = default;

Value::Dict Value::Dict::Clone() const {
  Dict copy;
  for (const auto& [key, value] : storage_) {
    copy.storage_.emplace(key, value.Clone());
  }
  return copy;
}

const Value* Value::Dict::Find(std::string_view key) const {
  auto it = storage_.find(key);
  return it == storage_.end() ? nullptr : &it->second;
}

Value* Value::Dict::Find(std::string_view key) {
  auto it = storage_.find(key);
  return it == storage_.end() ? nullptr : &it->second;
}

// An absent key and a value of another type look the same to the caller. The other typed Find
// functions behave alike; use Find to tell the cases apart.
std::optional<bool> Value::Dict::FindBool(std::string_view key) const {
  const Value* v = Find(key);
  return v ? v->GetIfBool() : std::nullopt;
}

std::optional<int> Value::Dict::FindInt(std::string_view key) const {
  const Value* v = Find(key);
  return v ? v->GetIfInt() : std::nullopt;
}

const std::string* Value::Dict::FindString(std::string_view key) const {
  const Value* v = Find(key);
  return v ? v->GetIfString() : nullptr;
}

const Value::Dict* Value::Dict::FindDict(std::string_view key) const {
  const Value* v = Find(key);
  return v ? v->GetIfDict() : nullptr;
}

Value::Dict* Value::Dict::FindDict(std::string_view key) {
  Value* v = Find(key);
  return v ? v->GetIfDict() : nullptr;
}

const Value::List* Value::Dict::FindList(std::string_view key) const {
  const Value* v = Find(key);
  return v ? v->GetIfList() : nullptr;
}

// The typed overloads below wrap their argument and end here. An existing entry is assigned in
// place, which destroys its old contents: pointers into a replaced dictionary or string must not
// be used afterwards. Returns the stored value.
Value* Value::Dict::Set(std::string_view key, Value&& value) {
  auto it = storage_.find(key);
  if (it != storage_.end()) {
    it->second = std::move(value);
    return &it->second;
  }
  return &storage_.emplace(std::string(key), std::move(value)).first->second;
}
Value* Value::Dict::Set(std::string_view key, bool value) {
  return Set(key, Value(value));
}
Value* Value::Dict::Set(std::string_view key, int value) {
  return Set(key, Value(value));
}
Value* Value::Dict::Set(std::string_view key, double value) {
  return Set(key, Value(value));
}
Value* Value::Dict::Set(std::string_view key, std::string_view value) {
  return Set(key, Value(value));
}
// Without this overload a string literal would choose the bool one, because pointer to bool is a
// built-in conversion and is preferred to the one to string_view.
Value* Value::Dict::Set(std::string_view key, const char* value) {
  return Set(key, Value(value));
}
Value* Value::Dict::Set(std::string_view key, Dict&& value) {
  return Set(key, Value(std::move(value)));
}
Value* Value::Dict::Set(std::string_view key, List&& value) {
  return Set(key, Value(std::move(value)));
}

bool Value::Dict::Remove(std::string_view key) {
  auto it = storage_.find(key);
  if (it == storage_.end()) {
    return false;
  }
  storage_.erase(it);
  return true;
}

// Goes down one dictionary for each part of the path: "a.b.c" finds a, then b within it, then c. A
// missing or non-dictionary step gives null. Since a dot always splits, an entry whose own key
// contains a dot cannot be reached this way.
const Value* Value::Dict::FindByDottedPath(std::string_view path) const {
  const Dict* dict = this;
  while (true) {
    size_t dot = path.find('.');
    if (dot == std::string_view::npos) {
      return dict->Find(path);
    }
    const Value* next = dict->Find(path.substr(0, dot));
    if (!next || !next->is_dict()) {
      return nullptr;
    }
    dict = &next->GetDict();
    path = path.substr(dot + 1);
  }
}

Value* Value::Dict::FindByDottedPath(std::string_view path) {
  // Shares the const walk. The cast only takes back the const that as_const added, as this object
  // is not const here.
  return const_cast<Value*>(std::as_const(*this).FindByDottedPath(path));
}

std::optional<bool> Value::Dict::FindBoolByDottedPath(
    std::string_view path) const {
  const Value* v = FindByDottedPath(path);
  return v ? v->GetIfBool() : std::nullopt;
}

std::optional<int> Value::Dict::FindIntByDottedPath(
    std::string_view path) const {
  const Value* v = FindByDottedPath(path);
  return v ? v->GetIfInt() : std::nullopt;
}

const std::string* Value::Dict::FindStringByDottedPath(
    std::string_view path) const {
  const Value* v = FindByDottedPath(path);
  return v ? v->GetIfString() : nullptr;
}

// Creates the dictionaries missing along the path. A value of another type in the way is replaced
// by an empty dictionary: if a is 5, setting "a.b" discards the 5.
Value* Value::Dict::SetByDottedPath(std::string_view path, Value&& value) {
  Dict* dict = this;
  while (true) {
    size_t dot = path.find('.');
    if (dot == std::string_view::npos) {
      return dict->Set(path, std::move(value));
    }
    std::string_view part = path.substr(0, dot);
    Value* next = dict->Find(part);
    if (!next || !next->is_dict()) {
      next = dict->Set(part, Value(Dict()));
    }
    dict = &next->GetDict();
    path = path.substr(dot + 1);
  }
}

// Recurses so that dictionaries emptied by the removal can be dropped on the way back. With only
// a.b.c stored, removing it erases c, then b, then a; had b another entry, b and a would stay.
// Returns false, with nothing changed, when the path leads nowhere.
bool Value::Dict::RemoveByDottedPath(std::string_view path) {
  size_t dot = path.find('.');
  if (dot == std::string_view::npos) {
    return Remove(path);
  }
  std::string_view part = path.substr(0, dot);
  Dict* child = FindDict(part);
  if (!child || !child->RemoveByDottedPath(path.substr(dot + 1))) {
    return false;
  }
  if (child->empty()) {
    // Destroys the dictionary that child points to, so child must not be used after this.
    Remove(part);
  }
  return true;
}

bool Value::Dict::operator==(const Dict& other) const {
  return storage_ == other.storage_;
}

// --- List
// ---------------------------------------------------------------------

Value::List::List() = default;
Value::List::List(List&&) noexcept = default;
Value::List& Value::List::operator=(List&&) noexcept = default;
Value::List::~List() = default;

Value::List Value::List::Clone() const {
  List copy;
  for (const Value& value : storage_) {
    copy.storage_.push_back(value.Clone());
  }
  return copy;
}

// The other overloads wrap their argument in a Value and end here.
void Value::List::Append(Value&& value) {
  storage_.push_back(std::move(value));
}
void Value::List::Append(bool value) {
  Append(Value(value));
}
void Value::List::Append(int value) {
  Append(Value(value));
}
void Value::List::Append(double value) {
  Append(Value(value));
}
void Value::List::Append(std::string_view value) {
  Append(Value(value));
}
// Needed for the same reason as Dict::Set with a const char*: a literal would otherwise be
// appended as a bool.
void Value::List::Append(const char* value) {
  Append(Value(value));
}
void Value::List::Append(Dict&& value) {
  Append(Value(std::move(value)));
}
void Value::List::Append(List&& value) {
  Append(Value(std::move(value)));
}

bool Value::List::operator==(const List& other) const {
  return storage_ == other.storage_;
}

// --- Value
// --------------------------------------------------------------------

Value::Value() = default;
// Gives the zero or empty value of the type. BINARY has no storage in data_, so asking for it
// yields a null value.
Value::Value(Type type) {
  switch (type) {
    case Type::NONE:
    case Type::BINARY:
      break;
    case Type::BOOLEAN:
      data_ = false;
      break;
    case Type::INTEGER:
      data_ = 0;
      break;
    case Type::DOUBLE:
      data_ = 0.0;
      break;
    case Type::STRING:
      data_ = std::string();
      break;
    case Type::DICT:
      data_ = std::make_unique<Dict>();
      break;
    case Type::LIST:
      data_ = std::make_unique<List>();
      break;
  }
}
Value::Value(bool value) : data_(value) {}
Value::Value(int value) : data_(value) {}
Value::Value(double value) : data_(value) {}
Value::Value(std::string_view value) : data_(std::string(value)) {}
// The pointer must not be null, since std::string is built from it.
Value::Value(const char* value) : data_(std::string(value)) {}
Value::Value(std::string&& value) : data_(std::move(value)) {}
Value::Value(const std::string& value) : data_(value) {}
// Dictionaries and lists sit behind a pointer, which is what lets a Value contain a container of
// further Values.
Value::Value(Dict&& value) : data_(std::make_unique<Dict>(std::move(value))) {}
Value::Value(List&& value) : data_(std::make_unique<List>(std::move(value))) {}
// After a move the source of a dictionary or list still reports that type, but its pointer is
// null. Assign it a new value before reading it again.
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

const char* Value::GetTypeName(Type type) {
  switch (type) {
    case Type::NONE:
      return "null";
    case Type::BOOLEAN:
      return "boolean";
    case Type::INTEGER:
      return "integer";
    case Type::DOUBLE:
      return "double";
    case Type::STRING:
      return "string";
    case Type::BINARY:
      return "binary";
    case Type::DICT:
      return "dictionary";
    case Type::LIST:
      return "list";
  }
  return "unknown";
}

Value Value::Clone() const {
  switch (type()) {
    case Type::DICT:
      return Value(GetDict().Clone());
    case Type::LIST:
      return Value(GetList().Clone());
    case Type::BOOLEAN:
      return Value(GetBool());
    case Type::INTEGER:
      return Value(GetInt());
    case Type::DOUBLE:
      return Value(std::get<double>(data_));
    case Type::STRING:
      return Value(GetString());
    default:
      return Value();
  }
}

// The cases are positions in the variant data_, so its alternatives must keep this order;
// inserting one in the middle would shift the types after it. BINARY is not among the results.
Value::Type Value::type() const {
  switch (data_.index()) {
    case 1:
      return Type::BOOLEAN;
    case 2:
      return Type::INTEGER;
    case 3:
      return Type::DOUBLE;
    case 4:
      return Type::STRING;
    case 5:
      return Type::DICT;
    case 6:
      return Type::LIST;
    default:
      return Type::NONE;
  }
}

std::optional<bool> Value::GetIfBool() const {
  return is_bool() ? std::optional<bool>(GetBool()) : std::nullopt;
}
std::optional<int> Value::GetIfInt() const {
  return is_int() ? std::optional<int>(GetInt()) : std::nullopt;
}
// Accepts integers too, so 3 is returned as 3.0. The reverse does not hold: GetIfInt gives nullopt
// for 3.0.
std::optional<double> Value::GetIfDouble() const {
  return (is_int() || is_double()) ? std::optional<double>(GetDouble())
                                   : std::nullopt;
}
const std::string* Value::GetIfString() const {
  return std::get_if<std::string>(&data_);
}
std::string* Value::GetIfString() {
  return std::get_if<std::string>(&data_);
}
const Value::Dict* Value::GetIfDict() const {
  return is_dict() ? &GetDict() : nullptr;
}
Value::Dict* Value::GetIfDict() {
  return is_dict() ? &GetDict() : nullptr;
}
const Value::List* Value::GetIfList() const {
  return is_list() ? &GetList() : nullptr;
}
Value::List* Value::GetIfList() {
  return is_list() ? &GetList() : nullptr;
}

bool Value::GetBool() const {
  if (!is_bool())
    WrongType();
  return std::get<bool>(data_);
}
int Value::GetInt() const {
  if (!is_int())
    WrongType();
  return std::get<int>(data_);
}
// JSON text such as "3" is parsed as an integer, so a caller that wants a double gets it widened
// here, which loses nothing for a 32-bit int.
double Value::GetDouble() const {
  if (is_int())
    return std::get<int>(data_);
  if (!is_double())
    WrongType();
  return std::get<double>(data_);
}
const std::string& Value::GetString() const {
  if (!is_string())
    WrongType();
  return std::get<std::string>(data_);
}
std::string& Value::GetString() {
  if (!is_string())
    WrongType();
  return std::get<std::string>(data_);
}
const Value::Dict& Value::GetDict() const {
  if (!is_dict())
    WrongType();
  return *std::get<std::unique_ptr<Dict>>(data_);
}
Value::Dict& Value::GetDict() {
  if (!is_dict())
    WrongType();
  return *std::get<std::unique_ptr<Dict>>(data_);
}
const Value::List& Value::GetList() const {
  if (!is_list())
    WrongType();
  return *std::get<std::unique_ptr<List>>(data_);
}
Value::List& Value::GetList() {
  if (!is_list())
    WrongType();
  return *std::get<std::unique_ptr<List>>(data_);
}
// Ends the process on another type, as GetDict does. Only the contents are moved out: the Dict
// object stays in place, so this value is still a dictionary.
Value::Dict Value::TakeDict() && {
  return std::move(GetDict());
}
Value::List Value::TakeList() && {
  return std::move(GetList());
}

// Types are compared first, without numeric conversion: integer 1 and double 1.0 are unequal.
bool Value::operator==(const Value& other) const {
  if (type() != other.type()) {
    return false;
  }
  switch (type()) {
    // Containers are compared by content. Comparing data_ would compare the two pointers, and
    // equal dictionaries held by different values would count as different.
    case Type::DICT:
      return GetDict() == other.GetDict();
    case Type::LIST:
      return GetList() == other.GetList();
    case Type::NONE:
      return true;
    default:
      // Doubles follow the usual floating-point rules, so a NaN is unequal even to itself.
      return data_ == other.data_;
  }
}

}  // namespace base
