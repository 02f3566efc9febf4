// The browser's domain services for the ad-block engine: the registrable
// domain of a host (public-suffix rules, private registries included) and the
// ASCII form of a host name (IDNA, UTS #46 non-transitional). The engine
// depends on neither library; the browser installs these into it through the
// bridge.
//
//   InstallAdBlockDomainServices();   // once, at ad-block service start
//
// Stateless and thread-safe.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_DOMAIN_RESOLVER_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_DOMAIN_RESOLVER_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "components/adblock_engine/adblock_engine.h"

namespace pelva_palisar {

// Byte offsets of the registrable domain inside `host`: start in the low 32
// bits, end in the high 32. A host without one (an address, a bare public
// suffix) gives both equal to the host's length; a registrable domain that
// does not occur in the host gives 0 and the host's length. Never fails.
uint64_t ResolveDomainPosition(const std::string& host);

// `host` in ASCII form. An all-ASCII host comes back unchanged, byte for byte;
// any other is converted by IDNA to-ASCII, and nothing is returned when that
// fails.
std::optional<std::string> DomainToAscii(std::string_view host);

// The browser's resolver for the engine: stateless, its context is null.
DomainResolver CppDomainResolver();

// DomainToAscii in the form the engine's SetDomainToAscii takes.
size_t DomainToAsciiForEngine(const char* host,
                              size_t host_len,
                              char* out,
                              size_t out_capacity);

// Installs CppDomainResolver and DomainToAsciiForEngine into the engine.
// True when this call installed both; later calls change nothing.
bool InstallAdBlockDomainServices();

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_DOMAIN_RESOLVER_H_
