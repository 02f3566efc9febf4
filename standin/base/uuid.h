// A 128-bit UUID in its textual form "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx".
//
//   base::Uuid id = base::Uuid::GenerateRandomV4();
//   std::string text = id.AsLowercaseString();
//   base::Uuid parsed = base::Uuid::ParseLowercase(text);  // parsed == id
//
// Parsing checks the form only (8-4-4-4-12 hexadecimal digits and hyphens),
// not the version. An invalid Uuid (default-constructed or failed parse) has
// an empty string and equals only other invalid ones. Threading: a value.

#ifndef BASE_UUID_H_
#define BASE_UUID_H_

#include <stddef.h>

#include <compare>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace base {

class Uuid {
 public:
  // A random version-4 UUID (RFC 4122, section 4.4) from the secure source.
  static Uuid GenerateRandomV4();

  // Accepts hexadecimal digits in either case; stores lower case.
  static Uuid ParseCaseInsensitive(std::string_view input);
  // Accepts lower-case hexadecimal digits only.
  static Uuid ParseLowercase(std::string_view input);

  Uuid();
  Uuid(const Uuid&);
  Uuid& operator=(const Uuid&);
  Uuid(Uuid&&) noexcept;
  Uuid& operator=(Uuid&&) noexcept;
  ~Uuid();

  bool is_valid() const { return !lowercase_.empty(); }

  // The lower-case text; empty when invalid.
  const std::string& AsLowercaseString() const { return lowercase_; }

  friend bool operator==(const Uuid&, const Uuid&) = default;
  friend std::strong_ordering operator<=>(const Uuid&, const Uuid&) = default;

 private:
  explicit Uuid(std::string lowercase);

  std::string lowercase_;
};

std::ostream& operator<<(std::ostream& out, const Uuid& uuid);

struct UuidHash {
  size_t operator()(const Uuid& uuid) const {
    return std::hash<std::string>()(uuid.AsLowercaseString());
  }
};

}  // namespace base

#endif  // BASE_UUID_H_
