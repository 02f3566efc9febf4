// CoreFoundation values as the system's dictionaries hold them: a number
// (integer or floating), a string, a dictionary of such values, or a
// reference-counted object whose retains and releases are counted (IOSurface
// and CoreVideo attachments hand those out).
//
//   CFDictionary info = {{"DisplayVendorID", CFValue(int64_t{0x10AC})}};
//   std::optional<int64_t> vendor = info.at("DisplayVendorID").AsInt64();
//
// Values are copyable; a CFObject's count is shared by its copies.
// Threading: any thread; counts are atomic.

#ifndef STANDIN_MAC_CORE_FOUNDATION_CF_VALUE_H_
#define STANDIN_MAC_CORE_FOUNDATION_CF_VALUE_H_

#include <stdint.h>

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

class CFValue;
using CFDictionary = std::map<std::string, CFValue>;

class CFValue {
 public:
  CFValue() = default;
  explicit CFValue(int64_t number) : value_(number) {}
  explicit CFValue(double number) : value_(number) {}
  explicit CFValue(std::string text) : value_(std::move(text)) {}
  explicit CFValue(CFDictionary dictionary)
      : value_(std::make_shared<CFDictionary>(std::move(dictionary))) {}

  // A number of either kind, as CFNumberGetValue with kCFNumberSInt64Type.
  std::optional<int64_t> AsInt64() const;
  const std::string* AsString() const;
  const CFDictionary* AsDictionary() const;

 private:
  std::variant<std::monostate, int64_t, double, std::string,
               std::shared_ptr<CFDictionary>>
      value_;
};

// An object of the system with a retain count that starts at 1 (the
// creator's reference).
class CFObject {
 public:
  static std::shared_ptr<CFObject> Create(std::string description);
  explicit CFObject(std::string description)
      : description_(std::move(description)) {}

  const std::string& description() const { return description_; }
  int retain_count() const { return count_.load(); }

 private:
  friend void CFRetain(const std::shared_ptr<CFObject>& object);
  friend void CFRelease(const std::shared_ptr<CFObject>& object);

  const std::string description_;
  std::atomic<int> count_{1};
};
using CFObjectRef = std::shared_ptr<CFObject>;

void CFRetain(const CFObjectRef& object);
void CFRelease(const CFObjectRef& object);

#endif  // STANDIN_MAC_CORE_FOUNDATION_CF_VALUE_H_
