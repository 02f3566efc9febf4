/*
 * Checks that the chosen provider's server is added after the derived ones and that the feature
 * gates the whole step. Lists are compared by their template strings, with Derived supplying the
 * same two servers each time.
 */
#include "browser/net/pelva_fallback_doh_provider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/test/scoped_feature_list.h"

namespace {

using net::DnsOverHttpsServerConfig;
using net::features::PelvaFallbackDoHProvider;

// Covers a template with the dns variable and one without. Both have to parse, since the results
// are dereferenced unchecked.
std::vector<DnsOverHttpsServerConfig> Derived() {
  return {*DnsOverHttpsServerConfig::FromString("https://a.test/dns-query{?dns}"),
          *DnsOverHttpsServerConfig::FromString("https://b.test/dns-query")};
}

std::vector<std::string> Templates(
    const std::vector<DnsOverHttpsServerConfig>& servers) {
  std::vector<std::string> templates;
  for (const DnsOverHttpsServerConfig& server : servers) {
    templates.push_back(server.server_template());
  }
  return templates;
}

// Calls the step after the one-time read, because going through the parameter could exercise just
// one provider per process.
TEST(PelvaFallbackDohProviderTest, ChosenProviderGoesLast) {
  struct Case {
    PelvaFallbackDoHProvider provider;
    const char* appended;  // Null: nothing appended.
  } const kCases[] = {
      {PelvaFallbackDoHProvider::kNone, nullptr},
      {PelvaFallbackDoHProvider::kQuad9, TESSAL_DOH_TEMPLATE_QUAD9},
      {PelvaFallbackDoHProvider::kWikimedia, TESSAL_DOH_TEMPLATE_WIKIMEDIA},
      {PelvaFallbackDoHProvider::kCloudflare, TESSAL_DOH_TEMPLATE_CLOUDFLARE},
  };
  for (const Case& c : kCases) {
    std::vector<std::string> expected = Templates(Derived());
    if (c.appended) {
      expected.push_back(c.appended);
    }
    EXPECT_EQ(expected,
              Templates(AppendFallbackDohServerFor(c.provider, Derived())))
        << static_cast<int>(c.provider);
  }
}

// The parameter is read once per process: the one enabled case is here.
TEST(PelvaFallbackDohProviderTest, FeatureGatesAndParameterChooses) {
  {
    // The inner scope ends the override before the feature is disabled below.
    base::test::ScopedFeatureList features;
    features.InitAndEnableFeatureWithParameters(
        net::features::kPelvaFallbackDoHProvider,
        {{"PelvaFallbackDoHProviderEndpoint", "cloudflare"}});
    std::vector<std::string> expected = Templates(Derived());
    expected.push_back(TESSAL_DOH_TEMPLATE_CLOUDFLARE);
    EXPECT_EQ(expected, Templates(AppendFallbackDohServer(Derived())));
  }
  // The cached provider is still cloudflare here, so the unchanged list shows that the feature
  // alone turns the server off.
  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(net::features::kPelvaFallbackDoHProvider);
  EXPECT_EQ(Templates(Derived()), Templates(AppendFallbackDohServer(Derived())));
}

}  // namespace
