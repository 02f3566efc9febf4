/*
 * Reads and stores per-site settings by walking a collection of providers: the first one with a
 * usable rule answers a read, and the first one to accept a site write keeps it. An off-the-record
 * map asks each provider for its incognito rules and then for the regular ones, filtering what is
 * inherited from the preference provider. The registries supply allowlisted schemes, valid values
 * and scoping. Changes reported by observable providers come back to the map, which passes them to
 * its own observers. ShutdownOnUIThread() must run before destruction.
 */
#include "components/content_settings/core/browser/host_content_settings_map.h"

#include <algorithm>

#include "base/check.h"
#include "base/logging.h"
#include "components/content_settings/core/browser/content_settings_default_provider.h"
#include "components/content_settings/core/browser/content_settings_policy_provider.h"
#include "components/content_settings/core/browser/content_settings_pref_provider.h"
#include "components/content_settings/core/browser/content_settings_registry.h"
#include "components/content_settings/core/browser/website_settings_registry.h"
#include "url/gurl.h"

using content_settings::ContentSettingsInfo;
using content_settings::ContentSettingsRegistry;
using content_settings::ProviderType;
using content_settings::Rule;
using content_settings::WebsiteSettingsInfo;
using content_settings::WebsiteSettingsRegistry;

namespace {

// Both hooks are process-wide and read at the moment of use: the factory in each constructor, the
// registration in RegisterProfilePrefs(). Setting one later does not touch maps already built or
// preferences already registered. While null, the built-in PrefProvider is used.
HostContentSettingsMap::PrefProviderFactory g_pref_provider_factory = nullptr;
HostContentSettingsMap::PrefProviderRegistration g_pref_provider_registration =
    nullptr;

// "scheme://host:port" of `url`: the origin-scoped pattern the type's
// registration asks for; invalid for a URL without host.
ContentSettingsPattern OriginPatternFromURL(const GURL& url) {
  // The default-constructed pattern is the invalid one, and SetWebsiteSettingInternal() refuses to
  // store a rule for it.
  if (!url.is_valid() || url.host().empty()) {
    return ContentSettingsPattern();
  }
  std::string text = url.scheme() + "://" + url.host();
  // The scheme's default port is filled in, so an https URL that names no port gets ":443". A
  // scheme without a known port gives a negative number, and the pattern then carries no port.
  int port = url.EffectiveIntPort();
  if (port > 0) {
    text += ":" + std::to_string(port);
  }
  return ContentSettingsPattern::FromString(text);
}

// A content setting the type takes, or DEFAULT (a removal); anything else
// is refused with a log line.
bool IsSettingAccepted(ContentSettingsType type, ContentSetting setting) {
  const ContentSettingsInfo* info =
      ContentSettingsRegistry::GetInstance()->Get(type);
  // An unregistered type is refused even for a removal.
  if (!info ||
      (setting != CONTENT_SETTING_DEFAULT && !info->IsSettingValid(setting))) {
    LOG(ERROR) << "Refused setting " << setting << " for type "
               << static_cast<int>(type);
    return false;
  }
  return true;
}

}  // namespace

// Sets up the policy, preference and default providers; SetDefaultContentSetting() relies on the
// last being present. The factory can replace only the preference provider, and it must not return
// null, because RegisterProvider() checks for that.
HostContentSettingsMap::HostContentSettingsMap(PrefService* prefs,
                                               bool is_off_the_record,
                                               bool store_last_modified,
                                               bool restore_session)
    : is_off_the_record_(is_off_the_record) {
  RegisterProvider(ProviderType::kPolicyProvider,
                   std::make_unique<content_settings::PolicyProvider>(prefs));
  RegisterProvider(
      ProviderType::kPrefProvider,
      g_pref_provider_factory
          ? g_pref_provider_factory(prefs, is_off_the_record,
                                    store_last_modified, restore_session)
          : std::make_unique<content_settings::PrefProvider>(
                prefs, is_off_the_record, store_last_modified,
                restore_session));
  RegisterProvider(ProviderType::kDefaultProvider,
                   std::make_unique<content_settings::DefaultProvider>(
                       prefs, is_off_the_record));
}

HostContentSettingsMap::~HostContentSettingsMap() {
  // The constructor fills the collection and only ShutdownOnUIThread() empties it, so anything
  // left here means that shutdown was skipped.
  DCHECK(providers_.empty()) << "ShutdownOnUIThread() was not called";
}

