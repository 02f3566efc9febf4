// A dotted version number such as "156.1.98.63".
//
//   base::Version version("1.2.3");
//   if (version.IsValid() && version < base::Version("1.10")) { ... }
//
// Valid text is one or more components of decimal digits separated by single
// dots, each fitting in 32 bits, with no sign or whitespace; the first
// component has no leading zero (later ones may, as in "2024.01.05").
// Comparison is by component, a missing component counting as 0, so "1.0"
// equals "1". Comparing an invalid version is a contract breach (checked).
// Threading: a value.

#ifndef BASE_VERSION_H_
#define BASE_VERSION_H_

#include <stdint.h>

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace base {

class Version {
 public:
  // An invalid version.
  Version();
  explicit Version(std::string_view version_str);
  // Valid when `components` is not empty.
  explicit Version(std::vector<uint32_t> components);
  Version(const Version&);
  Version& operator=(const Version&);
  Version(Version&&) noexcept;
  Version& operator=(Version&&) noexcept;
  ~Version();

  bool IsValid() const { return !components_.empty(); }

  // -1, 0 or 1. REQUIRES: both valid (checked).
  int CompareTo(const Version& other) const;

  // The components joined by dots ("1.2.3"); "invalid" when invalid.
  std::string GetString() const;

  const std::vector<uint32_t>& components() const { return components_; }

  friend bool operator==(const Version& a, const Version& b) {
    return a.CompareTo(b) == 0;
  }
  friend bool operator<(const Version& a, const Version& b) {
    return a.CompareTo(b) < 0;
  }
  friend bool operator<=(const Version& a, const Version& b) {
    return a.CompareTo(b) <= 0;
  }
  friend bool operator>(const Version& a, const Version& b) {
    return a.CompareTo(b) > 0;
  }
  friend bool operator>=(const Version& a, const Version& b) {
    return a.CompareTo(b) >= 0;
  }

 private:
  std::vector<uint32_t> components_;
};

std::ostream& operator<<(std::ostream& out, const Version& version);

}  // namespace base

#endif  // BASE_VERSION_H_
