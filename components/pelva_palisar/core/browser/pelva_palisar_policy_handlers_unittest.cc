/*
 * Drives policies all the way to Palisar decisions. ApplyPolicies runs the handlers and copies
 * their result into the managed preferences of the test profile; the tests then read the settings
 * map, which picks the change up. The profile lives through the test, so a second call acts as a
 * policy refresh.
 */
#include "components/pelva_palisar/core/browser/pelva_palisar_policy_handlers.h"

#include <gtest/gtest.h>

#include "components/constants/pref_names.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_test_util.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "components/policy/core/browser/configuration_policy_handler_list.h"
#include "components/policy/core/browser/policy_error_map.h"
#include "components/policy/core/common/policy_map.h"
#include "components/prefs/pref_value_map.h"
#include "url/gurl.h"

namespace pelva_palisar {
namespace {

base::Value List(std::initializer_list<const char*> items) {
  base::Value::List list;
  for (const char* item : items) {
    list.Append(item);
  }
  return base::Value(std::move(list));
}

class ManagedPalisarTest : public testing::Test {
 protected:
  ManagedPalisarTest() { AddPelvaPalisarPolicyHandlers(&handlers_); }

  // Policies to managed preferences, as the policy machinery does on every
  // refresh.
  void ApplyPolicies(const policy::PolicyMap& policies) {
    // Starts empty at each call, so a policy that is gone leaves no value here.
    PrefValueMap prefs;
    handlers_.ApplyPolicySettings(policies, &prefs, &errors_);
    for (const char* key :
         {kManagedPalisarDisabledForUrls, kManagedPalisarEnabledForUrls}) {
      const base::Value* value = prefs.GetValue(key);
      if (value) {
        settings_.prefs().SetManagedPref(key, value->Clone());
      } else {
        // Without this a lifted policy would stay in force from the call before.
        settings_.prefs().RemoveManagedPref(key);
      }
    }
  }

  policy::ConfigurationPolicyHandlerList handlers_;
  policy::PolicyErrorMap errors_;
  TestContentSettings settings_;
};

TEST_F(ManagedPalisarTest, PoliciesBecomePolicyRules) {
  HostContentSettingsMap* map = settings_.map();
  // User rules opposite to the policies below, so that a pass proves the policy wins.
  SetPelvaPalisarEnabled(map, true, GURL("https://off.test/"));
  SetPelvaPalisarEnabled(map, false, GURL("https://on.test/"));

  policy::PolicyMap policies;
  // A domain wildcard, a pattern that does not parse, and a bare host.
  policies.Set(kPelvaPalisarDisabledForUrlsPolicy,
               List({"[*.]off.test", "https://bad*.test", "also-off.test"}));
  policies.Set(kPelvaPalisarEnabledForUrlsPolicy, List({"on.test"}));
  ApplyPolicies(policies);
  // The handler checks the type of the value, not the patterns in it, so the bad one raises no
  // error.
  EXPECT_EQ(0u, errors_.size());

  // [*.]off.test covers the subdomain and the host itself, over http as well.
  EXPECT_FALSE(GetPelvaPalisarEnabled(map, GURL("https://www.off.test/")));
  EXPECT_FALSE(GetPelvaPalisarEnabled(map, GURL("http://off.test/")));
  EXPECT_FALSE(GetPelvaPalisarEnabled(map, GURL("https://also-off.test/")));
  EXPECT_TRUE(GetPelvaPalisarEnabled(map, GURL("https://on.test/")));

  content_settings::SettingInfo info;
  map->GetContentSetting(GURL("https://on.test/"), GURL(),
                         ContentSettingsType::PELVA_PALISAR, &info);
  EXPECT_EQ(content_settings::SettingSource::kPolicy, info.source);

  // The invalid pattern yields no rule; the valid ones do.
  size_t policy_rules = 0;
  for (const auto& rule :
       map->GetSettingsForOneType(ContentSettingsType::PELVA_PALISAR)) {
    // Adds 1 for a match and 0 otherwise, so user rules and defaults are not counted.
    policy_rules +=
        rule.source == content_settings::ProviderType::kPolicyProvider;
  }
  // Two valid patterns off, plus one on.
  EXPECT_EQ(3u, policy_rules);

  // Lifting the policy gives the user's rules back.
  ApplyPolicies(policy::PolicyMap());
  EXPECT_TRUE(GetPelvaPalisarEnabled(map, GURL("https://off.test/")));
  EXPECT_FALSE(GetPelvaPalisarEnabled(map, GURL("https://on.test/")));
}

TEST_F(ManagedPalisarTest, WrongTypeIsRejected) {
  policy::PolicyMap policies;
  policies.Set(kPelvaPalisarDisabledForUrlsPolicy, base::Value("off.test"));
  ApplyPolicies(policies);
  EXPECT_TRUE(errors_.HasError(kPelvaPalisarDisabledForUrlsPolicy));
  // No preference was written, so the host keeps the default, which is up.
  EXPECT_TRUE(
      GetPelvaPalisarEnabled(settings_.map(), GURL("https://off.test/")));
}

}  // namespace
}  // namespace pelva_palisar