// static
void HostContentSettingsMap::SetPrefProviderFactory(
    PrefProviderFactory factory) {
  g_pref_provider_factory = factory;
}

// static
void HostContentSettingsMap::SetPrefProviderRegistration(
    PrefProviderRegistration register_prefs) {
  g_pref_provider_registration = register_prefs;
}

content_settings::ProviderInterface* HostContentSettingsMap::GetProvider(
    ProviderType type) const {
  auto it = providers_.find(type);
  // The map keeps ownership: the pointer is valid only until ShutdownOnUIThread(), after which
  // every type gives null.
  return it == providers_.end() ? nullptr : it->second.get();
}

// static
void HostContentSettingsMap::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  // An installed registration replaces PrefProvider's instead of adding to it, so it has to cover
  // the preferences its own provider needs.
  if (g_pref_provider_registration) {
    g_pref_provider_registration(registry);
  } else {
    content_settings::PrefProvider::RegisterProfilePrefs(registry);
  }
  content_settings::DefaultProvider::RegisterProfilePrefs(registry);
}

void HostContentSettingsMap::RegisterProvider(
    ProviderType type,
    std::unique_ptr<content_settings::ProviderInterface> provider) {
  CHECK(provider);
  // The assignment below would otherwise destroy the earlier provider of this type without notice.
  CHECK(!providers_.contains(type)) << "provider registered twice";
  // Only a provider that is also an ObservableProvider can report changes; the others are stored
  // without a subscription.
  if (auto* observable =
          dynamic_cast<content_settings::ObservableProvider*>(provider.get())) {
    observable->AddObserver(this);
  }
  providers_[type] = std::move(provider);
}

// Decides whether a rule of the regular profile may apply in an off-the-record map. Rules of
// providers other than the preference provider always carry over; for that provider the type's
// registration decides.
bool HostContentSettingsMap::InheritedRuleAllowed(
    ContentSettingsType type,
    ProviderType provider,
    const base::Value& value) const {
  if (provider != ProviderType::kPrefProvider) {
    return true;
  }
  const WebsiteSettingsInfo* info =
      WebsiteSettingsRegistry::GetInstance()->Get(type);
  // Without a registration there is no inheritance behaviour to go by, so the rule is withheld.
  if (!info) {
    return false;
  }
  switch (info->incognito_behavior()) {
    case WebsiteSettingsInfo::INHERIT_IN_INCOGNITO:
      return true;
    case WebsiteSettingsInfo::INHERIT_IF_LESS_PERMISSIVE:
      // Drops only ALLOW: a BLOCK made in the regular profile still holds in incognito, while a
      // grant does not reach it.
      return ValueToContentSetting(value) != CONTENT_SETTING_ALLOW;
    case WebsiteSettingsInfo::DONT_INHERIT_IN_INCOGNITO:
      return false;
  }
  return false;
}

// Returns the first usable rule in provider order. The provider type is written only together with
// a returned rule, so the caller has to preset it.
std::unique_ptr<Rule> HostContentSettingsMap::GetRuleFromProviders(
    const GURL& primary_url,
    const GURL& secondary_url,
    ContentSettingsType type,
    ProviderType* provider_type) const {
  for (const auto& [type_of_provider, provider] : providers_) {
    // Incognito rules go before regular ones within a single provider only. A regular rule of an
    // earlier provider still beats an incognito rule of a later one.
    if (is_off_the_record_) {
      if (auto rule =
              provider->GetRule(primary_url, secondary_url, type, true)) {
        *provider_type = type_of_provider;
        return rule;
      }
    }
    auto rule = provider->GetRule(primary_url, secondary_url, type, false);
    // A rule refused by inheritance does not end the search. With INHERIT_IF_LESS_PERMISSIVE, an
    // ALLOW from the preference provider is skipped and the walk goes on, so a provider that comes
    // later can still answer.
    if (rule && (!is_off_the_record_ ||
                 InheritedRuleAllowed(type, type_of_provider, rule->value))) {
      *provider_type = type_of_provider;
      return rule;
    }
  }
  return nullptr;
}

