// The engine's side of the two process-wide services that the browser
// installs through the bridge: the registrable-domain resolver (needed by page
// queries) and the conversion of host names to ASCII (needed by the rule
// parser for hosts with non-ASCII bytes).
//
// Installation is a one-time race with exactly one winner; after it, reads
// take no lock. Safe from any thread.

#ifndef COMPONENTS_ADBLOCK_ENGINE_INTERNAL_DOMAIN_SERVICES_H_
#define COMPONENTS_ADBLOCK_ENGINE_INTERNAL_DOMAIN_SERVICES_H_

#include <optional>
#include <string>
#include <string_view>

#include "components/adblock_engine/adblock_engine.h"

namespace adblock {

// True when installed; false when a resolver was installed before.
bool InstallDomainResolver(DomainResolver resolver);
bool IsDomainResolverInstalled();

// Registrable domain of `host`.
// REQUIRES: a resolver is installed. The resolver's answer is checked against
// its contract (start <= end <= size, character boundaries).
HostDomainRange GetHostDomain(std::string_view host);

// True when installed; false when a converter was installed before.
bool InstallDomainToAscii(DomainToAsciiFunction convert);

// `host` in ASCII form: an all-ASCII host unchanged, byte for byte; any other
// through the installed converter. Nothing when the conversion fails or no
// converter is installed.
std::optional<std::string> DomainToAscii(std::string_view host);

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_INTERNAL_DOMAIN_SERVICES_H_
