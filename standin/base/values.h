// base::Value: a JSON-like tree of none, bool, int, double, string, binary,
// dictionary (Value::Dict, keys sorted) and list (Value::List). Preferences,
// JSON files and WebUI messages are made of these.
//
//   base::Value::Dict dict;
//   dict.Set("enabled", true);
//   dict.SetByDottedPath("stats.count", 3);
//   std::optional<int> count = dict.FindIntByDottedPath("stats.count");
//   base::Value::List list;
//   list.Append("a");
//
// Values are move-only; Clone() copies. Equality compares type and contents
// (an int never equals a double). Integers are 32-bit; 64-bit numbers are
// stored as text by convention. GetDouble()/FindDouble() also accept an int.
// A double is always finite: a NaN or infinity given to a Value becomes 0.0
// (with an error log), so a tree always writes as JSON.
// The Get* accessors CHECK the type; GetIf*/Find* return null or nullopt.
// Pointers returned by Find* stay valid until the entry is removed or the
// container destroyed (dictionary entries are never moved by other inserts;
// list elements may move when the list grows).
//
// Threading: no internal locking; a tree is used on one sequence at a time.

#ifndef BASE_VALUES_H_
#define BASE_VALUES_H_

#include <stddef.h>
#include <stdint.h>

#include <initializer_list>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace base {

class Value {
 public:
  using BlobStorage = std::vector<uint8_t>;

  enum class Type : unsigned char {
    NONE = 0,
    BOOLEAN,
    INTEGER,
    DOUBLE,
    STRING,
    BINARY,
    DICT,
    LIST,
  };

  class Dict;
  class List;

  class Dict {
   private:
    using Storage = std::map<std::string, std::unique_ptr<Value>, std::less<>>;

    template <bool kConst>
    class Iterator {
     public:
      using ValueRef = std::conditional_t<kConst, const Value&, Value&>;
      using value_type = std::pair<const std::string&, ValueRef>;
      using reference = value_type;
      using difference_type = std::ptrdiff_t;
      using iterator_category = std::bidirectional_iterator_tag;
      using Base = std::conditional_t<kConst, Storage::const_iterator,
                                      Storage::iterator>;

      struct Arrow {
        value_type pair;
        const value_type* operator->() const { return &pair; }
      };

      Iterator() = default;
      explicit Iterator(Base it) : it_(it) {}
      // iterator -> const_iterator.
      template <bool kOtherConst>
        requires(kConst && !kOtherConst)
      Iterator(const Iterator<kOtherConst>& other)  // NOLINT
          : it_(other.base()) {}

      value_type operator*() const { return {it_->first, *it_->second}; }
      Arrow operator->() const { return Arrow{**this}; }
      Iterator& operator++() {
        ++it_;
        return *this;
      }
      Iterator operator++(int) {
        Iterator tmp = *this;
        ++it_;
        return tmp;
      }
      Iterator& operator--() {
        --it_;
        return *this;
      }
      Iterator operator--(int) {
        Iterator tmp = *this;
        --it_;
        return tmp;
      }
      friend bool operator==(const Iterator& a, const Iterator& b) {
        return a.it_ == b.it_;
      }
      const Base& base() const { return it_; }

     private:
      Base it_{};
    };

   public:
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    Dict();
    Dict(Dict&&) noexcept;
    Dict& operator=(Dict&&) noexcept;
    Dict(const Dict&) = delete;
    Dict& operator=(const Dict&) = delete;
    ~Dict();

    [[nodiscard]] Dict Clone() const;

    bool empty() const;
    size_t size() const;
    iterator begin();
    const_iterator begin() const;
    const_iterator cbegin() const;
    iterator end();
    const_iterator end() const;
    const_iterator cend() const;
    bool contains(std::string_view key) const;
    void clear();
    iterator erase(iterator pos);
    iterator erase(const_iterator pos);

    Value* Find(std::string_view key);
    const Value* Find(std::string_view key) const;
    std::optional<bool> FindBool(std::string_view key) const;
    std::optional<int> FindInt(std::string_view key) const;
    std::optional<double> FindDouble(std::string_view key) const;
    const std::string* FindString(std::string_view key) const;
    std::string* FindString(std::string_view key);
    const BlobStorage* FindBlob(std::string_view key) const;
    const Dict* FindDict(std::string_view key) const;
    Dict* FindDict(std::string_view key);
    const List* FindList(std::string_view key) const;
    List* FindList(std::string_view key);

    // The dictionary or list at `key`, replacing any other value there.
    Dict* EnsureDict(std::string_view key);
    List* EnsureList(std::string_view key);