base::Value HostContentSettingsMap::GetWebsiteSetting(
    const GURL& primary_url,
    const GURL& secondary_url,
    ContentSettingsType type,
    content_settings::SettingInfo* info) const {
  const ContentSettingsInfo* content_info =
      ContentSettingsRegistry::GetInstance()->Get(type);
  // Types that are registered only as website settings have no entry here and go straight to the
  // providers.
  if (content_info) {
    const auto& schemes = content_info->allowlisted_schemes();
    bool allowlisted = std::find(schemes.begin(), schemes.end(),
                                 primary_url.scheme()) != schemes.end();
    // An allowlisted scheme is answered before any provider is asked, so no stored rule, policy
    // included, can override it. Only the primary URL's scheme counts.
    if (allowlisted && !primary_url.scheme().empty()) {
      if (info) {
        info->source = content_settings::SettingSource::kAllowList;
        info->primary_pattern = ContentSettingsPattern::Wildcard();
        info->secondary_pattern = ContentSettingsPattern::Wildcard();
        info->metadata = {};
      }
      return base::Value(CONTENT_SETTING_ALLOW);
    }
  }
  ProviderType provider = ProviderType::kNone;
  std::unique_ptr<Rule> rule =
      GetRuleFromProviders(primary_url, secondary_url, type, &provider);
  // Filled in on both paths, so that a struct the caller reuses does not keep the patterns of an
  // earlier lookup.
  if (info) {
    if (rule) {
      info->source =
          content_settings::GetSettingSourceFromProviderType(provider);
      info->primary_pattern = rule->primary_pattern;
      info->secondary_pattern = rule->secondary_pattern;
      info->metadata = rule->metadata;
    } else {
      *info = content_settings::SettingInfo();
    }
  }
  // A none value tells the caller that no provider had a usable rule.
  return rule ? std::move(rule->value) : base::Value();
}

ContentSetting HostContentSettingsMap::GetContentSetting(
    const GURL& primary_url,
    const GURL& secondary_url,
    ContentSettingsType type,
    content_settings::SettingInfo* info) const {
  return ValueToContentSetting(
      GetWebsiteSetting(primary_url, secondary_url, type, info));
}

// Finds the default by scanning each provider's rules for the pair of two wildcards. The first
// such rule in provider order wins, so a provider ahead of the default provider can override its
// value.
ContentSetting HostContentSettingsMap::GetDefaultContentSetting(
    ContentSettingsType type,
    ProviderType* provider) const {
  for (const auto& [type_of_provider, p] : providers_) {
    // Asks with false, so incognito rules play no part in the default, even in an off-the-record
    // map. The iterator may be null, which the loop treats as having no rules.
    std::unique_ptr<content_settings::RuleIterator> it =
        p->GetRuleIterator(type, false);
    while (it && it->HasNext()) {
      std::unique_ptr<Rule> rule = it->Next();
      // Both patterns must be wildcards; a rule with a wildcard on one side only is still limited
      // to certain sites.
      if (rule->primary_pattern == ContentSettingsPattern::Wildcard() &&
          rule->secondary_pattern == ContentSettingsPattern::Wildcard()) {
        if (provider) {
          *provider = type_of_provider;
        }
        return ValueToContentSetting(rule->value);
      }
    }
  }
  if (provider) {
    *provider = ProviderType::kNone;
  }
  return CONTENT_SETTING_DEFAULT;
}

void HostContentSettingsMap::SetDefaultContentSetting(ContentSettingsType type,
                                                      ContentSetting setting) {
  const ContentSettingsInfo* info =
      ContentSettingsRegistry::GetInstance()->Get(type);
  // Defaults have their own validity check, separate from the one that IsSettingAccepted() applies
  // to site rules. DEFAULT bypasses it for a registered type.
  if (!info || (setting != CONTENT_SETTING_DEFAULT &&
                !info->IsDefaultSettingValid(setting))) {
    LOG(ERROR) << "Refused default setting " << setting << " for type "
               << static_cast<int>(type);
    return;
  }
  // Goes directly to the default provider, because in the walk of SetWebsiteSettingInternal()
  // another provider could take the wildcard pair first. at() needs the provider to be present, so
  // this must not be called after shutdown.
  providers_.at(ProviderType::kDefaultProvider)
      ->SetWebsiteSetting(ContentSettingsPattern::Wildcard(),
                          ContentSettingsPattern::Wildcard(), type,
                          ContentSettingToValue(setting), {});
}

void HostContentSettingsMap::SetContentSettingCustomScope(
    const ContentSettingsPattern& primary_pattern,
    const ContentSettingsPattern& secondary_pattern,
    ContentSettingsType type,
    ContentSetting setting,
    const content_settings::ContentSettingConstraints& constraints) {
  if (!IsSettingAccepted(type, setting)) {
    return;
  }
  SetWebsiteSettingInternal(primary_pattern, secondary_pattern, type,
                            ContentSettingToValue(setting), constraints);
}

