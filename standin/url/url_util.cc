/*
 * Answers how a scheme's URLs are parsed and which default port applies, using a fixed table and a
 * process-wide list of added names. A look-up notes once whether its input has capitals, then
 * GetSchemeType() scans the table before the list. AddStandardScheme() appends to the list, and
 * ScopedSchemeRegistryForTests copies it and later puts it back. Nothing here locks, so the list
 * must not change while another thread reads it.
 */
#include "url/url_util.h"

#include <algorithm>

#include "base/check.h"
#include "base/strings/string_util.h"
#include "url/parsed.h"
#include "url/url_constants.h"

namespace url {
namespace {

struct BuiltinScheme {
  // Must be lower case: input without capitals is compared with it byte for byte.
  std::string_view name;
  SchemeType type;
  int default_port;
};

constexpr BuiltinScheme kBuiltinSchemes[] = {
    {kHttpsScheme, SchemeType::kStandard, 443},
    {kHttpScheme, SchemeType::kStandard, 80},
    {kWssScheme, SchemeType::kStandard, 443},
    {kWsScheme, SchemeType::kStandard, 80},
    {kFileScheme, SchemeType::kFile, PORT_UNSPECIFIED},
    {kFtpScheme, SchemeType::kStandard, 21},
    {kChromeUIScheme, SchemeType::kStandard, PORT_UNSPECIFIED},
    {kTessalUIScheme, SchemeType::kStandard, PORT_UNSPECIFIED},
    {kExtensionScheme, SchemeType::kStandard, PORT_UNSPECIFIED},
};

std::vector<std::string>& AddedSchemes() {
  // Allocated once and never deleted, so look-ups during process exit still find a live list.
  static std::vector<std::string>* added = new std::vector<std::string>();
  return *added;
}

bool HasUpper(std::string_view s) {
  return std::any_of(s.begin(), s.end(),
                     [](char c) { return base::IsAsciiUpper(c); });
}

// Called for every parsed URL: schemes are nearly always lower case already,
// so compare bytes and fold case only when there is a capital.
bool SchemeEquals(std::string_view lower_name,
                  std::string_view scheme,
                  bool scheme_has_upper) {
  return scheme_has_upper ? base::EqualsCaseInsensitiveASCII(lower_name, scheme)
                          : lower_name == scheme;
}

const BuiltinScheme* FindBuiltin(std::string_view scheme, bool has_upper) {
  for (const BuiltinScheme& s : kBuiltinSchemes) {
    if (SchemeEquals(s.name, scheme, has_upper)) {
      return &s;
    }
  }
  return nullptr;
}

}  // namespace

SchemeType GetSchemeType(std::string_view scheme) {
  const bool has_upper = HasUpper(scheme);
  if (const BuiltinScheme* s = FindBuiltin(scheme, has_upper)) {
    return s->type;
  }
  for (const std::string& added : AddedSchemes()) {
    if (SchemeEquals(added, scheme, has_upper)) {
      return SchemeType::kStandard;
    }
  }
  return SchemeType::kNonStandard;
}

bool IsStandard(std::string_view scheme) {
  return GetSchemeType(scheme) != SchemeType::kNonStandard;
}

int DefaultPortForScheme(std::string_view scheme) {
  // Added schemes carry no port, so they get PORT_UNSPECIFIED just like unknown ones.
  const BuiltinScheme* s = FindBuiltin(scheme, HasUpper(scheme));
  return s ? s->default_port : PORT_UNSPECIFIED;
}

void AddStandardScheme(std::string_view scheme) {
  // A stored name with a capital would never match lower-case input, so a bad name stops the
  // process here.
  CHECK(!scheme.empty());
  for (char c : scheme) {
    CHECK(base::IsAsciiLower(c) || base::IsAsciiDigit(c) || c == '+' ||
          c == '-' || c == '.')
        << "bad scheme " << scheme;
  }
  // Covers built-in names as well as repeats, which keeps the list free of duplicates.
  if (IsStandard(scheme)) {
    return;
  }
  AddedSchemes().emplace_back(scheme);
}

ScopedSchemeRegistryForTests::ScopedSchemeRegistryForTests()
    : saved_(AddedSchemes()) {}

ScopedSchemeRegistryForTests::~ScopedSchemeRegistryForTests() {
  // Replaces the whole list, so nested scopes must end in reverse order of construction.
  AddedSchemes() = std::move(saved_);
}

}  // namespace url
