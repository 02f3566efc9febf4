/*
 * Runs FromString over templates it must accept, checking that the text is kept and the method
 * chosen, and over ones it must reject.
 */
#include "net/dns/public/dns_over_https_server_config.h"

#include <gtest/gtest.h>

namespace net {
namespace {

TEST(DnsOverHttpsServerConfigTest, ParsesHttpsTemplates) {
  // GET is expected when "dns" is among the variables, even after another as in {?x,dns}; {?x}
  // alone expects POST.
  struct Case {
    const char* doh_template;
    bool use_post;
  } const kCases[] = {
      {"https://dns.example/dns-query{?dns}", false},
      {"https://dns.example/dns-query", true},
      {"https://dns.example/{dns}", false},
      {"https://dns.example/q{?x,dns}", false},
      {"https://dns.example/q{?x}", true},
  };
  for (const Case& c : kCases) {
    std::optional<DnsOverHttpsServerConfig> server =
        DnsOverHttpsServerConfig::FromString(c.doh_template);
    ASSERT_TRUE(server.has_value()) << c.doh_template;
    EXPECT_EQ(c.doh_template, server->server_template());
    EXPECT_EQ(c.use_post, server->use_post()) << c.doh_template;
  }
  // Covers an empty template, plain http, unclosed, stray and nested braces, and text that is no
  // URL.
  const char* const kRejected[] = {
      "", "http://dns.example/dns-query", "https://dns.example/{?dns",
      "https://dns.example/}", "https://dns.example/{{dns}}", "not a url",
  };
  for (const char* doh_template : kRejected) {
    EXPECT_FALSE(DnsOverHttpsServerConfig::FromString(doh_template))
        << doh_template;
  }
}

}  // namespace
}  // namespace net