void HostContentSettingsMap::SetWebsiteSettingCustomScope(
    const ContentSettingsPattern& primary_pattern,
    const ContentSettingsPattern& secondary_pattern,
    ContentSettingsType type,
    base::Value value,
    const content_settings::ContentSettingConstraints& constraints) {
  // Checks only that the type is registered; the caller vouches for the value.
  if (!WebsiteSettingsRegistry::GetInstance()->Get(type)) {
    return;
  }
  SetWebsiteSettingInternal(primary_pattern, secondary_pattern, type,
                            std::move(value), constraints);
}

void HostContentSettingsMap::SetContentSettingDefaultScope(
    const GURL& primary_url,
    const GURL& secondary_url,
    ContentSettingsType type,
    ContentSetting setting,
    const content_settings::ContentSettingConstraints& constraints) {
  if (!IsSettingAccepted(type, setting)) {
    return;
  }
  SetWebsiteSettingDefaultScope(primary_url, secondary_url, type,
                                ContentSettingToValue(setting), constraints);
}

void HostContentSettingsMap::SetWebsiteSettingDefaultScope(
    const GURL& primary_url,
    const GURL& secondary_url,
    ContentSettingsType type,
    base::Value value,
    const content_settings::ContentSettingConstraints& constraints) {
  const WebsiteSettingsInfo* info =
      WebsiteSettingsRegistry::GetInstance()->Get(type);
  if (!info) {
    return;
  }
  ContentSettingsPattern primary = OriginPatternFromURL(primary_url);
  ContentSettingsPattern secondary = ContentSettingsPattern::Wildcard();
  // Only this scope uses the secondary URL, and then both URLs need a host or the write is
  // refused. For any other scope the secondary URL is ignored and the rule holds under every
  // secondary pattern.
  if (info->scoping_type() ==
      WebsiteSettingsInfo::REQUESTING_AND_TOP_ORIGIN_SCOPE) {
    secondary = OriginPatternFromURL(secondary_url);
  }
  SetWebsiteSettingInternal(primary, secondary, type, std::move(value),
                            constraints);
}

// All site writes end here. Providers are offered the value in order until one returns true; if
// none does, nothing is stored and the caller is not told.
void HostContentSettingsMap::SetWebsiteSettingInternal(
    const ContentSettingsPattern& primary_pattern,
    const ContentSettingsPattern& secondary_pattern,
    ContentSettingsType type,
    base::Value value,
    const content_settings::ContentSettingConstraints& constraints) {
  if (!primary_pattern.IsValid() || !secondary_pattern.IsValid()) {
    LOG(ERROR) << "Refused setting for an invalid pattern";
    return;
  }
  for (const auto& [type_of_provider, provider] : providers_) {
    // Each provider gets its own clone, because a value moved into a provider that declines could
    // not be offered to the next one.
    base::Value copy = value.Clone();
    if (provider->SetWebsiteSetting(primary_pattern, secondary_pattern, type,
                                    std::move(copy), constraints)) {
      return;
    }
  }
}

// Works out the patterns to write so that a change takes effect for these URLs. It starts from the
// rule that currently answers and gives a pair of invalid patterns when that rule is not the
// user's.
std::pair<ContentSettingsPattern, ContentSettingsPattern>
HostContentSettingsMap::GetNarrowestPatterns(const GURL& primary_url,
                                             const GURL& secondary_url,
                                             ContentSettingsType type) const {
  content_settings::SettingInfo info;
  GetWebsiteSetting(primary_url, secondary_url, type, &info);
  // A change by the user could not override such a source: an allowlisted scheme, for instance, is
  // answered before any stored rule is looked at.
  if (info.source != content_settings::SettingSource::kUser) {
    return {};
  }
  std::pair<ContentSettingsPattern, ContentSettingsPattern> patterns(
      ContentSettingsPattern::FromURLNoWildcard(primary_url),
      ContentSettingsPattern::Wildcard());
  // A rule already narrower than the origin keeps its own scope.
  const ContentSettingsPattern::Relation primary_relation =
      info.primary_pattern.Compare(patterns.first);
  // A predecessor takes precedence over the origin's pattern, so a new rule for the origin would
  // lose to it. The existing pattern is reused and that rule is changed instead.
  if (primary_relation == ContentSettingsPattern::PREDECESSOR) {
    patterns.first = info.primary_pattern;
  } else if (primary_relation == ContentSettingsPattern::IDENTITY &&
             info.secondary_pattern.Compare(patterns.second) ==
                 ContentSettingsPattern::PREDECESSOR) {
    // With equal primary patterns the secondary one decides precedence, as in
    // PatternPairHigherPrecedence, so a narrower secondary has to be kept.
    patterns.second = info.secondary_pattern;
  }
  return patterns;
}

