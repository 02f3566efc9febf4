/*
 * Checks the registry as it stands after installation: the added types, the replaced platform
 * types, a default that depends on a feature, and the helpers for core types and histogram values.
 * A global test environment installs the hooks before the first test, and the tests then read the
 * shared registry singletons. Because that registry outlives each test, the parameterized fixture
 * rebuilds it once its feature override is gone. The expected names and numbers are written out by
 * hand, so an accidental change to a stored name or a reported value makes a test fail.
 */
#include "components/content_settings/core/browser/pelva_content_settings_registry.h"

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "components/content_settings/core/browser/content_settings_registry.h"
#include "components/content_settings/core/browser/content_settings_uma_util.h"
#include "components/content_settings/core/browser/website_settings_registry.h"
#include "components/content_settings/core/common/pelva_content_settings_types.h"
#include "components/pelva_palisar/core/common/features.h"

namespace content_settings {
namespace {

using T = ContentSettingsType;

// Every test here reads the registry as the browser builds it.
class InstallEnvironment : public testing::Environment {
 public:
  // Runs before the first test of the whole binary, so the hooks are in place when a test first
  // asks for the registry.
  void SetUp() override { InstallPelvaContentSettings(); }
};
// Registration happens during static initialization, before the tests start. GoogleTest takes
// ownership of the environment, so nothing here deletes it.
testing::Environment* const kInstallEnvironment =
    testing::AddGlobalTestEnvironment(new InstallEnvironment);

// One expected registration. The default is a plain int because the registry holds it as an
// integer base::Value.
struct TypeCase {
  ContentSettingsType type;
  const char* name;
  int initial_default;
  std::set<ContentSetting> valid;
  WebsiteSettingsInfo::ScopingType scoping;
  WebsiteSettingsInfo::SyncStatus sync;
  WebsiteSettingsInfo::IncognitoBehavior incognito;
};

// Compares the registered properties of each listed type with a literal row. Of the webcompat
// types, the first, the last and one other get a full row; the numeric loop at the end checks that
// the others exist.
TEST(PelvaContentSettingsRegistryTest, SystemTypes) {
  using W = WebsiteSettingsInfo;
  const std::set<ContentSetting> kAB = {CONTENT_SETTING_ALLOW,
                                        CONTENT_SETTING_BLOCK};
  const std::set<ContentSetting> kABK = {
      CONTENT_SETTING_ALLOW, CONTENT_SETTING_BLOCK, CONTENT_SETTING_ASK};
  const auto kTop = W::TOP_ORIGIN_ONLY_SCOPE;
  const auto kTopEx = W::REQUESTING_ORIGIN_WITH_TOP_ORIGIN_EXCEPTIONS_SCOPE;
  const TypeCase kCases[] = {
      {T::PELVA_ADS, "palisarAds", 2, kAB, kTop, W::SYNCABLE,
       W::INHERIT_IN_INCOGNITO},
      {T::PELVA_COSMETIC_FILTERING, "cosmeticFiltering", 0, kAB, kTopEx,
       W::SYNCABLE, W::INHERIT_IN_INCOGNITO},
      {T::PELVA_TRACKERS, "trackers", 2, kAB, kTop, W::SYNCABLE,
       W::INHERIT_IN_INCOGNITO},
      {T::PELVA_HTTP_UPGRADABLE_RESOURCES, "httpUpgradableResources", 2, kAB,
       kTop, W::SYNCABLE, W::INHERIT_IN_INCOGNITO},
      {T::PELVA_FINGERPRINTING_V2, "fingerprintingV2", 3, kABK, kTop,
       W::SYNCABLE, W::INHERIT_IN_INCOGNITO},
      {T::PELVA_PALISAR, "pelvaPalisar", 1, kAB, kTop, W::SYNCABLE,
       W::INHERIT_IN_INCOGNITO},
      {T::PELVA_REFERRERS, "referrers", 2, kAB, kTop, W::SYNCABLE,
       W::INHERIT_IN_INCOGNITO},
      {T::PELVA_COOKIES, "palisarCookiesV3", 0, kAB, kTopEx, W::SYNCABLE,
       W::INHERIT_IN_INCOGNITO},
      {T::PELVA_GOOGLE_SIGN_IN, "pelva_google_sign_in", 3, kABK, kTop,
       W::UNSYNCABLE, W::INHERIT_IN_INCOGNITO},
      {T::PELVA_HTTPS_UPGRADE, "httpsUpgrades", 3, kABK, kTop, W::SYNCABLE,
       W::INHERIT_IF_LESS_PERMISSIVE},
      {T::PELVA_REMEMBER_1P_STORAGE, "pelva_remember_1p_storage", 1, kAB, kTop,
       W::UNSYNCABLE, W::INHERIT_IN_INCOGNITO},
      {T::PELVA_WEBCOMPAT_NONE, "pelva-webcompat-none", 3, kABK, kTop,
       W::UNSYNCABLE, W::INHERIT_IN_INCOGNITO},
      {T::PELVA_WEBCOMPAT_CANVAS, "pelva-webcompat-canvas", 3, kABK, kTop,
       W::UNSYNCABLE, W::INHERIT_IN_INCOGNITO},
      {T::PELVA_WEBCOMPAT_WEB_SOCKETS_POOL, "pelva-webcompat-web-sockets-pool",
       3, kABK, kTop, W::UNSYNCABLE, W::INHERIT_IN_INCOGNITO},
  };
  auto* registry = ContentSettingsRegistry::GetInstance();
  for (const auto& c : kCases) {
    const ContentSettingsInfo* info = registry->Get(c.type);
    // Stops the test at a missing type, since the pointer is dereferenced right below.
    ASSERT_TRUE(info) << c.name;
    const WebsiteSettingsInfo* w = info->website_settings_info();
    EXPECT_EQ(c.name, w->name());
    // Compares addresses, not contents: looking the type up by name in the website settings
    // registry must lead to the very object the content settings entry refers to.
    EXPECT_EQ(w, WebsiteSettingsRegistry::GetInstance()->GetByName(c.name));
    // A default of 0 is CONTENT_SETTING_DEFAULT, which the cookie and cosmetic rows expect even
    // though it is not in their valid sets.
    EXPECT_EQ(base::Value(c.initial_default), w->initial_default_value())
        << c.name;
    // Tries the settings from allow (1) to session only (4), so an extra valid value is caught as
    // well as a missing one. For palisarAds, 1 and 2 must be accepted and 3 and 4 refused.
    for (int s = CONTENT_SETTING_ALLOW; s <= CONTENT_SETTING_SESSION_ONLY;
         ++s) {
      auto setting = static_cast<ContentSetting>(s);
      EXPECT_EQ(c.valid.contains(setting), info->IsSettingValid(setting))
          << c.name << " " << s;
    }
    EXPECT_EQ(c.scoping, w->scoping_type()) << c.name;
    EXPECT_EQ(c.sync, w->sync_status()) << c.name;
    EXPECT_EQ(c.incognito, w->incognito_behavior()) << c.name;
    EXPECT_EQ(std::string("profile.content_settings.exceptions.") + c.name,
              w->pref_name());
  }
  // Vector equality also fixes the order of the schemes. The ads type then shows that the helper's
  // default list is empty.
  EXPECT_EQ((std::vector<std::string>{"chrome", "devtools"}),
            registry->Get(T::PELVA_COOKIES)->allowlisted_schemes());
  EXPECT_TRUE(registry->Get(T::PELVA_ADS)->allowlisted_schemes().empty());
  // Covers 18 consecutive type values. The registration loop skips a type that has no name without
  // any error, and this is where such a gap would show up.
  for (int t = 132; t <= 149; ++t) {
    EXPECT_TRUE(registry->Get(static_cast<T>(t))) << t;
  }
}

TEST(PelvaContentSettingsRegistryTest, ChangedPlatformTypes) {
  auto* registry = ContentSettingsRegistry::GetInstance();
  // GetInt requires an integer value, which holds for the types passed in below.
  auto initial = [&](T type) {
    return registry->Get(type)
        ->website_settings_info()
        ->initial_default_value()
        .GetInt();
  };
  // Autoplay has to accept ask after its replacement, while sensors must refuse it.
  EXPECT_TRUE(registry->Get(T::AUTOPLAY)->IsSettingValid(CONTENT_SETTING_ASK));
  EXPECT_FALSE(registry->Get(T::SENSORS)->IsSettingValid(CONTENT_SETTING_ASK));
  for (T type : {T::BACKGROUND_SYNC, T::SENSORS, T::IDLE_DETECTION,
                 T::STORAGE_ACCESS, T::TOP_LEVEL_STORAGE_ACCESS}) {
    EXPECT_EQ(CONTENT_SETTING_BLOCK, initial(type)) << static_cast<int>(type);
  }
  // A platform type that is not replaced keeps its own default, so the embedder step has not
  // disturbed its neighbours.
  EXPECT_EQ(CONTENT_SETTING_ALLOW, initial(T::COOKIES));
}

// One combination of feature state and parameter text, with the default that the rebuilt registry
// should then report.
struct ForgetDefaultCase {
  bool feature_on;
  const char* parameter;  // null: not given
  ContentSetting expected;
};

// Holds the feature override as a member, so it stays active through the test body and can be
// dropped at a chosen moment in TearDown.
class ForgetFirstPartyStorageDefaultTest
    : public testing::TestWithParam<ForgetDefaultCase> {
 protected:
  // The override has to go before the registry is reset. In the opposite order the registry could
  // be built again under the override, and later tests would see this case's default.
  void TearDown() override {
    features_.Reset();
    ContentSettingsRegistry::GetInstance()->ResetForTesting();
  }
  base::test::ScopedFeatureList features_;
};

TEST_P(ForgetFirstPartyStorageDefaultTest, DecidedWhenTheRegistryIsBuilt) {
  const auto& c = GetParam();
  // A parameter given while the feature is off falls through to the last branch, where it is
  // dropped and the feature is simply disabled.
  if (c.feature_on && c.parameter) {
    features_.InitAndEnableFeatureWithParameters(
        net::features::kPelvaForgetFirstPartyStorage,
        {{"PelvaForgetFirstPartyStorageByDefault", c.parameter}});
  } else if (c.feature_on) {
    features_.InitAndEnableFeature(
        net::features::kPelvaForgetFirstPartyStorage);
  } else {
    features_.InitAndDisableFeature(
        net::features::kPelvaForgetFirstPartyStorage);
  }
  auto* registry = ContentSettingsRegistry::GetInstance();
  // The default is read during registration, so the registry is reset after the override is set
  // up. Without this the lookup would return the default from an earlier build.
  registry->ResetForTesting();
  EXPECT_EQ(base::Value(c.expected), registry->Get(T::PELVA_REMEMBER_1P_STORAGE)
                                         ->website_settings_info()
                                         ->initial_default_value());
}

// Block is expected in just one case: feature on and parameter "true". A missing parameter and
// "false" both give allow.
INSTANTIATE_TEST_SUITE_P(
    All,
    ForgetFirstPartyStorageDefaultTest,
    testing::Values(ForgetDefaultCase{true, nullptr, CONTENT_SETTING_ALLOW},
                    ForgetDefaultCase{true, "false", CONTENT_SETTING_ALLOW},
                    ForgetDefaultCase{true, "true", CONTENT_SETTING_BLOCK},
                    // A parameter of a disabled feature does not count.
                    ForgetDefaultCase{false, "true", CONTENT_SETTING_ALLOW}));

// The vector comparison fixes the order of the core types as well as their membership.
TEST(PelvaContentSettingsTypesTest, CoreTypes) {
  EXPECT_EQ((std::vector<T>{
                T::PELVA_ADS, T::PELVA_COSMETIC_FILTERING, T::PELVA_TRACKERS,
                T::PELVA_HTTP_UPGRADABLE_RESOURCES, T::PELVA_FINGERPRINTING_V2,
                T::PELVA_PALISAR, T::PELVA_REFERRERS, T::PELVA_COOKIES}),
            GetPalisarContentSettingsTypes());
  // Equal addresses mean that the function returns a reference to one lasting list, so callers may
  // hold on to it or iterate over it without a copy.
  EXPECT_EQ(&GetPalisarContentSettingsTypes(),
            &GetPalisarContentSettingsTypes());
  EXPECT_TRUE(IsPalisarContentSettingsType(T::PELVA_COOKIES));
  // Sign-in and first-party storage are registered by the same helper as the core types but are
  // not core types themselves.
  EXPECT_FALSE(IsPalisarContentSettingsType(T::PELVA_GOOGLE_SIGN_IN));
  EXPECT_FALSE(IsPalisarContentSettingsType(T::PELVA_REMEMBER_1P_STORAGE));
  EXPECT_FALSE(IsPalisarContentSettingsType(T::JAVASCRIPT));

  EXPECT_TRUE(IsPalisarContentSettingsTypeName("pelvaPalisar"));
  EXPECT_TRUE(IsPalisarContentSettingsTypeName("palisarCookiesV3"));
  // The match has to be exact. A trailing space, different capitals or one missing letter is
  // enough to fail, and so is the name of a registered type outside the core list.
  for (std::string_view name :
       {"pelvaPalisar ", "pelvapalisar", "PelvaPalisar", "pelvaPalisa", "",
        "pelva_google_sign_in", "httpsUpgrades"}) {
    EXPECT_FALSE(IsPalisarContentSettingsTypeName(name)) << name;
  }
  // The explicit length of 13 keeps the null character after the 12 letters in the view. Without
  // it the view would end at the null and equal the valid name.
  EXPECT_FALSE(
      IsPalisarContentSettingsTypeName(std::string_view("pelvaPalisar\0", 13)));
}

// Goes through the platform's own function, so it also covers the hook that installation sets.
TEST(PelvaContentSettingsTypesTest, HistogramValues) {
  using content_settings_uma_util::ContentSettingTypeToHistogramValue;
  const std::pair<T, int> kCases[] = {
      {T::PELVA_ADS, 900},
      {T::PELVA_COOKIES, 907},
      {T::PELVA_GOOGLE_SIGN_IN, 911},
      {T::PELVA_HTTPS_UPGRADE, 912},
      {T::PELVA_REMEMBER_1P_STORAGE, 913},
      {T::PELVA_WEBCOMPAT_NONE, 950},
      {T::PELVA_WEBCOMPAT_WEB_SOCKETS_POOL, 967},
  };
  for (const auto& [type, value] : kCases) {
    EXPECT_EQ(value, ContentSettingTypeToHistogramValue(type))
        << static_cast<int>(type);
  }
  // Goes through each number below NUM_TYPES, whether or not it belongs to a named type. The
  // values 908 to 910 lie between the checked 907 and 911 and must not be reported for any of
  // them.
  for (int t = 0; t < static_cast<int>(T::NUM_TYPES); ++t) {
    int v = ContentSettingTypeToHistogramValue(static_cast<T>(t));
    EXPECT_TRUE(v != 908 && v != 909 && v != 910) << t;
  }
}

}  // namespace
}  // namespace content_settings
