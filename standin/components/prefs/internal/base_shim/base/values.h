// Temporary stand-in of base::Value for the preference system; see README.md.
#ifndef PREFS_BASE_SHIM_BASE_VALUES_H_
#define PREFS_BASE_SHIM_BASE_VALUES_H_

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace base {

// Represents a tree of JSON-like data: a Value holds nothing, a scalar, a string, a dictionary or
// a list, and Dict and List hold further Values. The variant data_ is the only state of a Value,
// so it alone records which kind is held. Copying is deleted on Value, Dict and List, so a tree is
// either moved or duplicated by an explicit Clone(). Readers either probe with the Find and GetIf
// calls, whose results can be empty, or check the type first and then use the plain Get calls.
class Value {
 public:
  // The numbers are not indexes into data_: BINARY takes a number but has no alternative there.
  // The two agree up to STRING (4), then DICT is 6 here and index 5 in the variant.
  enum class Type {
    NONE = 0,
    BOOLEAN,
    INTEGER,
    DOUBLE,
    STRING,
    BINARY,
    DICT,
    LIST
  };

  class Dict;
  class List;

  // Entries are kept sorted by key, so iteration does not follow insertion order: after setting
  // "zoom" and then "name", "name" comes first. std::less<> lets the map compare a
  // std::string_view with its keys without building a std::string.
  class Dict {
   public:
    using Storage = std::map<std::string, Value, std::less<>>;
    Dict();
    Dict(Dict&&) noexcept;
    Dict& operator=(Dict&&) noexcept;
    Dict(const Dict&) = delete;
    Dict& operator=(const Dict&) = delete;
    ~Dict();

    Dict Clone() const;
    bool empty() const { return storage_.empty(); }
    size_t size() const { return storage_.size(); }
    Storage::iterator begin() { return storage_.begin(); }
    Storage::iterator end() { return storage_.end(); }
    Storage::const_iterator begin() const { return storage_.begin(); }
    Storage::const_iterator end() const { return storage_.end(); }

    // std::map does not move its nodes, so a pointer to an entry of storage_ outlasts the adding
    // or removing of other keys, but not the removal of its own.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    // Test the optional for presence and its content for the value: an optional holding false
    // still counts as true in a condition.
    std::optional<bool> FindBool(std::string_view key) const;
    std::optional<int> FindInt(std::string_view key) const;
    const std::string* FindString(std::string_view key) const;
    const Dict* FindDict(std::string_view key) const;
    Dict* FindDict(std::string_view key);
    const List* FindList(std::string_view key) const;
    Value* Set(std::string_view key, Value&& value);
    Value* Set(std::string_view key, bool value);
    Value* Set(std::string_view key, int value);
    Value* Set(std::string_view key, double value);
    Value* Set(std::string_view key, std::string_view value);
    // Without this overload a string literal would go to the bool one, because the built-in
    // pointer-to-bool conversion is preferred over the one to std::string_view: Set("k", "off")
    // would store true.
    Value* Set(std::string_view key, const char* value);
    Value* Set(std::string_view key, Dict&& value);
    Value* Set(std::string_view key, List&& value);
    bool Remove(std::string_view key);

    // Each dot leads one dictionary deeper: "pelva.de_amp.enabled" is the entry "enabled" of
    // "de_amp", itself an entry of "pelva".
    const Value* FindByDottedPath(std::string_view path) const;
    Value* FindByDottedPath(std::string_view path);
    std::optional<bool> FindBoolByDottedPath(std::string_view path) const;
    std::optional<int> FindIntByDottedPath(std::string_view path) const;
    const std::string* FindStringByDottedPath(std::string_view path) const;
    // Creates the dictionaries on the way, replacing non-dictionaries.
    Value* SetByDottedPath(std::string_view path, Value&& value);
    // Also removes dictionaries left empty on the way.
    bool RemoveByDottedPath(std::string_view path);

    bool operator==(const Dict& other) const;

   private:
    Storage storage_;
  };

  // Elements lie in a vector, so growing the list can move them: unlike with Dict, do not keep
  // pointers, references or iterators to elements across an Append().
  class List {
   public:
    using Storage = std::vector<Value>;
    List();
    List(List&&) noexcept;
    List& operator=(List&&) noexcept;
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    ~List();

    List Clone() const;
    bool empty() const { return storage_.empty(); }
    size_t size() const { return storage_.size(); }
    Storage::iterator begin() { return storage_.begin(); }
    Storage::iterator end() { return storage_.end(); }
    Storage::const_iterator begin() const { return storage_.begin(); }
    Storage::const_iterator end() const { return storage_.end(); }
    // Unchecked, as in std::vector: `i` must be below size().
    const Value& operator[](size_t i) const { return storage_[i]; }
    Value& operator[](size_t i) { return storage_[i]; }
    void Append(Value&& value);
    void Append(bool value);
    void Append(int value);
    void Append(double value);
    void Append(std::string_view value);
    void Append(const char* value);
    void Append(Dict&& value);
    void Append(List&& value);
    void clear() { storage_.clear(); }

    bool operator==(const List& other) const;

   private:
    Storage storage_;
  };

  Value();
  explicit Value(Type type);
  explicit Value(bool value);
  explicit Value(int value);
  explicit Value(double value);
  explicit Value(std::string_view value);
  explicit Value(const char* value);
  explicit Value(std::string&& value);
  explicit Value(const std::string& value);
  explicit Value(Dict&& value);
  explicit Value(List&& value);
  Value(Value&&) noexcept;
  Value& operator=(Value&&) noexcept;
  Value(const Value&) = delete;
  Value& operator=(const Value&) = delete;
  ~Value();

  static const char* GetTypeName(Type type);

  Value Clone() const;
  Type type() const;
  bool is_none() const { return type() == Type::NONE; }
  bool is_bool() const { return type() == Type::BOOLEAN; }
  bool is_int() const { return type() == Type::INTEGER; }
  bool is_double() const { return type() == Type::DOUBLE; }
  bool is_string() const { return type() == Type::STRING; }
  bool is_dict() const { return type() == Type::DICT; }
  bool is_list() const { return type() == Type::LIST; }

  std::optional<bool> GetIfBool() const;
  std::optional<int> GetIfInt() const;
  std::optional<double> GetIfDouble() const;
  const std::string* GetIfString() const;
  std::string* GetIfString();
  const Dict* GetIfDict() const;
  Dict* GetIfDict();
  const List* GetIfList() const;
  List* GetIfList();

  // These have no empty result with which to report another type, so check the type first or use
  // the GetIf calls.
  bool GetBool() const;
  int GetInt() const;
  // An integer reads as a double too.
  double GetDouble() const;
  const std::string& GetString() const;
  std::string& GetString();
  const Dict& GetDict() const;
  Dict& GetDict();
  const List& GetList() const;
  List& GetList();
  // Callable only on an rvalue, so the caller has to write std::move(value).TakeDict() and thereby
  // shows that the value is given up.
  Dict TakeDict() &&;
  List TakeList() &&;

  bool operator==(const Value& other) const;

 private:
  // Moving the variant moves just the pointer of a dictionary or list; the source keeps the same
  // alternative, now with a null pointer.
  std::variant<std::monostate,
               bool,
               int,
               double,
               std::string,
               std::unique_ptr<Dict>,
               std::unique_ptr<List>>
      data_;
};

}  // namespace base

#endif  // PREFS_BASE_SHIM_BASE_VALUES_H_