void HostContentSettingsMap::SetNarrowestContentSetting(
    const GURL& primary_url,
    const GURL& secondary_url,
    ContentSettingsType type,
    ContentSetting setting,
    const content_settings::ContentSettingConstraints& constraints) {
  const auto [primary, secondary] =
      GetNarrowestPatterns(primary_url, secondary_url, type);
  // An invalid pair means that no user rule can change the answer, so the call does nothing.
  // CanSetNarrowestContentSetting() makes the same test in advance.
  if (!primary.IsValid() || !secondary.IsValid()) {
    return;
  }
  SetContentSettingCustomScope(primary, secondary, type, setting,
                               constraints);
}

// True speaks only for the patterns; SetNarrowestContentSetting() can still refuse a setting that
// the type does not take.
bool HostContentSettingsMap::CanSetNarrowestContentSetting(
    const GURL& primary_url,
    const GURL& secondary_url,
    ContentSettingsType type) const {
  const auto [primary, secondary] =
      GetNarrowestPatterns(primary_url, secondary_url, type);
  return primary.IsValid() && secondary.IsValid();
}

ContentSettingsForOneType HostContentSettingsMap::GetSettingsForOneType(
    ContentSettingsType type) const {
  ContentSettingsForOneType settings;
  // Collects all the rules, not just the effective one, in the order GetRuleFromProviders()
  // searches: provider by provider, incognito rules first. Code that takes the first match depends
  // on this order.
  auto add_rules = [&](ProviderType source,
                       const content_settings::ProviderInterface& provider,
                       bool off_the_record) {
    std::unique_ptr<content_settings::RuleIterator> it =
        provider.GetRuleIterator(type, off_the_record);
    while (it && it->HasNext()) {
      std::unique_ptr<Rule> rule = it->Next();
      // The same filter as in lookups, so the list leaves out regular rules that this
      // off-the-record map would ignore.
      if (is_off_the_record_ && !off_the_record &&
          !InheritedRuleAllowed(type, source, rule->value)) {
        continue;
      }
      settings.emplace_back(rule->primary_pattern, rule->secondary_pattern,
                            std::move(rule->value), source, off_the_record,
                            rule->metadata);
    }
  };
  for (const auto& [type_of_provider, provider] : providers_) {
    if (is_off_the_record_) {
      add_rules(type_of_provider, *provider, true);
    }
    add_rules(type_of_provider, *provider, false);
  }
  return settings;
}

void HostContentSettingsMap::ClearSettingsForOneType(ContentSettingsType type) {
  for (const auto& [type_of_provider, provider] : providers_) {
    provider->ClearAllContentSettingsRules(type);
  }
}

void HostContentSettingsMap::AddObserver(content_settings::Observer* observer) {
  // An observer added twice would be told twice of each change.
  CHECK(std::find(observers_.begin(), observers_.end(), observer) ==
        observers_.end());
  observers_.push_back(observer);
}

void HostContentSettingsMap::RemoveObserver(
    content_settings::Observer* observer) {
  // Removing an observer that is not in the list does nothing.
  std::erase(observers_, observer);
}

void HostContentSettingsMap::OnContentSettingChanged(
    const ContentSettingsPattern& primary_pattern,
    const ContentSettingsPattern& secondary_pattern,
    ContentSettingsTypeSet content_type_set) {
  // Walks a copy, because an observer may add or remove observers during its call, which would
  // invalidate iterators into observers_. One added meanwhile hears only of the next change; one
  // removed meanwhile is still called, so it must stay alive until the loop ends.
  std::vector<content_settings::Observer*> observers = observers_;
  for (content_settings::Observer* observer : observers) {
    observer->OnContentSettingChanged(primary_pattern, secondary_pattern,
                                      content_type_set);
  }
}

void HostContentSettingsMap::ShutdownOnUIThread() {
  // Each provider is shut down while all of them still exist, and only then are they destroyed.
  // Afterwards lookups find no rules: GetDefaultContentSetting() gives DEFAULT, and
  // GetWebsiteSetting() gives a none value unless the scheme is allowlisted.
  for (auto& [type, provider] : providers_) {
    provider->ShutdownOnUIThread();
  }
  providers_.clear();
}
