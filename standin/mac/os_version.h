// The running macOS of the stand-in: a product version text that tests set,
// the system's availability check (present or, as on systems that lack it,
// absent), and the newer-symbol check that every macOS fake shares.
//
// On a real older Mac a class, constant or function that appeared after the
// running version is a weakly linked null; touching it crashes. Each fake
// here knows the version its symbol appeared in and calls TouchNewerSymbol()
// when used, so a test that touches one below its bound fails, with the
// symbol's name (mac/test/scoped_os_version.h installs the failing handler).
//
//   mac::test::ScopedOSVersion os("10.14.6");
//   CGMainDisplayID();  // recorded in mac::RecordedCalls()
//
// Threading: the version is set in a test's set-up, before other threads
// run; the queries may then be made from any thread.

#ifndef STANDIN_MAC_OS_VERSION_H_
#define STANDIN_MAC_OS_VERSION_H_

#include <stdint.h>

#include <string>
#include <string_view>
#include <vector>

// The system's availability check: true when the running system of
// `versions[i].platform` is at least `versions[i].version` (packed as
// major<<16 | minor<<8 | subminor) for every entry.
struct dyld_build_version_t {
  uint32_t platform;
  uint32_t version;
};
using AvailabilityVersionCheckFunction =
    bool (*)(uint32_t count, dyld_build_version_t versions[]);

namespace mac {

// The product version text the system reports when no test sets one.
inline constexpr char kDefaultProductVersion[] = "14.0";

// The loader's answer for the symbol "_availability_version_check": the
// check, or null while a test has switched it off.
AvailabilityVersionCheckFunction LookUpAvailabilityVersionCheck();

// The running version, as the stand-in reads its own product version text
// (leading decimal numbers, the rest 0).
struct OSVersion {
  uint32_t major = 0;
  uint32_t minor = 0;
  uint32_t patch = 0;
};
OSVersion RunningOSVersion();

// A class, constant or function that appeared in macOS `major`.`minor`.
struct NewerSymbol {
  const char* name;
  uint32_t major;
  uint32_t minor;
};

// Reports `symbol` to the newer-symbol handler when the running version is
// older than the symbol. Fakes call it on every use.
void TouchNewerSymbol(const NewerSymbol& symbol);

// A constant that appeared in a newer macOS: reading it touches it.
struct NewerConstant {
  NewerSymbol symbol;
  const char* get() const {
    TouchNewerSymbol(symbol);
    return symbol.name;
  }
};

// Sees each touch of a symbol below its version; without one the touch is
// logged at error severity.
using NewerSymbolHandler = void (*)(const NewerSymbol& symbol,
                                    const OSVersion& running);
void SetNewerSymbolHandler(NewerSymbolHandler handler);

// Every call of a macOS fake, in order: the function's name and its
// arguments as text ("CGDirectDisplayCopyCurrentMetalDevice(1)").
std::vector<std::string> RecordedCalls();
void RecordCall(std::string call);
void ClearRecordedCalls();
// How many recorded calls begin with `name` followed by "(".
size_t CountRecordedCalls(std::string_view name);

namespace internal {

// Sets the product version text and whether the availability check exists,
// clears the recorded calls and runs the reset hooks. Tests use
// mac::test::ScopedOSVersion.
void SetOSVersionForTesting(std::string product_version,
                            bool availability_check);

// Code that caches what it read of the version registers how to forget it;
// the hook runs whenever a test sets another version.
using VersionCacheResetHook = void (*)();
void AddVersionCacheResetHook(VersionCacheResetHook hook);

}  // namespace internal
}  // namespace mac

#endif  // STANDIN_MAC_OS_VERSION_H_