    // Sets `key`, replacing any value; returns the stored value.
    Value* Set(std::string_view key, Value&& value) &;
    Value* Set(std::string_view key, bool value) &;
    Value* Set(std::string_view key, int value) &;
    Value* Set(std::string_view key, double value) &;
    Value* Set(std::string_view key, std::string_view value) &;
    Value* Set(std::string_view key, std::u16string_view value) &;
    Value* Set(std::string_view key, const char* value) &;
    Value* Set(std::string_view key, const char16_t* value) &;
    Value* Set(std::string_view key, std::string&& value) &;
    Value* Set(std::string_view key, BlobStorage&& value) &;
    Value* Set(std::string_view key, Dict&& value) &;
    Value* Set(std::string_view key, List&& value) &;
    // Chaining on temporaries: Dict().Set("a", 1).Set("b", 2).
    template <typename T>
    Dict&& Set(std::string_view key, T&& value) && {
      Set(key, std::forward<T>(value));
      return std::move(*this);
    }

    bool Remove(std::string_view key);
    std::optional<Value> Extract(std::string_view key);

    // "a.b.c" walks nested dictionaries (keys themselves cannot hold dots
    // this way).
    Value* FindByDottedPath(std::string_view path);
    const Value* FindByDottedPath(std::string_view path) const;
    std::optional<bool> FindBoolByDottedPath(std::string_view path) const;
    std::optional<int> FindIntByDottedPath(std::string_view path) const;
    std::optional<double> FindDoubleByDottedPath(std::string_view path) const;
    const std::string* FindStringByDottedPath(std::string_view path) const;
    std::string* FindStringByDottedPath(std::string_view path);
    const BlobStorage* FindBlobByDottedPath(std::string_view path) const;
    const Dict* FindDictByDottedPath(std::string_view path) const;
    Dict* FindDictByDottedPath(std::string_view path);
    const List* FindListByDottedPath(std::string_view path) const;
    List* FindListByDottedPath(std::string_view path);

    // Makes the intermediate dictionaries (replacing non-dictionaries on the
    // way). Returns null for an empty path or an empty component.
    Value* SetByDottedPath(std::string_view path, Value&& value) &;
    Value* SetByDottedPath(std::string_view path, bool value) &;
    Value* SetByDottedPath(std::string_view path, int value) &;
    Value* SetByDottedPath(std::string_view path, double value) &;
    Value* SetByDottedPath(std::string_view path, std::string_view value) &;
    Value* SetByDottedPath(std::string_view path, std::u16string_view value) &;
    Value* SetByDottedPath(std::string_view path, const char* value) &;
    Value* SetByDottedPath(std::string_view path, std::string&& value) &;
    Value* SetByDottedPath(std::string_view path, Dict&& value) &;
    Value* SetByDottedPath(std::string_view path, List&& value) &;
    template <typename T>
    Dict&& SetByDottedPath(std::string_view path, T&& value) && {
      SetByDottedPath(path, std::forward<T>(value));
      return std::move(*this);
    }
    bool RemoveByDottedPath(std::string_view path);
    std::optional<Value> ExtractByDottedPath(std::string_view path);

    // Copies every entry of `dictionary` in; nested dictionaries merge
    // recursively, anything else replaces.
    void Merge(Dict dictionary);

    std::string DebugString() const;

    friend bool operator==(const Dict& lhs, const Dict& rhs);
    friend bool operator<(const Dict& lhs, const Dict& rhs);

   private:
    Storage storage_;
  };

  class List {
   public:
    using iterator = std::vector<Value>::iterator;
    using const_iterator = std::vector<Value>::const_iterator;
    using value_type = Value;

    static List with_capacity(size_t capacity);

    List();
    List(List&&) noexcept;
    List& operator=(List&&) noexcept;
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    ~List();

    [[nodiscard]] List Clone() const;

    bool empty() const;
    size_t size() const;
    iterator begin();
    const_iterator begin() const;
    const_iterator cbegin() const;
    iterator end();
    const_iterator end() const;
    const_iterator cend() const;
    // REQUIRES: not empty / index in range (checked).
    const Value& front() const;
    Value& front();
    const Value& back() const;
    Value& back();
    const Value& operator[](size_t index) const;
    Value& operator[](size_t index);
    bool contains(const Value& value) const;
    bool contains(bool value) const;
    bool contains(int value) const;
    bool contains(double value) const;
    bool contains(std::string_view value) const;
    bool contains(const char* value) const;

    void reserve(size_t capacity);
    void resize(size_t new_size);
    void clear();
    iterator erase(iterator pos);
    const_iterator erase(const_iterator pos);
    iterator erase(iterator first, iterator last);
    // Removes every element equal to `value`; returns how many.
    size_t EraseValue(const Value& value);
    template <typename Predicate>
    size_t EraseIf(Predicate pred) {
      return std::erase_if(storage_, pred);
    }

