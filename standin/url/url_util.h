// The scheme registry: which schemes parse as standard (hierarchical, with a
// host) URLs, and their default ports.
//
//   url::IsStandard("tessal");                      // true
//   url::DefaultPortForScheme("https");             // 443
//
// The built-in schemes are fixed. Schemes added with AddStandardScheme are
// meant for start-up and tests: REQUIRES no other thread parses URLs while the
// registry changes.

#ifndef URL_URL_UTIL_H_
#define URL_URL_UTIL_H_

#include <string>
#include <string_view>
#include <vector>

namespace url {

// How a scheme's URLs are parsed.
enum class SchemeType {
  // http, https, ws, wss, ftp and registered standard schemes: a host is
  // required and is canonicalised as a domain or IP address.
  kStandard,
  // file: a host may be empty; "localhost" means no host.
  kFile,
  // Everything else: an opaque path ("data:", "about:blank") or, after "//",
  // an opaque host kept as written.
  kNonStandard,
};

// `scheme` is compared case-insensitively.
bool IsStandard(std::string_view scheme);
SchemeType GetSchemeType(std::string_view scheme);

// The port a scheme uses when a URL names none, or PORT_UNSPECIFIED.
int DefaultPortForScheme(std::string_view scheme);

// Registers a further standard scheme (lower-case letters, digits, "+-.").
// Registering one twice is harmless.
void AddStandardScheme(std::string_view scheme);

// Restores the registry to its state at construction when it goes away, so a
// test's registrations do not leak into the next test. Neither copyable nor
// movable: it guards one scope.
class ScopedSchemeRegistryForTests {
 public:
  ScopedSchemeRegistryForTests();
  ScopedSchemeRegistryForTests(const ScopedSchemeRegistryForTests&) = delete;
  ScopedSchemeRegistryForTests& operator=(const ScopedSchemeRegistryForTests&) =
      delete;
  ~ScopedSchemeRegistryForTests();

 private:
  std::vector<std::string> saved_;
};

}  // namespace url

#endif  // URL_URL_UTIL_H_
