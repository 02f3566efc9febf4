/*
 * Builds pages for the tests: frames committed with content-setting rules that produce the wanted
 * protection level, and a window with its session for each commit. The constructor turns the
 * options into rules once, and each commit of any frame reuses them. Each frame is committed
 * before its window is made, so the session is created with URL and rules in place. A static count
 * of live pages decides when the process-wide hooks are removed.
 */
#include "renderer/palisar/vremming_sites/test/vremming_test_page.h"

#include <utility>

#include "base/values.h"
#include "components/content_settings/core/common/content_settings_pattern.h"
#include "renderer/palisar/pelva_content_settings_agent_impl.h"
#include "renderer/palisar/vremming_sites/pelva_vremming_session.h"
#include "renderer/palisar/vremming_sites/vremming_sites.h"
#include "url/gurl.h"

namespace pelva_palisar {
namespace {

// Both patterns are wildcards, so the rule applies whatever URL the frame is on and whatever page
// embeds it.
ContentSettingPatternSource EverywhereRule(ContentSetting setting) {
  return ContentSettingPatternSource(
      ContentSettingsPattern::Wildcard(), ContentSettingsPattern::Wildcard(),
      base::Value(setting), content_settings::ProviderType::kPrefProvider,
      false);
}

RendererContentSettingRules RulesFor(const VremmingTestPage::Options& options) {
  RendererContentSettingRules rules;
  switch (options.level) {
    // No rule is added: balanced is the level of a page that no fingerprinting rule matches.
    case VremmingLevel::kBalanced:
      break;
    case VremmingLevel::kOff:
      // The setting speaks of fingerprinting, not of protection: allowing it turns protection off,
      // and blocking it gives maximum.
      rules.fingerprinting_rules.push_back(
          EverywhereRule(CONTENT_SETTING_ALLOW));
      break;
    case VremmingLevel::kMaximum:
      rules.fingerprinting_rules.push_back(
          EverywhereRule(CONTENT_SETTING_BLOCK));
      break;
  }
  for (ContentSettingsType type : options.excepted) {
    rules.webcompat_rules[type] = {EverywhereRule(CONTENT_SETTING_ALLOW)};
  }
  return rules;
}

}  // namespace

int VremmingTestPage::live_pages_ = 0;

VremmingTestPage::VremmingTestPage(const Options& options)
    : options_(options), rules_(RulesFor(options)) {
  ++live_pages_;
  frames_.push_back(std::make_unique<content::RenderFrame>());
  Commit(*frames_.front(), options_.url);
  main_window_ = &MakeWindow(*frames_.front());
}

VremmingTestPage::~VremmingTestPage() {
  // The hooks are shared by the pages alive, so an inner page that ends first must leave them for
  // the outer one.
  if (--live_pages_ == 0) {
    UninstallVremmingSites();
  }
  // Windows go before the frames they were made from, and frames go from the back so that children
  // go before their parent.
  windows_.clear();
  while (!frames_.empty()) {
    frames_.pop_back();
  }
}

blink::LocalDOMWindow& VremmingTestPage::AddFrame(std::string_view url) {
  // Each added frame is a direct child of the main frame. Frames are held by pointer, so
  // references to them survive growth of the vector.
  frames_.push_back(
      std::make_unique<content::RenderFrame>(frames_.front().get()));
  Commit(*frames_.back(), url);
  return MakeWindow(*frames_.back());
}

blink::LocalDOMWindow& VremmingTestPage::Reload() {
  // The old window is detached before the frame commits again, and stays in windows_, so a test's
  // reference to it remains valid.
  main_window_->DetachFromFrame();
  Commit(*frames_.front(), options_.url);
  main_window_ = &MakeWindow(*frames_.front());
  return *main_window_;
}

PelvaSessionCache& VremmingTestPage::CacheOf(blink::LocalDOMWindow& window) {
  return PelvaSessionCacheFrom(window);
}

blink::LocalDOMWindow& VremmingTestPage::MakeWindow(
    content::RenderFrame& frame) {
  windows_.push_back(
      std::make_unique<blink::LocalDOMWindow>(frame.GetWebFrame()));
  blink::LocalDOMWindow& window = *windows_.back();
  // Made now, with this page's token, whichever page's token is installed
  // when the test first reads it.
  InstallVremmingSites(options_.token);
  PelvaSessionCacheFrom(window);
  return window;
}

void VremmingTestPage::Commit(content::RenderFrame& frame,
                              std::string_view url) {
  // A frame gets its agent once, before its first navigation; a reload finds the agent already
  // there and must not add a second.
  if (!content::RenderFrameObserverTracker<PelvaContentSettingsAgentImpl>::Get(
          &frame)) {
    new PelvaContentSettingsAgentImpl(
        &frame, std::make_unique<
                    content_settings::ContentSettingsAgentImpl::Delegate>());
  }
  frame.Navigate({.url = GURL(url), .content_setting_rules = rules_});
}

VremmingTestPage::Options OptionsFor(const ProtectionCase& c,
                                     ContentSettingsType type) {
  VremmingTestPage::Options options{.level = c.level};
  if (c.excepted) {
    options.excepted = {type};
  }
  return options;
}

}  // namespace pelva_palisar
