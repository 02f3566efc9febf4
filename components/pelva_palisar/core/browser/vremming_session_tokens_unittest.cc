#include "components/pelva_palisar/core/browser/vremming_session_tokens.h"

#include <gtest/gtest.h>

#include <vector>

#include "url/gurl.h"

namespace pelva_palisar {
namespace {

std::vector<uint64_t> Draw(const VremmingSessionTokens& tokens,
                           const char* url,
                           bool off_the_record) {
  VremmingSessionTokens::Generator gen;
  if (!tokens.MakePseudoRandomGeneratorForUrl(GURL(url), off_the_record,
                                              &gen)) {
    return {};
  }
  std::vector<uint64_t> values;
  // Past one state block, so a second permutation runs too.
  for (int i = 0; i < 40; ++i) {
    values.push_back(gen());
  }
  return values;
}

TEST(VremmingSessionTokensTest, OneSequencePerSiteAndProfileKind) {
  VremmingSessionTokens tokens;
  const auto site = Draw(tokens, "https://a.example.com/x", false);
  ASSERT_EQ(40u, site.size());
  EXPECT_EQ(site, Draw(tokens, "http://deep.b.example.com:8080/", false));
  EXPECT_EQ(site, Draw(tokens, "https://example.com/", false));
  EXPECT_NE(site, Draw(tokens, "https://example.org/", false));
  EXPECT_NE(site, Draw(tokens, "https://a.example.com/x", true));
  // A host under a hosting provider's suffix is a site of its own.
  EXPECT_NE(Draw(tokens, "https://one.blogspot.com/", false),
            Draw(tokens, "https://two.blogspot.com/", false));
  // Another session, other tokens.
  VremmingSessionTokens next_session;
  EXPECT_NE(site, Draw(next_session, "https://a.example.com/x", false));
}

TEST(VremmingSessionTokensTest, NoGeneratorWithoutARegistrableDomain) {
  VremmingSessionTokens tokens;
  for (const char* url :
       {"http://192.168.0.1/", "http://[::1]/", "https://co.uk/",
        "file:///tmp/a", "", "about:blank", "http://localhost/"}) {
    VremmingSessionTokens::Generator gen;
    VremmingSessionTokens::Generator untouched;
    EXPECT_FALSE(tokens.MakePseudoRandomGeneratorForUrl(GURL(url), false, &gen))
        << url;
    EXPECT_EQ(untouched, gen) << url;
  }
}

TEST(VremmingSessionTokensTest, FixedTokensGiveAFixedSequence) {
  auto a = VremmingSessionTokens::CreateForTesting(1, 2);
  auto b = VremmingSessionTokens::CreateForTesting(1, 2);
  EXPECT_EQ(Draw(a, "https://example.com/", false),
            Draw(b, "https://www.example.com/", false));
  // The renderer of a regular profile gets the other kind's token.
  EXPECT_EQ(2u, a.GetRendererToken(/*regular_profile=*/true));
  EXPECT_EQ(1u, a.GetRendererToken(/*regular_profile=*/false));
  // Swapped tokens swap the profile kinds' sequences.
  auto swapped = VremmingSessionTokens::CreateForTesting(2, 1);
  EXPECT_EQ(Draw(a, "https://example.com/", true),
            Draw(swapped, "https://example.com/", false));
}

}  // namespace
}  // namespace pelva_palisar
