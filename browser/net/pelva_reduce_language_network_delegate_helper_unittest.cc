/*
 * Checks the reduced Accept-Language by calling the callback directly, without a request handler.
 * Each test changes preferences or per-site settings on one testing profile, then passes a page
 * address through a helper that builds a new request record and hands back the resulting header.
 * Fixed session tokens make the drawn suffixes repeatable, so a test can compare two runs.
 */
#include "browser/net/pelva_reduce_language_network_delegate_helper.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "base/strings/string_util.h"
#include "base/test/task_environment.h"
#include "browser/net/pelva_reduce_language_settings.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "components/pelva_palisar/core/browser/vremming_session_tokens.h"
#include "components/prefs/pref_service.h"
#include "net/http/http_request_headers.h"

namespace pelva {
namespace {

using pelva_palisar::ControlType;
using pelva_palisar::VremmingSessionTokens;

// Holds the profile, tokens and task environment that a test's runs share. Settings made through
// map() or the preferences last until the end of the test, while the request record and headers
// are new in every Run.
class ReduceLanguageTest : public testing::Test {
 protected:
  HostContentSettingsMap* map() {
    return HostContentSettingsMapFactory::GetForProfile(&profile_);
  }

  // The header the request leaves with, or nothing.
  std::optional<std::string> Run(const GURL& tab_origin,
                                 const GURL& initiator_url = GURL(),
                                 const char* preset = nullptr) {
    // A new record per run keeps set_headers from carrying an earlier run's entry into the check
    // below.
    auto ctx = std::make_shared<PelvaRequestInfo>();
    ctx->request_url = GURL("https://cdn.com/x");
    ctx->tab_origin = tab_origin;
    ctx->initiator_url = initiator_url;
    ctx->browser_context = &profile_;
    net::HttpRequestHeaders headers;
    if (preset) {
      headers.SetHeader(kAcceptLanguageHeader, preset);
    }
    // The expected 0 is net::OK: the callback neither fails nor pends, so the header can be read
    // straight away.
    EXPECT_EQ(
        OnBeforeStartTransactionReduceLanguage(&tokens_, &headers, {}, ctx), 0);
    std::optional<std::string> value = headers.GetHeader(kAcceptLanguageHeader);
    // The record must name the header exactly when the callback wrote it. A preset value is
    // present too, but must not be recorded.
    EXPECT_EQ(ctx->set_headers.contains(kAcceptLanguageHeader),
              value.has_value() && !preset);
    return value;
  }

  // Declared first, so it is built before the profile and destroyed after it; the profile needs a
  // task environment for its whole life.
  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
  const VremmingSessionTokens tokens_ =
      VremmingSessionTokens::CreateForTesting(11, 22);
};

// Accepts the base followed by exactly one known suffix. For base "fr", "fr;q=0.7" passes, while
// plain "fr" and "fr;q=0.7;q=0.7" fail. The starts_with test comes first so that substr never
// begins past the end of the value.
bool HasOneSuffix(const std::string& value, const std::string& base) {
  static const std::set<std::string> kSuffixes = {";q=0.5", ";q=0.6", ";q=0.7",
                                                  ";q=0.8", ";q=0.9"};
  return value.starts_with(base) &&
         kSuffixes.contains(value.substr(base.size()));
}

TEST_F(ReduceLanguageTest, StandardKeepsTheFirstLanguageWithASiteSuffix) {
  // The cases cover a region with its base language, a language that is its own base, and a list
  // with no comma. The last one also stays in the preferences for the address check after the
  // loop.
  struct Case {
    const char* languages;
    const char* expected_base;
  } const kCases[] = {
      {"de-DE,de,en-US,en", "de-DE,de"},
      {"fr,en", "fr"},
      {"pt-BR", "pt-BR,pt"},
  };
  const GURL page("https://news.com/");
  for (const Case& c : kCases) {
    profile_.GetPrefs()->SetString(prefs::kAcceptLanguages, c.languages);
    std::optional<std::string> value = Run(page);
    ASSERT_TRUE(value) << c.languages;
    EXPECT_TRUE(HasOneSuffix(*value, c.expected_base))
        << c.languages << " gave " << *value;
    // Stable for the site within the session.
    EXPECT_EQ(Run(page), value) << c.languages;
  }
  // An address without a registrable domain gets no suffix.
  EXPECT_EQ(Run(GURL("http://192.168.1.1/")), "pt-BR,pt");
}

TEST_F(ReduceLanguageTest, SuffixDiffersBetweenSomeSites) {
  profile_.GetPrefs()->SetString(prefs::kAcceptLanguages, "de-DE,de");
  std::set<std::string> seen;
  for (const char* site : {"https://a.com/", "https://b.com/", "https://c.com/",
                           "https://d.com/", "https://e.com/", "https://f.com/",
                           "https://g.com/", "https://h.com/"}) {
    seen.insert(*Run(GURL(site)));
  }
  // Eight sites share five suffixes, so some must coincide; the test asks only that they are not
  // all alike.
  EXPECT_GT(seen.size(), 1u);
}

TEST_F(ReduceLanguageTest, StrictGivesTheFixedValue) {
  const GURL page("https://news.com/");
  pelva_palisar::SetFingerprintingControlType(map(), ControlType::BLOCK, page);
  // Exact equality also shows that strict protection adds no drawn suffix.
  EXPECT_EQ(Run(page), "en-US,en;q=0.9");
}

TEST_F(ReduceLanguageTest, LeftAloneWhereTheReductionDoesNotApply) {
  const GURL page("https://news.com/");
  // No page at all.
  EXPECT_EQ(Run(GURL()), std::nullopt);
  // A value already set is kept.
  EXPECT_EQ(Run(page, GURL(), "xx"), "xx");
  // An exception host.
  EXPECT_EQ(Run(GURL(std::string("https://") +
                     std::string(kReduceLanguageExceptionHosts[0]) + "/")),
            std::nullopt);

  pelva_palisar::SetFingerprintingControlType(map(), ControlType::ALLOW, page);
  EXPECT_EQ(Run(page), std::nullopt);
  // Each setting is put back before the next is changed, so that every missing header has a single
  // cause.
  pelva_palisar::SetFingerprintingControlType(map(), ControlType::DEFAULT, page);

  pelva_palisar::SetPelvaPalisarEnabled(map(), false, page);
  EXPECT_EQ(Run(page), std::nullopt);
  pelva_palisar::SetPelvaPalisarEnabled(map(), true, page);

  profile_.GetPrefs()->SetBoolean(kReduceLanguageEnabled, false);
  EXPECT_EQ(Run(page), std::nullopt);
}

TEST_F(ReduceLanguageTest, InitiatorStandsInForAMissingTab) {
  const GURL initiator("https://news.com/");
  // The setting is made on the initiator alone, so the strict value shows that its address was the
  // one looked up.
  pelva_palisar::SetFingerprintingControlType(map(), ControlType::BLOCK,
                                              initiator);
  EXPECT_EQ(Run(GURL(), initiator), "en-US,en;q=0.9");
}

}  // namespace
}  // namespace pelva
