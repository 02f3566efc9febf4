// NetworkFilter: one parsed network rule of a filter list, as the parser makes
// it and the builder files it. Nearly all of a rule's meaning sits in two bit
// sets: `mask` (NetworkFilterMask, whose bit values are part of the stored
// list format and must never change) and `flags` (NetworkFilterFlags). Texts
// and hash vectors carry the rest.
//
//   auto rule = NetworkFilter::Parse("||ads.example^$script", /*debug=*/false);
//   if (rule.has_value() && (rule->mask & NetworkFilterMask::kThirdParty)) ...
//
// A record lives only while an engine is built. Its texts may view the line it
// was parsed from (see TextRef), so that line must outlive the record. Plain
// data: copyable and movable; safe to move between threads.

#ifndef COMPONENTS_ADBLOCK_ENGINE_PARSER_NETWORK_FILTER_H_
#define COMPONENTS_ADBLOCK_ENGINE_PARSER_NETWORK_FILTER_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "components/adblock_engine/parser/filter_parse_error.h"

namespace adblock {

// NetworkFilterMask bits. Stored as written; bits 0x8000, 0x800000, 0x2000000
// and 0x80000000 are never set on a rule.
namespace NetworkFilterMask {
inline constexpr uint32_t TYPE_IMAGE = 0x1;
inline constexpr uint32_t TYPE_MEDIA = 0x2;
inline constexpr uint32_t TYPE_OBJECT = 0x4;
inline constexpr uint32_t TYPE_OTHER = 0x8;
inline constexpr uint32_t TYPE_PING = 0x10;
inline constexpr uint32_t TYPE_SCRIPT = 0x20;
inline constexpr uint32_t TYPE_STYLESHEET = 0x40;
inline constexpr uint32_t TYPE_SUBDOCUMENT = 0x80;
inline constexpr uint32_t TYPE_WEBSOCKET = 0x100;
inline constexpr uint32_t TYPE_XMLHTTPREQUEST = 0x200;
inline constexpr uint32_t TYPE_FONT = 0x400;
inline constexpr uint32_t SCHEME_HTTP = 0x800;
inline constexpr uint32_t SCHEME_HTTPS = 0x1000;
inline constexpr uint32_t IMPORTANT = 0x2000;
inline constexpr uint32_t MATCH_CASE = 0x4000;
inline constexpr uint32_t THIRD_PARTY = 0x10000;
inline constexpr uint32_t FIRST_PARTY = 0x20000;
inline constexpr uint32_t HAS_WILDCARD = 0x40000;
inline constexpr uint32_t LEFT_ANCHOR = 0x80000;
inline constexpr uint32_t RIGHT_ANCHOR = 0x100000;
inline constexpr uint32_t HOSTNAME_ANCHOR = 0x200000;
inline constexpr uint32_t EXCEPTION = 0x400000;
inline constexpr uint32_t FULL_REGEX = 0x1000000;
inline constexpr uint32_t METHOD_GET = 0x4000000;
inline constexpr uint32_t METHOD_HEAD = 0x8000000;
inline constexpr uint32_t HOST_THEN_WILDCARD = 0x10000000;
inline constexpr uint32_t TYPE_DOCUMENT = 0x20000000;
inline constexpr uint32_t METHOD_POST = 0x40000000;

// The eleven TYPE_ bits without TYPE_DOCUMENT.
inline constexpr uint32_t ALL_TYPES = 0x7FF;
inline constexpr uint32_t ALL_METHODS = METHOD_GET | METHOD_HEAD | METHOD_POST;
// Both schemes, both parties: where every rule's mask starts.
inline constexpr uint32_t DEFAULT_BASE =
    SCHEME_HTTP | SCHEME_HTTPS | THIRD_PARTY | FIRST_PARTY;
// Every hosts-file rule; also the stored default mask.
inline constexpr uint32_t HOSTS_RULE =
    ALL_TYPES | TYPE_DOCUMENT | DEFAULT_BASE | RIGHT_ANCHOR | HOSTNAME_ANCHOR;
static_assert(ALL_METHODS == 0x4C000000);
static_assert(DEFAULT_BASE == 0x31800);
static_assert(HOSTS_RULE == 0x20331FFF);
}  // namespace NetworkFilterMask

// NetworkFilterFlags bits: modifiers whose meaning the builder turns into the
// choice of list, so they are not stored with the rule.
namespace NetworkFilterFlags {
inline constexpr uint8_t BADFILTER = 0x1;
inline constexpr uint8_t REMOVEPARAM = 0x2;
inline constexpr uint8_t GENERICHIDE = 0x4;
inline constexpr uint8_t CSP = 0x8;
inline constexpr uint8_t REDIRECT = 0x10;
inline constexpr uint8_t BLOCKING_REDIRECT = 0x20;
}  // namespace NetworkFilterFlags

// A text that either views the parsed line (the common case: no copy) or owns
// its bytes (a pattern that lower-casing changed, a built raw line). 24 bytes:
// an owned text lives on the heap, so moving keeps the view valid, and a copy
// makes its own bytes.
class TextRef {
 public:
  TextRef() = default;
  static TextRef Borrow(std::string_view text) {
    TextRef ref;
    ref.view_ = text;
    return ref;
  }
  static TextRef Own(std::string_view text) {
    TextRef ref;
    ref.CopyFrom(text);
    return ref;
  }
  TextRef(const TextRef& other) { *this = other; }
  TextRef& operator=(const TextRef& other) {
    if (this != &other) {
      if (other.owned_)
        CopyFrom(other.view_);
      else
        *this = Borrow(other.view_);
    }
    return *this;
  }
  TextRef(TextRef&&) = default;
  TextRef& operator=(TextRef&&) = default;

