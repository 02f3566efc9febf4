/*
 * Turns dotted text into a vector of 32-bit numbers, then compares and prints that vector. An
 * empty vector is the one mark of an invalid version: the parser returns it on failure, comparison
 * refuses it and printing gives "invalid". The original text is not kept.
 */
#include "base/version.h"

#include <algorithm>
#include <ostream>

#include "base/check.h"

namespace base {
namespace {

// Empty when `text` is not a valid version.
std::vector<uint32_t> Parse(std::string_view text) {
  std::vector<uint32_t> components;
  size_t start = 0;
  while (true) {
    size_t dot = text.find('.', start);
    std::string_view piece = text.substr(
        start, dot == std::string_view::npos ? text.npos : dot - start);
    // An empty piece covers empty text and leading, trailing or doubled dots: for "1." the second
    // piece starts at the end of the text. The zero rule looks at the first component only, so
    // "01.2" fails while "0.1" passes.
    if (piece.empty() ||
        (components.empty() && piece.size() > 1 && piece[0] == '0')) {
      return {};
    }
    uint64_t value = 0;
    for (char c : piece) {
      if (c < '0' || c > '9') {
        return {};
      }
      value = value * 10 + static_cast<uint32_t>(c - '0');
      // Checked after every digit, so the 64-bit value cannot wrap however long the piece is.
      if (value > UINT32_MAX) {
        return {};
      }
    }
    components.push_back(static_cast<uint32_t>(value));
    if (dot == std::string_view::npos) {
      return components;
    }
    start = dot + 1;
  }
}

}  // namespace

Version::Version() = default;
Version::Version(std::string_view version_str)
    : components_(Parse(version_str)) {}
Version::Version(std::vector<uint32_t> components)
    : components_(std::move(components)) {}
Version::Version(const Version&) = default;
Version& Version::operator=(const Version&) = default;
Version::Version(Version&&) noexcept = default;
Version& Version::operator=(Version&&) noexcept = default;
Version::~Version() = default;

int Version::CompareTo(const Version& other) const {
  CHECK(IsValid());
  CHECK(other.IsValid());
  // Running to the longer length pads the shorter version with zeros, so "1.0" equals "1". For
  // "1.2" and "1.10" the second step compares 2 with 10 and returns -1.
  size_t count = std::max(components_.size(), other.components_.size());
  for (size_t i = 0; i < count; ++i) {
    uint32_t a = i < components_.size() ? components_[i] : 0;
    uint32_t b = i < other.components_.size() ? other.components_[i] : 0;
    if (a != b) {
      return a < b ? -1 : 1;
    }
  }
  return 0;
}

std::string Version::GetString() const {
  if (!IsValid()) {
    return "invalid";
  }
  std::string out;
  for (size_t i = 0; i < components_.size(); ++i) {
    if (i > 0) {
      out.push_back('.');
    }
    out += std::to_string(components_[i]);
  }
  return out;
}

std::ostream& operator<<(std::ostream& out, const Version& version) {
  return out << version.GetString();
}

}  // namespace base
