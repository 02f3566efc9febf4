/*
 * Checks that the embedder's registration step runs as part of building the registry, after the
 * platform's types, and runs again on a reset. A global test environment installs the step before
 * any test body, because another step is refused once the registry exists. The tests share the
 * process-wide registry and one counter of the step's runs.
 */
#include "components/content_settings/core/browser/content_settings_registry.h"

#include <gtest/gtest.h>

namespace content_settings {
namespace {

// The first number the platform leaves to its embedder.
constexpr auto kEmbedderType = static_cast<ContentSettingsType>(121);

int g_registrations = 0;

// Adds a type and narrows a platform one, as an embedder does.
void RegisterEmbedderTypes(ContentSettingsRegistry& registry) {
  ++g_registrations;
  using W = WebsiteSettingsInfo;
  registry.Register(
      kEmbedderType, "embedder-type", CONTENT_SETTING_BLOCK, W::UNSYNCABLE, {},
      {CONTENT_SETTING_ALLOW, CONTENT_SETTING_BLOCK}, W::TOP_ORIGIN_ONLY_SCOPE,
      WebsiteSettingsRegistry::ALL_PLATFORMS, W::INHERIT_IN_INCOGNITO,
      ContentSettingsInfo::EXCEPTIONS_ON_SECURE_AND_INSECURE_ORIGINS);
  // The platform has already registered POPUPS by now and Register() requires an absent type, so
  // the old entry has to go first.
  registry.UnRegister(ContentSettingsType::POPUPS);
  registry.Register(
      ContentSettingsType::POPUPS, "popups", CONTENT_SETTING_ALLOW, W::SYNCABLE,
      {}, {CONTENT_SETTING_ALLOW, CONTENT_SETTING_BLOCK},
      W::TOP_ORIGIN_ONLY_SCOPE, WebsiteSettingsRegistry::ALL_PLATFORMS,
      W::INHERIT_IN_INCOGNITO,
      ContentSettingsInfo::EXCEPTIONS_ON_SECURE_AND_INSECURE_ORIGINS);
}

// The embedder's step goes in before anything builds the registry, as at
// start-up.
class EmbedderEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    ContentSettingsRegistry::SetEmbedderRegistration(&RegisterEmbedderTypes);
  }
};
// Initialised before main() runs the tests. GoogleTest takes ownership of the environment and
// deletes it.
testing::Environment* const kEmbedderEnvironment =
    testing::AddGlobalTestEnvironment(new EmbedderEnvironment);

ContentSetting InitialDefault(ContentSettingsType type) {
  const ContentSettingsInfo* info =
      ContentSettingsRegistry::GetInstance()->Get(type);
  // A missing type fails the test without ending it, so the return below still has to handle null.
  EXPECT_TRUE(info) << static_cast<int>(type);
  return info ? ValueToContentSetting(
                    info->website_settings_info()->initial_default_value())
              : CONTENT_SETTING_DEFAULT;
}

TEST(ContentSettingsRegistryTest, EmbedderStepRunsAfterThePlatformsTypes) {
  EXPECT_EQ(CONTENT_SETTING_BLOCK, InitialDefault(kEmbedderType));
  // Its re-registration of a platform type wins over the platform's own.
  EXPECT_EQ(CONTENT_SETTING_ALLOW, InitialDefault(ContentSettingsType::POPUPS));
  EXPECT_EQ(CONTENT_SETTING_ALLOW,
            InitialDefault(ContentSettingsType::COOKIES));
  // Looks in the other registry, since one Register() call must fill both.
  EXPECT_EQ(kEmbedderType, WebsiteSettingsRegistry::GetInstance()
                               ->GetByName("embedder-type")
                               ->type());
  // Installing the same step again changes nothing.
  ContentSettingsRegistry::SetEmbedderRegistration(&RegisterEmbedderTypes);
}

TEST(ContentSettingsRegistryTest, ResetRunsTheEmbedderStepAgain) {
  // Builds the registry before the count is read. If this test ran alone without it, the build
  // would add one run and the reset another, giving before + 2.
  ContentSettingsRegistry::GetInstance();
  const int before = g_registrations;
  ContentSettingsRegistry::GetInstance()->ResetForTesting();
  EXPECT_EQ(before + 1, g_registrations);
  EXPECT_EQ(CONTENT_SETTING_BLOCK, InitialDefault(kEmbedderType));
}

TEST(ContentSettingsRegistryDeathTest, AnotherStepAfterTheBuildIsRefused) {
  // The refusal applies only to a built registry. The lambda is a different function from the
  // installed step, so the exemption for installing the same one again does not cover it.
  ContentSettingsRegistry::GetInstance();
  EXPECT_DEATH(ContentSettingsRegistry::SetEmbedderRegistration(
                   [](ContentSettingsRegistry&) {}),
               "come after the registry");
}

}  // namespace
}  // namespace content_settings
