// Automatic translation and the translate world's policy under the system's
// features.

#include <gtest/gtest.h>

#include <string>

#include "base/test/scoped_feature_list.h"
#include "components/prefs/testing_pref_service.h"
#include "components/translate/content/renderer/pelva_translate_agent.h"
#include "components/translate/content/renderer/translate_agent.h"
#include "components/translate/core/browser/pelva_translate_script.h"
#include "components/translate/core/browser/translate_language_list.h"
#include "components/translate/core/browser/translate_manager.h"
#include "components/translate/core/browser/translate_prefs.h"
#include "components/translate/core/browser/translate_script.h"
#include "components/translate/core/browser/translate_ui_delegate.h"
#include "components/translate/core/common/pelva_translate_features.h"
#include "components/translate/core/common/translate_util.h"
#include "third_party/blink/public/web/web_isolated_world_info.h"
#include "url/origin.h"

namespace translate {
namespace {

class PelvaAutoTranslateTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallPelvaTranslateSteps();
    TranslatePrefs::RegisterProfilePrefs(prefs_.registry());
    translate_prefs_.AddLanguagePairToAlwaysTranslateList("fr", "en");
    translate_prefs_.AddLanguagePairToAlwaysTranslateList("de", "pt-BR");
    translate_prefs_.AddLanguagePairToAlwaysTranslateList("it", "tlh");
    for (int i = 0;
         i < TranslateUIDelegate::kAlwaysTranslateShortcutMinimumAccepts; ++i) {
      translate_prefs_.IncrementTranslationAcceptedCount("fr");
    }
    translate_prefs_.IncrementTranslationAcceptedCount("de");
  }
  void TearDown() override {
    TranslateScript::SetEmbedderSteps({});
    TranslateLanguageList::SetEmbedderRequestsAllowedStep(nullptr);
    TranslateManager::SetEmbedderAutoTranslateGate(nullptr);
    TranslateUIDelegate::SetEmbedderAlwaysTranslateShortcutGate(nullptr);
  }

  bool Shortcut(const std::string& source, bool is_incognito) {
    return TranslateUIDelegate(&translate_prefs_, source, "en", is_incognito)
        .ShouldShowAlwaysTranslateShortcut();
  }

  TestingPrefServiceSimple prefs_;
  TranslatePrefs translate_prefs_{&prefs_};
};

TEST_F(PelvaAutoTranslateTest, OffByDefaultWhateverThePreferencesHold) {
  for (const char* source : {"fr", "de", "it", "es"}) {
    EXPECT_EQ(
        TranslateManager::GetAutoTargetLanguage(source, &translate_prefs_), "")
        << source;
    EXPECT_FALSE(Shortcut(source, false)) << source;
  }
}

TEST_F(PelvaAutoTranslateTest, WhenEnabledThePlatformAnswers) {
  base::test::ScopedFeatureList features;
  features.InitAndEnableFeature(features::kPelvaEnableAutoTranslate);
  static constexpr struct {
    const char* source;
    const char* target;
    bool shortcut;
  } kCases[] = {
      {"fr", "en", true},   // enough accepted translations
      {"de", "pt", false},  // reduced to the language; one acceptance
      {"it", "", false},    // an unsupported target
      {"es", "", false},    // never chosen
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(
        TranslateManager::GetAutoTargetLanguage(c.source, &translate_prefs_),
        c.target)
        << c.source;
    EXPECT_EQ(Shortcut(c.source, false), c.shortcut) << c.source;
    EXPECT_FALSE(Shortcut(c.source, true)) << c.source;
  }
}

class PelvaTranslateWorldTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallPelvaTranslateWorldPolicy();
    TranslateAgent::ResetIsolatedWorldForTesting();
    blink::ClearIsolatedWorldInfosForTesting();
  }
  void TearDown() override {
    TranslateAgent::SetEmbedderWorldPolicyStep(nullptr);
    TranslateAgent::ResetIsolatedWorldForTesting();
    blink::ClearIsolatedWorldInfosForTesting();
  }
};

TEST_F(PelvaTranslateWorldTest, StrictPolicyOnlyWithTheEndpointFeatureOff) {
  for (bool enabled : {true, false}) {
    TranslateAgent::ResetIsolatedWorldForTesting();
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(features::kUsePelvaTranslateGo, enabled);
    TranslateAgent::EnsureIsolatedWorldInitialized();
    const auto info =
        blink::GetIsolatedWorldInfoForTesting(kTranslateIsolatedWorldId);
    ASSERT_TRUE(info) << enabled;
    EXPECT_EQ(info->content_security_policy,
              enabled ? "" : kPelvaTranslateWorldStrictPolicy)
        << enabled;
    EXPECT_EQ(url::Origin(info->security_origin),
              url::Origin::Create(GetTranslateSecurityOrigin()))
        << enabled;
  }
}

TEST_F(PelvaTranslateWorldTest, TheWorldIsDescribedOncePerProcess) {
  TranslateAgent::EnsureIsolatedWorldInitialized();
  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(features::kUsePelvaTranslateGo);
  TranslateAgent::EnsureIsolatedWorldInitialized();
  EXPECT_EQ(blink::GetIsolatedWorldInfoForTesting(kTranslateIsolatedWorldId)
                ->content_security_policy,
            "");
}

}  // namespace
}  // namespace translate