    void Append(Value&& value) &;
    void Append(bool value) &;
    void Append(int value) &;
    void Append(double value) &;
    void Append(std::string_view value) &;
    void Append(std::u16string_view value) &;
    void Append(const char* value) &;
    void Append(const char16_t* value) &;
    void Append(std::string&& value) &;
    void Append(BlobStorage&& value) &;
    void Append(Dict&& value) &;
    void Append(List&& value) &;
    template <typename T>
    List&& Append(T&& value) && {
      Append(std::forward<T>(value));
      return std::move(*this);
    }
    iterator Insert(const_iterator pos, Value&& value);

    std::string DebugString() const;

    friend bool operator==(const List& lhs, const List& rhs);
    friend bool operator<(const List& lhs, const List& rhs);

   private:
    std::vector<Value> storage_;
  };

  Value() noexcept;
  Value(Value&&) noexcept;
  Value& operator=(Value&&) noexcept;
  Value(const Value&) = delete;
  Value& operator=(const Value&) = delete;
  ~Value();

  // The default value of `type` (false, 0, 0.0, "", empty).
  explicit Value(Type type);
  explicit Value(bool value);
  explicit Value(int value);
  explicit Value(double value);
  explicit Value(const char* value);
  explicit Value(std::string_view value);
  explicit Value(std::string&& value) noexcept;
  explicit Value(const std::string& value);
  explicit Value(const char16_t* value);
  explicit Value(std::u16string_view value);
  explicit Value(std::span<const uint8_t> value);
  explicit Value(BlobStorage&& value) noexcept;
  explicit Value(Dict&& value) noexcept;
  explicit Value(List&& value) noexcept;
  // No other pointer may silently become a bool.
  template <typename T>
  explicit Value(const T* pointer) = delete;

  [[nodiscard]] Value Clone() const;

  static const char* GetTypeName(Type type);
  Type type() const { return static_cast<Type>(data_.index()); }

  bool is_none() const { return type() == Type::NONE; }
  bool is_bool() const { return type() == Type::BOOLEAN; }
  bool is_int() const { return type() == Type::INTEGER; }
  bool is_double() const { return type() == Type::DOUBLE; }
  bool is_string() const { return type() == Type::STRING; }
  bool is_blob() const { return type() == Type::BINARY; }
  bool is_dict() const { return type() == Type::DICT; }
  bool is_list() const { return type() == Type::LIST; }

  std::optional<bool> GetIfBool() const;
  std::optional<int> GetIfInt() const;
  // An int reads as a double too.
  std::optional<double> GetIfDouble() const;
  const std::string* GetIfString() const;
  std::string* GetIfString();
  const BlobStorage* GetIfBlob() const;
  const Dict* GetIfDict() const;
  Dict* GetIfDict();
  const List* GetIfList() const;
  List* GetIfList();

  // REQUIRES: the type (checked).
  bool GetBool() const;
  int GetInt() const;
  double GetDouble() const;
  const std::string& GetString() const;
  std::string& GetString();
  const BlobStorage& GetBlob() const;
  const Dict& GetDict() const;
  Dict& GetDict();
  const List& GetList() const;
  List& GetList();

  std::string TakeString() &&;
  BlobStorage TakeBlob() &&;
  Dict TakeDict() &&;
  List TakeList() &&;

  // JSON text of the value (pretty-printed), for logs and test output.
  std::string DebugString() const;

  friend bool operator==(const Value& lhs, const Value& rhs);
  friend bool operator<(const Value& lhs, const Value& rhs);
  friend bool operator>(const Value& lhs, const Value& rhs) { return rhs < lhs; }
  friend bool operator<=(const Value& lhs, const Value& rhs) {
    return !(rhs < lhs);
  }
  friend bool operator>=(const Value& lhs, const Value& rhs) {
    return !(lhs < rhs);
  }

  friend bool operator==(const Value& lhs, bool rhs);
  friend bool operator==(const Value& lhs, int rhs);
  friend bool operator==(const Value& lhs, double rhs);
  friend bool operator==(const Value& lhs, std::string_view rhs);
  friend bool operator==(const Value& lhs, const char* rhs);
  friend bool operator==(const Value& lhs, const Dict& rhs);
  friend bool operator==(const Value& lhs, const List& rhs);

 private:
  // The variant's index is the Type.
  std::variant<std::monostate,
               bool,
               int,
               double,
               std::string,
               BlobStorage,
               Dict,
               List>
      data_;
};

std::ostream& operator<<(std::ostream& out, const Value& value);
std::ostream& operator<<(std::ostream& out, const Value::Dict& dict);
std::ostream& operator<<(std::ostream& out, const Value::List& list);
std::ostream& operator<<(std::ostream& out, Value::Type type);

}  // namespace base

#endif  // BASE_VALUES_H_