  std::string_view text() const { return view_; }
  bool owns() const { return owned_ != nullptr; }
  friend bool operator==(const TextRef& a, const TextRef& b) {
    return a.text() == b.text();
  }

 private:
  void CopyFrom(std::string_view text) {
    std::unique_ptr<char[]> bytes(new char[text.size() ? text.size() : 1]);
    std::copy(text.begin(), text.end(), bytes.get());
    view_ = std::string_view(bytes.get(), text.size());
    owned_ = std::move(bytes);
  }

  std::string_view view_;
  std::unique_ptr<char[]> owned_;
};

// The pattern part of a rule. The parser makes Empty or Simple; only the
// optimiser makes AnyOf, when it fuses rules.
struct FilterPart {
  struct Empty {
    friend bool operator==(const Empty&, const Empty&) = default;
  };
  using AnyOf = std::vector<std::string>;
  std::variant<Empty, TextRef, AnyOf> value;

  bool is_empty() const { return std::holds_alternative<Empty>(value); }
  // REQUIRES: the part is Simple.
  std::string_view simple() const { return std::get<TextRef>(value).text(); }
  const TextRef* simple_if() const { return std::get_if<TextRef>(&value); }
  const AnyOf* any_of_if() const { return std::get_if<AnyOf>(&value); }
};

// At most this many entries in all the domain lists ("domain", "from", "to")
// of one rule together; a rule with more is rejected with kTooManyDomains.
// Real lists stay far below it (a few hundred at most).
inline constexpr size_t kMaxDomainsPerRule = 4096;

// True when `value` is a removeparam name the engine accepts: one or more
// ASCII letters, digits, "_" or "-".
bool IsRemoveparamName(std::string_view value);

struct NetworkFilter {
  // Parses one trimmed network rule line. The result may view `line`.
  // Returns a FilterParseError kind when the line gives no rule.
  // Cost: O(line length), plus O(d log d) for d domain entries; allocates only
  // what the record keeps (domain vectors, the host, a lower-cased pattern).
  static ParseResult<NetworkFilter> Parse(std::string_view line, bool debug);
  // Parse into `*rule`, which must be default-constructed, so that a caller
  // can build the record where it stays. Returns the error, if any; `*rule`
  // is then unspecified.
  static std::optional<FilterParseError> ParseInto(std::string_view line,
                                                   bool debug,
                                                   NetworkFilter* rule);

  // A fixed, unseeded hash of what the rule does: mask, flags without
  // BADFILTER, option, domain lists, patterns and host. A rule and its
  // "badfilter" form hash alike; so do copies differing only in their tag.
  uint64_t ContentHash() const;

  FilterPart filter;
  // TokenHash of each domain entry; sorted ascending, without duplicates. An
  // empty vector stands for an absent list (the parser never makes an empty
  // one).
  std::vector<uint64_t> domains_included;
  std::vector<uint64_t> domains_excluded;
  std::vector<uint64_t> to_included;
  std::vector<uint64_t> to_excluded;
  // Host part of a "||" rule in ASCII form, lower case; present exactly when
  // HOSTNAME_ANCHOR is set (possibly empty).
  std::optional<std::string> hostname;
  // The rule's line; only when the filter set is built with `debug`.
  std::optional<TextRef> raw_line;
  // The value of redirect, rewrite, redirect-rule, csp or removeparam.
  std::optional<TextRef> modifier_option;
  // The value of "tag" (possibly empty).
  std::optional<TextRef> tag;
  // TokenHash of the trimmed line (for hosts-file rules of "||host^").
  uint64_t id = 0;
  uint32_t mask = 0;
  uint8_t flags = 0;
};

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_PARSER_NETWORK_FILTER_H_
