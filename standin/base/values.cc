/*
 * Implements a tree of JSON-like data: a Value holds one alternative of a variant, and its Dict
 * and List hold further Values, so cloning and comparing recurse through all three. Typed lookups
 * find a Value by key or dotted path, then pass it to a GetIf accessor that yields nothing on the
 * wrong type, while the plain Get accessors stop the program instead. Typed setters wrap their
 * argument in a Value and share one insertion routine. A Dict gives each Value its own allocation
 * and a List stores them in place, which decides how long pointers to them stay good.
 */
#include "base/values.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "base/check.h"
#include "base/json/json_writer.h"
#include "base/logging.h"
#include "base/strings/utf_string_conversions.h"

namespace base {

namespace {

constexpr size_t kIndexOf(Value::Type type) {
  return static_cast<size_t>(type);
}

// Splits "a.b.c" into the dictionary path "a.b" and the last key "c".
bool SplitLastComponent(std::string_view path, std::string_view* parent,
                        std::string_view* key) {
  size_t dot = path.rfind('.');
  // Without a dot the whole path is the key, and the empty parent makes FindDictPath return the
  // starting dictionary.
  if (dot == std::string_view::npos) {
    *parent = std::string_view();
    *key = path;
  } else {
    *parent = path.substr(0, dot);
    *key = path.substr(dot + 1);
  }
  // An empty last key, as in "" or "a.", is refused, and FindByDottedPath then returns null.
  return !key->empty();
}

// A template so that const and non-const callers share one walk; the pointer type picks the
// matching FindDict overload.
template <typename DictT>
auto* FindDictPath(DictT* dict, std::string_view path) {
  // Returns the dictionary at `path` ("" is `dict` itself).
  using Result = DictT*;
  Result current = dict;
  if (path.empty()) {
    return current;
  }
  // FindDict gives null for a missing key or a value of another type, which ends the walk and
  // becomes the result. For "a.b" the first pass looks up "a" and cuts the path to "b"; the second
  // finds no dot, looks up "b" and stops.
  while (current) {
    size_t dot = path.find('.');
    std::string_view part = path.substr(0, dot);
    current = current->FindDict(part);
    // This exit must come before the cut below: npos + 1 wraps to 0, so the path would never get
    // shorter.
    if (dot == std::string_view::npos) {
      break;
    }
    path.remove_prefix(dot + 1);
  }
  return current;
}

}  // namespace

// --- Value -----------------------------------------------------------------

Value::Value() noexcept = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

// Builds the zero or empty value of a type, such as false, 0 or an empty list. NONE needs no
// emplace because a default data_ already stands for it.
Value::Value(Type type) {
  switch (type) {
    case Type::NONE:
      break;
    case Type::BOOLEAN:
      data_.emplace<bool>(false);
      break;
    case Type::INTEGER:
      data_.emplace<int>(0);
      break;
    case Type::DOUBLE:
      data_.emplace<double>(0.0);
      break;
    case Type::STRING:
      data_.emplace<std::string>();
      break;
    case Type::BINARY:
      data_.emplace<BlobStorage>();
      break;
    case Type::DICT:
      data_.emplace<Dict>();
      break;
    case Type::LIST:
      data_.emplace<List>();
      break;
  }
}

Value::Value(bool value) : data_(std::in_place_type<bool>, value) {}
Value::Value(int value) : data_(std::in_place_type<int>, value) {}
// Comparisons depend on the replacement below as well: a NaN is unequal to itself and has no place
// in an order, so a clone would differ from its source and operator< could not be used for
// sorting.
Value::Value(double value) : data_(std::in_place_type<double>, value) {
  if (!std::isfinite(value)) {
    // JSON has no such number; one bad value must not make a whole
    // preferences file unwritable.
    LOG(ERROR) << "Non-finite (i.e. NaN or positive/negative infinity) "
                  "values cannot be represented in JSON; using 0.0 instead";
    data_.emplace<double>(0.0);
  }
}
Value::Value(const char* value)
    : data_(std::in_place_type<std::string>, value) {}
Value::Value(std::string_view value)
    : data_(std::in_place_type<std::string>, value) {}
Value::Value(std::string&& value) noexcept
    : data_(std::in_place_type<std::string>, std::move(value)) {}
Value::Value(const std::string& value)
    : data_(std::in_place_type<std::string>, value) {}
// Strings are held as UTF-8 whatever the input, so the string getters and comparisons deal with
// one encoding.
Value::Value(const char16_t* value)
    : data_(std::in_place_type<std::string>, UTF16ToUTF8(value)) {}
Value::Value(std::u16string_view value)
    : data_(std::in_place_type<std::string>, UTF16ToUTF8(value)) {}
// Copies the bytes, so the span need only be valid during the call; the BlobStorage overload takes
// over an existing buffer instead.
Value::Value(std::span<const uint8_t> value)
    : data_(std::in_place_type<BlobStorage>, value.begin(), value.end()) {}
Value::Value(BlobStorage&& value) noexcept
    : data_(std::in_place_type<BlobStorage>, std::move(value)) {}
Value::Value(Dict&& value) noexcept
    : data_(std::in_place_type<Dict>, std::move(value)) {}
Value::Value(List&& value) noexcept
    : data_(std::in_place_type<List>, std::move(value)) {}

// Makes a deep copy. Dictionaries and lists call back into this method for each element, so the
// recursion goes as deep as the nesting.
Value Value::Clone() const {
  switch (type()) {
    case Type::NONE:
      return Value();
    case Type::BOOLEAN:
      return Value(GetBool());
    case Type::INTEGER:
      return Value(GetInt());
    case Type::DOUBLE:
      return Value(std::get<double>(data_));
    case Type::STRING:
      return Value(GetString());
    case Type::BINARY:
      return Value(BlobStorage(GetBlob()));
    case Type::DICT:
      return Value(GetDict().Clone());
    case Type::LIST:
      return Value(GetList().Clone());
  }
  // Each type returns from its own case above. A new type needs a case here, one in the
  // constructor that takes a Type, and a name in GetTypeName.
  NOTREACHED();
}

// static
const char* Value::GetTypeName(Type type) {
  // Indexed by the numeric value of the type, so the names must stay in the order of the
  // enumerators.
  static constexpr const char* kNames[] = {
      "null", "boolean", "integer", "double",
      "string", "binary", "dictionary", "list"};
  return kNames[kIndexOf(type)];
}

// The GetIf accessors report a wrong type as nullopt or null rather than stopping the program,
// which lets the Find methods of Dict pass their result straight on.
std::optional<bool> Value::GetIfBool() const {
  return is_bool() ? std::optional<bool>(std::get<bool>(data_)) : std::nullopt;
}
std::optional<int> Value::GetIfInt() const {
  return is_int() ? std::optional<int>(std::get<int>(data_)) : std::nullopt;
}
std::optional<double> Value::GetIfDouble() const {
  if (is_double()) {
    return std::get<double>(data_);
  }
  // An integer is accepted and widened, so 3 reads as 3.0. The reverse does not hold: GetIfInt
  // gives nullopt for 3.0.
  if (is_int()) {
    return static_cast<double>(std::get<int>(data_));
  }
  return std::nullopt;
}
const std::string* Value::GetIfString() const {
  return std::get_if<std::string>(&data_);
}
std::string* Value::GetIfString() {
  return std::get_if<std::string>(&data_);
}
const Value::BlobStorage* Value::GetIfBlob() const {
  return std::get_if<BlobStorage>(&data_);
}
const Value::Dict* Value::GetIfDict() const {
  return std::get_if<Dict>(&data_);
}
Value::Dict* Value::GetIfDict() {
  return std::get_if<Dict>(&data_);
}
const Value::List* Value::GetIfList() const {
  return std::get_if<List>(&data_);
}
Value::List* Value::GetIfList() {
  return std::get_if<List>(&data_);
}

// Stops the program with both type names in the message. Without it a wrong type would reach
// std::get, which throws std::bad_variant_access and names neither type.
#define BASE_VALUE_CHECK_TYPE(expected)                                  \
  CHECK(type() == (expected)) << "Value is a " << GetTypeName(type())   \
                              << ", not a " << GetTypeName(expected)

bool Value::GetBool() const {
  BASE_VALUE_CHECK_TYPE(Type::BOOLEAN);
  return std::get<bool>(data_);
}
int Value::GetInt() const {
  BASE_VALUE_CHECK_TYPE(Type::INTEGER);
  return std::get<int>(data_);
}
// Accepts an integer too, as GetIfDouble does, so the type check must come after that case or it
// would reject integers.
double Value::GetDouble() const {
  if (is_int()) {
    return std::get<int>(data_);
  }
  BASE_VALUE_CHECK_TYPE(Type::DOUBLE);
  return std::get<double>(data_);
}
const std::string& Value::GetString() const {
  BASE_VALUE_CHECK_TYPE(Type::STRING);
  return std::get<std::string>(data_);
}
std::string& Value::GetString() {
  BASE_VALUE_CHECK_TYPE(Type::STRING);
  return std::get<std::string>(data_);
}
const Value::BlobStorage& Value::GetBlob() const {
  BASE_VALUE_CHECK_TYPE(Type::BINARY);
  return std::get<BlobStorage>(data_);
}
const Value::Dict& Value::GetDict() const {
  BASE_VALUE_CHECK_TYPE(Type::DICT);
  return std::get<Dict>(data_);
}
Value::Dict& Value::GetDict() {
  BASE_VALUE_CHECK_TYPE(Type::DICT);
  return std::get<Dict>(data_);
}
const Value::List& Value::GetList() const {
  BASE_VALUE_CHECK_TYPE(Type::LIST);
  return std::get<List>(data_);
}
Value::List& Value::GetList() {
  BASE_VALUE_CHECK_TYPE(Type::LIST);
  return std::get<List>(data_);
}

// The Take methods can be called only on an rvalue, as in std::move(v).TakeString(). They move the
// content out but not the type: the Value still counts as a string afterwards, with unspecified
// text.
std::string Value::TakeString() && {
  return std::move(GetString());
}
Value::BlobStorage Value::TakeBlob() && {
  BASE_VALUE_CHECK_TYPE(Type::BINARY);
  return std::move(std::get<BlobStorage>(data_));
}
Value::Dict Value::TakeDict() && {
  return std::move(GetDict());
}
Value::List Value::TakeList() && {
  return std::move(GetList());
}

#undef BASE_VALUE_CHECK_TYPE

std::string Value::DebugString() const {
  std::string json;
  JSONWriter::WriteWithOptions(*this, JSONWriter::OPTIONS_PRETTY_PRINT, &json);
  return json;
}

// The variants must hold the same alternative before contents are compared, so an integer 1 and a
// double 1.0 are not equal.
bool operator==(const Value& lhs, const Value& rhs) {
  return lhs.data_ == rhs.data_;
}

// Orders by alternative first and by content only within the same one. An integer and a double are
// therefore ordered by their types, not by their numbers.
bool operator<(const Value& lhs, const Value& rhs) {
  return lhs.data_ < rhs.data_;
}

bool operator==(const Value& lhs, bool rhs) {
  return lhs.is_bool() && lhs.GetBool() == rhs;
}
bool operator==(const Value& lhs, int rhs) {
  return lhs.is_int() && lhs.GetInt() == rhs;
}
// Reads the variant directly behind is_double, so an integer 1 does not equal 1.0 here, although
// GetDouble would return 1.0 for it.
bool operator==(const Value& lhs, double rhs) {
  return lhs.is_double() && std::get<double>(lhs.data_) == rhs;
}
bool operator==(const Value& lhs, std::string_view rhs) {
  return lhs.is_string() && lhs.GetString() == rhs;
}
// Needed because a pointer converts to bool by a standard conversion, which overload resolution
// prefers to building a string_view. Without this overload, comparing with a literal would pick
// the bool version.
bool operator==(const Value& lhs, const char* rhs) {
  return lhs == std::string_view(rhs);
}
bool operator==(const Value& lhs, const Value::Dict& rhs) {
  return lhs.is_dict() && lhs.GetDict() == rhs;
}
bool operator==(const Value& lhs, const Value::List& rhs) {
  return lhs.is_list() && lhs.GetList() == rhs;
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
  return out << value.DebugString();
}
std::ostream& operator<<(std::ostream& out, const Value::Dict& dict) {
  return out << dict.DebugString();
}
std::ostream& operator<<(std::ostream& out, const Value::List& list) {
  return out << list.DebugString();
}
std::ostream& operator<<(std::ostream& out, Value::Type type) {
  return out << Value::GetTypeName(type);
}

// --- Dict ------------------------------------------------------------------

Value::Dict::Dict() = default;
Value::Dict::Dict(Dict&&) noexcept = default;
Value::Dict& Value::Dict::operator=(Dict&&) noexcept = default;
Value::Dict::~Dict() = default;

Value::Dict Value::Dict::Clone() const {
  Dict copy;
  for (const auto& [key, value] : storage_) {
    // The source is walked in key order, so each new entry belongs at the end and the hint spares
    // a search.
    copy.storage_.emplace_hint(copy.storage_.end(), key,
                               std::make_unique<Value>(value->Clone()));
  }
  return copy;
}

bool Value::Dict::empty() const {
  return storage_.empty();
}
size_t Value::Dict::size() const {
  return storage_.size();
}
// Dict iterators wrap those of storage_, and erase unwraps them again with base().
Value::Dict::iterator Value::Dict::begin() {
  return iterator(storage_.begin());
}
Value::Dict::const_iterator Value::Dict::begin() const {
  return const_iterator(storage_.begin());
}
Value::Dict::const_iterator Value::Dict::cbegin() const {
  return begin();
}
Value::Dict::iterator Value::Dict::end() {
  return iterator(storage_.end());
}
Value::Dict::const_iterator Value::Dict::end() const {
  return const_iterator(storage_.end());
}
Value::Dict::const_iterator Value::Dict::cend() const {
  return end();
}
bool Value::Dict::contains(std::string_view key) const {
  return storage_.find(key) != storage_.end();
}
void Value::Dict::clear() {
  storage_.clear();
}
// Returns the entry after the erased one, so a loop that erases should continue from the result
// and not from `pos`, which is no longer valid.
Value::Dict::iterator Value::Dict::erase(iterator pos) {
  return iterator(storage_.erase(pos.base()));
}
Value::Dict::iterator Value::Dict::erase(const_iterator pos) {
  return iterator(storage_.erase(pos.base()));
}

// The dictionary keeps ownership. The pointer stays good while the entry exists, because each
// Value has its own allocation that does not move when other keys are added.
Value* Value::Dict::Find(std::string_view key) {
  auto it = storage_.find(key);
  return it == storage_.end() ? nullptr : it->second.get();
}
// A const unique_ptr still hands out a mutable pointer, so it is the return type here that keeps a
// const dictionary's values read-only.
const Value* Value::Dict::Find(std::string_view key) const {
  auto it = storage_.find(key);
  return it == storage_.end() ? nullptr : it->second.get();
}
// An absent key and a value of another type both give nullopt here and null in the pointer
// versions. Callers that must tell them apart should use Find.
std::optional<bool> Value::Dict::FindBool(std::string_view key) const {
  const Value* v = Find(key);
  return v ? v->GetIfBool() : std::nullopt;
}
std::optional<int> Value::Dict::FindInt(std::string_view key) const {
  const Value* v = Find(key);
  return v ? v->GetIfInt() : std::nullopt;
}
// Finds integers as well, since GetIfDouble widens them; FindInt does not find doubles.
std::optional<double> Value::Dict::FindDouble(std::string_view key) const {
  const Value* v = Find(key);
  return v ? v->GetIfDouble() : std::nullopt;
}
const std::string* Value::Dict::FindString(std::string_view key) const {
  const Value* v = Find(key);
  return v ? v->GetIfString() : nullptr;
}
std::string* Value::Dict::FindString(std::string_view key) {
  Value* v = Find(key);
  return v ? v->GetIfString() : nullptr;
}
const Value::BlobStorage* Value::Dict::FindBlob(std::string_view key) const {
  const Value* v = Find(key);
  return v ? v->GetIfBlob() : nullptr;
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
Value::List* Value::Dict::FindList(std::string_view key) {
  Value* v = Find(key);
  return v ? v->GetIfList() : nullptr;
}

// Returns the dictionary already at `key` untouched. If the key is absent or holds another type,
// an empty dictionary is stored there and any old value is lost.
Value::Dict* Value::Dict::EnsureDict(std::string_view key) {
  if (Dict* d = FindDict(key)) {
    return d;
  }
  // GetDict cannot fail its type check here, since Set returns the Value that has just received a
  // Dict.
  return &Set(key, Dict())->GetDict();
}

Value::List* Value::Dict::EnsureList(std::string_view key) {
  if (List* l = FindList(key)) {
    return l;
  }
  return &Set(key, List())->GetList();
}

// The other Set overloads all end here. The result points at the stored Value, which the
// dictionary owns.
Value* Value::Dict::Set(std::string_view key, Value&& value) & {
  // One search: where the key is, or where it goes.
  auto it = storage_.lower_bound(key);
  // Overwriting assigns into the existing Value, so pointers from an earlier Find still lead to
  // this entry. Pointers into its old content, such as a nested Dict, do not survive.
  if (it != storage_.end() && it->first == key) {
    *it->second = std::move(value);
    return it->second.get();
  }
  // The search stopped at the first greater key, which is the right hint: adding "b" between "a"
  // and "c" passes the position of "c".
  auto inserted = storage_.emplace_hint(
      it, std::string(key), std::make_unique<Value>(std::move(value)));
  return inserted->second.get();
}
Value* Value::Dict::Set(std::string_view key, bool value) & {
  return Set(key, Value(value));
}
Value* Value::Dict::Set(std::string_view key, int value) & {
  return Set(key, Value(value));
}
// Goes through the Value constructor for doubles, so a non-finite number is stored as 0.0.
Value* Value::Dict::Set(std::string_view key, double value) & {
  return Set(key, Value(value));
}
Value* Value::Dict::Set(std::string_view key, std::string_view value) & {
  return Set(key, Value(value));
}
Value* Value::Dict::Set(std::string_view key, std::u16string_view value) & {
  return Set(key, Value(value));
}
// Keeps string literals away from the bool overload, which would otherwise win because a pointer
// converts to bool more readily than to string_view.
Value* Value::Dict::Set(std::string_view key, const char* value) & {
  return Set(key, Value(value));
}
Value* Value::Dict::Set(std::string_view key, const char16_t* value) & {
  return Set(key, Value(value));
}
Value* Value::Dict::Set(std::string_view key, std::string&& value) & {
  return Set(key, Value(std::move(value)));
}
Value* Value::Dict::Set(std::string_view key, BlobStorage&& value) & {
  return Set(key, Value(std::move(value)));
}
Value* Value::Dict::Set(std::string_view key, Dict&& value) & {
  return Set(key, Value(std::move(value)));
}
Value* Value::Dict::Set(std::string_view key, List&& value) & {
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

std::optional<Value> Value::Dict::Extract(std::string_view key) {
  auto it = storage_.find(key);
  if (it == storage_.end()) {
    return std::nullopt;
  }
  // The content must be moved out before the erase, which destroys the Value that `it` refers to.
  Value value = std::move(*it->second);
  storage_.erase(it);
  return value;
}

// Dots only separate components here. A key that itself contains a dot, stored with Set("a.b",
// ...), is not found by this path, which looks for "b" inside "a"; use Find for such keys.
Value* Value::Dict::FindByDottedPath(std::string_view path) {
  std::string_view parent;
  std::string_view key;
  if (!SplitLastComponent(path, &parent, &key)) {
    return nullptr;
  }
  // Null when a component of the parent path is missing or is not a dictionary.
  Dict* dict = FindDictPath(this, parent);
  return dict ? dict->Find(key) : nullptr;
}
const Value* Value::Dict::FindByDottedPath(std::string_view path) const {
  std::string_view parent;
  std::string_view key;
  if (!SplitLastComponent(path, &parent, &key)) {
    return nullptr;
  }
  const Dict* dict = FindDictPath(this, parent);
  return dict ? dict->Find(key) : nullptr;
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
std::optional<double> Value::Dict::FindDoubleByDottedPath(
    std::string_view path) const {
  const Value* v = FindByDottedPath(path);
  return v ? v->GetIfDouble() : std::nullopt;
}
const std::string* Value::Dict::FindStringByDottedPath(
    std::string_view path) const {
  const Value* v = FindByDottedPath(path);
  return v ? v->GetIfString() : nullptr;
}
std::string* Value::Dict::FindStringByDottedPath(std::string_view path) {
  Value* v = FindByDottedPath(path);
  return v ? v->GetIfString() : nullptr;
}
const Value::BlobStorage* Value::Dict::FindBlobByDottedPath(
    std::string_view path) const {
  const Value* v = FindByDottedPath(path);
  return v ? v->GetIfBlob() : nullptr;
}
const Value::Dict* Value::Dict::FindDictByDottedPath(
    std::string_view path) const {
  const Value* v = FindByDottedPath(path);
  return v ? v->GetIfDict() : nullptr;
}
Value::Dict* Value::Dict::FindDictByDottedPath(std::string_view path) {
  Value* v = FindByDottedPath(path);
  return v ? v->GetIfDict() : nullptr;
}
const Value::List* Value::Dict::FindListByDottedPath(
    std::string_view path) const {
  const Value* v = FindByDottedPath(path);
  return v ? v->GetIfList() : nullptr;
}
Value::List* Value::Dict::FindListByDottedPath(std::string_view path) {
  Value* v = FindByDottedPath(path);
  return v ? v->GetIfList() : nullptr;
}

// Walks down from this dictionary, creating levels as needed, and stores the value under the last
// component. For "a.b.c" it ensures "a", ensures "b" inside it, then sets "c" there.
Value* Value::Dict::SetByDottedPath(std::string_view path, Value&& value) & {
  if (path.empty()) {
    return nullptr;
  }
  Dict* current = this;
  while (true) {
    size_t dot = path.find('.');
    std::string_view part = path.substr(0, dot);
    if (part.empty()) {
      return nullptr;
    }
    // The value is moved only here, at the last component, and the result is the pointer that Set
    // returns.
    if (dot == std::string_view::npos) {
      return current->Set(part, std::move(value));
    }
    // EnsureDict replaces a value of another type that is in the way: with "a" holding 5, setting
    // "a.b" turns "a" into a dictionary.
    current = current->EnsureDict(part);
    path.remove_prefix(dot + 1);
  }
}
Value* Value::Dict::SetByDottedPath(std::string_view path, bool value) & {
  return SetByDottedPath(path, Value(value));
}
Value* Value::Dict::SetByDottedPath(std::string_view path, int value) & {
  return SetByDottedPath(path, Value(value));
}
Value* Value::Dict::SetByDottedPath(std::string_view path, double value) & {
  return SetByDottedPath(path, Value(value));
}
Value* Value::Dict::SetByDottedPath(std::string_view path,
                                    std::string_view value) & {
  return SetByDottedPath(path, Value(value));
}
Value* Value::Dict::SetByDottedPath(std::string_view path,
                                    std::u16string_view value) & {
  return SetByDottedPath(path, Value(value));
}
// As with Set, this overload stops a literal from being stored as a bool.
Value* Value::Dict::SetByDottedPath(std::string_view path,
                                    const char* value) & {
  return SetByDottedPath(path, Value(value));
}
Value* Value::Dict::SetByDottedPath(std::string_view path,
                                    std::string&& value) & {
  return SetByDottedPath(path, Value(std::move(value)));
}
Value* Value::Dict::SetByDottedPath(std::string_view path, Dict&& value) & {
  return SetByDottedPath(path, Value(std::move(value)));
}
Value* Value::Dict::SetByDottedPath(std::string_view path, List&& value) & {
  return SetByDottedPath(path, Value(std::move(value)));
}

// Shares the extraction code, so dictionaries emptied by the removal disappear here too. The
// extracted value is simply dropped.
bool Value::Dict::RemoveByDottedPath(std::string_view path) {
  return ExtractByDottedPath(path).has_value();
}

// Recurses one component per call, so that each level can tidy up its own child after the removal
// further down.
std::optional<Value> Value::Dict::ExtractByDottedPath(std::string_view path) {
  const size_t dot = path.find('.');
  // The last component is an ordinary key of the dictionary reached so far, and it ends the
  // recursion.
  if (dot == std::string_view::npos) {
    return Extract(path);
  }
  const std::string_view head = path.substr(0, dot);
  Dict* child = FindDict(head);
  if (!child) {
    return std::nullopt;
  }
  std::optional<Value> extracted = child->ExtractByDottedPath(path.substr(dot + 1));
  // A dictionary left empty by the removal goes too.
  if (extracted && child->empty()) {
    // For "a.b.c", taking "c" may empty "b", which is then removed from "a", and "a" from its
    // parent if that left it empty. The outermost dictionary itself stays. A failed lookup removes
    // nothing, even if the child was already empty. `child` must not be used after this line.
    Remove(head);
  }
  return extracted;
}

// Takes its argument by value so that entries can be moved out of it. Keys found only in this
// dictionary are kept; for keys in both, the argument wins unless both sides hold dictionaries.
void Value::Dict::Merge(Dict dictionary) {
  for (auto& [key, value] : dictionary.storage_) {
    if (value->is_dict()) {
      // Two dictionaries are combined: {"a": {"x": 1}} merged with {"a": {"y": 2}} gives "a" both
      // keys. The `continue` matters, since the content of `value` has been moved away and must
      // not be stored below.
      if (Dict* existing = FindDict(key)) {
        existing->Merge(std::move(*value).TakeDict());
        continue;
      }
    }
    // Reached when at least one side is not a dictionary, so merging {"a": 3} over {"a": {"x": 1}}
    // leaves "a" as 3.
    Set(key, std::move(*value));
  }
}

// Gives an empty string if the writer returns no text.
std::string Value::Dict::DebugString() const {
  return WriteJsonWithOptions(*this, JSONWriter::OPTIONS_PRETTY_PRINT)
      .value_or(std::string());
}

// Entries hold pointers, so they are dereferenced to compare contents and not addresses. Passing
// both end iterators makes dictionaries of different sizes unequal without reading past the
// shorter one.
bool operator==(const Value::Dict& lhs, const Value::Dict& rhs) {
  return std::equal(
      lhs.storage_.begin(), lhs.storage_.end(), rhs.storage_.begin(),
      rhs.storage_.end(), [](const auto& a, const auto& b) {
        return a.first == b.first && *a.second == *b.second;
      });
}

// Compares entry by entry in key order, the key first and then the value: {"a": 9} comes before
// {"b": 0}, and {"a": 1} before {"a": 2}. If one runs out first, the shorter is the lesser.
bool operator<(const Value::Dict& lhs, const Value::Dict& rhs) {
  return std::lexicographical_compare(
      lhs.storage_.begin(), lhs.storage_.end(), rhs.storage_.begin(),
      rhs.storage_.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) {
          return a.first < b.first;
        }
        return *a.second < *b.second;
      });
}

// --- List ------------------------------------------------------------------

// static
Value::List Value::List::with_capacity(size_t capacity) {
  List list;
  // Sets aside room only; the list is still empty, and indexing it fails until something is
  // appended.
  list.reserve(capacity);
  return list;
}

Value::List::List() = default;
Value::List::List(List&&) noexcept = default;
Value::List& Value::List::operator=(List&&) noexcept = default;
Value::List::~List() = default;

// Reserves the full size first so that the appends below do not reallocate.
Value::List Value::List::Clone() const {
  List copy = with_capacity(storage_.size());
  for (const Value& v : storage_) {
    copy.storage_.push_back(v.Clone());
  }
  return copy;
}

bool Value::List::empty() const {
  return storage_.empty();
}
size_t Value::List::size() const {
  return storage_.size();
}
Value::List::iterator Value::List::begin() {
  return storage_.begin();
}
Value::List::const_iterator Value::List::begin() const {
  return storage_.begin();
}
Value::List::const_iterator Value::List::cbegin() const {
  return storage_.cbegin();
}
Value::List::iterator Value::List::end() {
  return storage_.end();
}
Value::List::const_iterator Value::List::end() const {
  return storage_.end();
}
Value::List::const_iterator Value::List::cend() const {
  return storage_.cend();
}
// On an empty list the check stops the program, where reading the first element of empty storage
// would be undefined behaviour. The same holds for back().
const Value& Value::List::front() const {
  CHECK(!storage_.empty());
  return storage_.front();
}
Value& Value::List::front() {
  CHECK(!storage_.empty());
  return storage_.front();
}
const Value& Value::List::back() const {
  CHECK(!storage_.empty());
  return storage_.back();
}
Value& Value::List::back() {
  CHECK(!storage_.empty());
  return storage_.back();
}
// The index is unsigned, so a negative number passed by mistake wraps to a huge one and fails the
// check. Valid indexes run from 0 to size() - 1.
const Value& Value::List::operator[](size_t index) const {
  CHECK_LT(index, storage_.size());
  return storage_[index];
}
Value& Value::List::operator[](size_t index) {
  CHECK_LT(index, storage_.size());
  return storage_[index];
}
bool Value::List::contains(const Value& value) const {
  return std::find(storage_.begin(), storage_.end(), value) != storage_.end();
}
// The typed overloads compare against the plain argument, without building a Value, and match only
// elements of that type: contains(1) does not find true or 1.0.
bool Value::List::contains(bool value) const {
  return std::any_of(storage_.begin(), storage_.end(),
                     [&](const Value& v) { return v == value; });
}
bool Value::List::contains(int value) const {
  return std::any_of(storage_.begin(), storage_.end(),
                     [&](const Value& v) { return v == value; });
}
bool Value::List::contains(double value) const {
  return std::any_of(storage_.begin(), storage_.end(),
                     [&](const Value& v) { return v == value; });
}
bool Value::List::contains(std::string_view value) const {
  return std::any_of(storage_.begin(), storage_.end(),
                     [&](const Value& v) { return v == value; });
}
// Without this overload a literal would convert to bool and the search would look for true.
bool Value::List::contains(const char* value) const {
  return contains(std::string_view(value));
}

void Value::List::reserve(size_t capacity) {
  storage_.reserve(capacity);
}
// Growing adds null Values, the state of a default-constructed Value; shrinking destroys the
// elements at the end.
void Value::List::resize(size_t new_size) {
  storage_.resize(new_size);
}
void Value::List::clear() {
  storage_.clear();
}
// Later elements shift down by one. The result refers to the element that followed `pos`, or is
// end(), and a loop that erases should go on from it.
Value::List::iterator Value::List::erase(iterator pos) {
  return storage_.erase(pos);
}
Value::List::const_iterator Value::List::erase(const_iterator pos) {
  return storage_.erase(pos);
}
Value::List::iterator Value::List::erase(iterator first, iterator last) {
  return storage_.erase(first, last);
}
// Removes each equal element and returns how many there were: erasing 1 from [1, 2, 1] returns 2
// and leaves [2].
size_t Value::List::EraseValue(const Value& value) {
  return std::erase(storage_, value);
}

// Values sit directly in storage_, so an append that exceeds the capacity moves them all and
// leaves earlier pointers, references and iterators stale. Reserve first, or fetch them again
// afterwards.
void Value::List::Append(Value&& value) & {
  storage_.push_back(std::move(value));
}
void Value::List::Append(bool value) & {
  storage_.emplace_back(value);
}
void Value::List::Append(int value) & {
  storage_.emplace_back(value);
}
// emplace_back runs the matching Value constructor, so here too a non-finite number becomes 0.0.
void Value::List::Append(double value) & {
  storage_.emplace_back(value);
}
void Value::List::Append(std::string_view value) & {
  storage_.emplace_back(value);
}
void Value::List::Append(std::u16string_view value) & {
  storage_.emplace_back(value);
}
void Value::List::Append(const char* value) & {
  storage_.emplace_back(value);
}
void Value::List::Append(const char16_t* value) & {
  storage_.emplace_back(value);
}
void Value::List::Append(std::string&& value) & {
  storage_.emplace_back(std::move(value));
}
void Value::List::Append(BlobStorage&& value) & {
  storage_.emplace_back(std::move(value));
}
void Value::List::Append(Dict&& value) & {
  storage_.emplace_back(std::move(value));
}
// Takes over the nested list's storage without cloning its elements.
void Value::List::Append(List&& value) & {
  storage_.emplace_back(std::move(value));
}

// Inserts before `pos`, which must belong to this list; end() makes it an append. The result
// points at the new element, and `pos` should not be used again.
Value::List::iterator Value::List::Insert(const_iterator pos, Value&& value) {
  return storage_.insert(pos, std::move(value));
}

std::string Value::List::DebugString() const {
  return WriteJsonWithOptions(*this, JSONWriter::OPTIONS_PRETTY_PRINT)
      .value_or(std::string());
}

bool operator==(const Value::List& lhs, const Value::List& rhs) {
  return lhs.storage_ == rhs.storage_;
}

// Compares element by element: [1, 2] comes before [1, 3], and [1] before [1, 0] because it ends
// first.
bool operator<(const Value::List& lhs, const Value::List& rhs) {
  return lhs.storage_ < rhs.storage_;
}

}  // namespace base
