// Automatic translation and the translate world's policy under the system's
// features.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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
#include "content/public/renderer/render_frame.h"
#include "third_party/blink/public/web/web_isolated_world_info.h"
#include "third_party/blink/public/web/web_script_backend.h"
#include "url/origin.h"

namespace translate {
namespace {

// Fills a profile so that the tests differ only in the feature state. "fr" has a usable target and
// enough acceptances, "de" a regional target and one acceptance, "it" an unsupported target and no
// acceptance; "es" is left out altogether.
class PelvaAutoTranslateTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallPelvaTranslateSteps();
    TranslatePrefs::RegisterProfilePrefs(prefs_.registry());
    translate_prefs_.AddLanguagePairToAlwaysTranslateList("fr", "en");
    translate_prefs_.AddLanguagePairToAlwaysTranslateList("de", "pt-BR");
    translate_prefs_.AddLanguagePairToAlwaysTranslateList("it", "tlh");
    // Counts up to the minimum and no further, so "fr" checks the lowest number that earns the
    // shortcut.
    for (int i = 0;
         i < TranslateUIDelegate::kAlwaysTranslateShortcutMinimumAccepts; ++i) {
      translate_prefs_.IncrementTranslationAcceptedCount("fr");
    }
    translate_prefs_.IncrementTranslationAcceptedCount("de");
  }
  // InstallPelvaTranslateSteps sets four static hooks. All four are cleared, since a gate left in
  // place would carry over into later tests of the same process.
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

  // Declared before translate_prefs_, which is built from its address and must be destroyed first.
  TestingPrefServiceSimple prefs_;
  TranslatePrefs translate_prefs_{&prefs_};
};

// No feature override here, so the default applies. "fr" would pass both checks with the gate
// open, as the next test shows, so its failure here is due to the gate alone.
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
  // The target is what automatic translation would pick, empty for none. "de" was stored with
  // "pt-BR" and comes back as "pt"; "it" was stored too, but its target "tlh" is refused.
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
    // Incognito overrules the acceptance count: even "fr", which has the shortcut in a normal
    // profile, loses it.
    EXPECT_FALSE(Shortcut(c.source, true)) << c.source;
  }
}

// The world's description outlives a test in two places, the agent's own state and Blink's
// registry, so both are cleared before and after each test.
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
    // Without this reset the second pass would still see the empty policy of the first, because
    // the world is described only once.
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
    // Only the policy follows the feature; the security origin is the same in both passes.
    EXPECT_EQ(url::Origin(info->security_origin),
              url::Origin::Create(GetTranslateSecurityOrigin()))
        << enabled;
  }
}

// The first call runs with the feature enabled by default and records an empty policy. Disabling
// the feature afterwards would select the strict policy, but the second call leaves the existing
// description alone.
TEST_F(PelvaTranslateWorldTest, TheWorldIsDescribedOncePerProcess) {
  TranslateAgent::EnsureIsolatedWorldInitialized();
  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(features::kUsePelvaTranslateGo);
  TranslateAgent::EnsureIsolatedWorldInitialized();
  EXPECT_EQ(blink::GetIsolatedWorldInfoForTesting(kTranslateIsolatedWorldId)
                ->content_security_policy,
            "");
}

// Keeps the policy the translate world had when each script arrived.
class WorldCheckingBackend : public blink::RecordingWebScriptBackend {
 public:
  void ExecuteScriptInIsolatedWorld(blink::WebLocalFrame* frame,
                                    int32_t world_id,
                                    const std::string& code) override {
    // Looked up before the base class records the script, so the entry shows the world as it was
    // on arrival.
    const auto info = blink::GetIsolatedWorldInfoForTesting(world_id);
    // No value means that the world was not described yet, which must stay distinct from an empty
    // policy, the normal outcome with the feature enabled.
    policies_.push_back(info ? std::optional(info->content_security_policy)
                             : std::nullopt);
    RecordingWebScriptBackend::ExecuteScriptInIsolatedWorld(frame, world_id,
                                                            code);
  }
  const std::vector<std::optional<std::string>>& policies() const {
    return policies_;
  }

 private:
  std::vector<std::optional<std::string>> policies_;
};

TEST_F(PelvaTranslateWorldTest, TranslatingAPageSetsUpTheWorldFirst) {
  for (bool enabled : {true, false}) {
    TranslateAgent::ResetIsolatedWorldForTesting();
    blink::ClearIsolatedWorldInfosForTesting();
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(features::kUsePelvaTranslateGo, enabled);
    // Declared before the frame, so it outlives both the frame and the agent tied to it.
    WorldCheckingBackend backend;
    content::RenderFrame frame;
    frame.Navigate({.url = GURL("https://page.example/")});
    // Owned by the frame's lifetime.
    auto* agent = new TranslateAgent(&frame, kTranslateIsolatedWorldId);
    agent->TranslateFrame("/* element */", "fr", "en");
    // A second call in the same document must not inject the element script again. The target
    // holds a quote and closing characters that could end the call early; they must arrive escaped
    // inside the string literal.
    agent->TranslateFrame("/* element */", "fr", "de\"');");
    EXPECT_EQ(backend.Scripts(frame.GetWebFrame(), kTranslateIsolatedWorldId),
              (std::vector<std::string>{
                  "/* element */",
                  R"(cr.googleTranslate.translate("fr","en"))",
                  R"(cr.googleTranslate.translate("fr","de\"');"))",
              }))
        << enabled;
    // One policy is expected for each of the three scripts. A missing value in first place would
    // mean that the element script ran before the world was set up.
    const std::string policy = enabled ? "" : kPelvaTranslateWorldStrictPolicy;
    EXPECT_EQ(backend.policies(),
              (std::vector<std::optional<std::string>>(3, policy)))
        << enabled;

    // A new document gets the element script again.
    frame.Navigate({.url = GURL("https://page.example/next")});
    agent->TranslateFrame("/* element */", "fr", "en");
    // Navigation also restarts the frame's recorded list, so it holds two scripts here, not five.
    EXPECT_EQ(backend.Scripts(frame.GetWebFrame(), kTranslateIsolatedWorldId),
              (std::vector<std::string>{
                  "/* element */",
                  R"(cr.googleTranslate.translate("fr","en"))",
              }))
        << enabled;
  }
}

}  // namespace
}  // namespace translate
