/*
 * Adds one DNS-over-HTTPS server, chosen by a feature parameter, to the end of a list the caller
 * already has. AppendFallbackDohServer tests the feature, GetFallbackDohProvider supplies the
 * choice, and AppendFallbackDohServerFor turns it into a server through GetTemplate. When a step
 * yields no server, the list comes back as it was.
 */
#include "browser/net/pelva_fallback_doh_provider.h"

#include <optional>
#include <utility>

namespace net::features {

BASE_FEATURE(kPelvaFallbackDoHProvider,
             "PelvaFallbackDoHProvider",
             base::FEATURE_DISABLED_BY_DEFAULT);

namespace {
// The texts the parameter accepts; an unknown one gives the default, kNone.
constexpr base::FeatureParam<PelvaFallbackDoHProvider>::Option
    kProviderOptions[] = {
        {PelvaFallbackDoHProvider::kNone, "none"},
        {PelvaFallbackDoHProvider::kQuad9, "quad9"},
        {PelvaFallbackDoHProvider::kWikimedia, "wikimedia"},
        {PelvaFallbackDoHProvider::kCloudflare, "cloudflare"},
};
}  // namespace

constinit const base::FeatureParam<PelvaFallbackDoHProvider>
    kPelvaFallbackDoHProviderEndpoint{&kPelvaFallbackDoHProvider,
                                      "PelvaFallbackDoHProviderEndpoint",
                                      PelvaFallbackDoHProvider::kNone,
                                      &kProviderOptions};

}  // namespace net::features

namespace {

using net::features::PelvaFallbackDoHProvider;

// Null means there is nothing to append. The final return covers a value outside the enum.
const char* GetTemplate(PelvaFallbackDoHProvider provider) {
  switch (provider) {
    case PelvaFallbackDoHProvider::kNone:
      return nullptr;
    case PelvaFallbackDoHProvider::kQuad9:
      return TESSAL_DOH_TEMPLATE_QUAD9;
    case PelvaFallbackDoHProvider::kWikimedia:
      return TESSAL_DOH_TEMPLATE_WIKIMEDIA;
    case PelvaFallbackDoHProvider::kCloudflare:
      return TESSAL_DOH_TEMPLATE_CLOUDFLARE;
  }
  return nullptr;
}

}  // namespace

std::vector<net::DnsOverHttpsServerConfig> AppendFallbackDohServer(
    std::vector<net::DnsOverHttpsServerConfig> servers) {
  // Tested before the parameter is read, so a call with the feature off does not fix the choice
  // for the process.
  if (!base::FeatureList::IsEnabled(
          net::features::kPelvaFallbackDoHProvider)) {
    return servers;
  }
  return AppendFallbackDohServerFor(GetFallbackDohProvider(),
                                    std::move(servers));
}

PelvaFallbackDoHProvider GetFallbackDohProvider() {
  // Changing the parameter takes a restart.
  static const PelvaFallbackDoHProvider provider =
      net::features::kPelvaFallbackDoHProviderEndpoint.Get();
  return provider;
}

std::vector<net::DnsOverHttpsServerConfig> AppendFallbackDohServerFor(
    PelvaFallbackDoHProvider provider,
    std::vector<net::DnsOverHttpsServerConfig> servers) {
  const char* doh_template = GetTemplate(provider);
  if (!doh_template) {
    return servers;
  }
  // Empty when the template does not parse; the servers already in the list are kept either way.
  std::optional<net::DnsOverHttpsServerConfig> server =
      net::DnsOverHttpsServerConfig::FromString(doh_template);
  if (server) {
    servers.push_back(std::move(*server));
  }
  return servers;
}
