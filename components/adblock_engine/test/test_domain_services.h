// The engine tests' own domain services, so that no engine test depends on
// the browser: registrable domains from the distribution's public-suffix list
// (libpsl) and host names to ASCII through ICU's UTS #46 processing. One
// host, kNonSuffixHost, gets a range that is not a suffix of it, as a
// resolver may answer for a host with a trailing dot; the cosmetic tests pin
// down how the engine takes that.
//
//   test::InstallTestDomainServices();  // in SetUp or SetUpTestSuite
//
// Installation is the engine's one-winner race: a test binary installs these
// and nothing else. Stateless and thread-safe.

#ifndef COMPONENTS_ADBLOCK_ENGINE_TEST_TEST_DOMAIN_SERVICES_H_
#define COMPONENTS_ADBLOCK_ENGINE_TEST_TEST_DOMAIN_SERVICES_H_

#include <cstddef>
#include <string_view>

#include "components/adblock_engine/adblock_engine.h"

namespace adblock::test {

inline constexpr std::string_view kNonSuffixHost = "www.example.com.";

// The resolver, its context null.
DomainResolver TestDomainResolver();

// The converter in the form SetDomainToAscii takes.
size_t TestDomainToAscii(const char* host,
                         size_t host_len,
                         char* out,
                         size_t out_capacity);

// Installs both; later calls change nothing.
void InstallTestDomainServices();

}  // namespace adblock::test

#endif  // COMPONENTS_ADBLOCK_ENGINE_TEST_TEST_DOMAIN_SERVICES_H_
