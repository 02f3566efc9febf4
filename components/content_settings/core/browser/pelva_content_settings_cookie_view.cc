// The cookie view of PelvaPrefProvider: the rules it serves for the
// platform's `cookies` type, rebuilt whole from the stored cookie rules and
// the Palisar inputs whenever one of them changes.

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/feature_list.h"
#include "base/logging.h"
#include "components/constants/pref_names.h"
#include "components/content_settings/core/browser/pelva_content_settings_pref_provider.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "components/permissions/google_sign_in_permission_util.h"
#include "components/prefs/pref_service.h"

namespace content_settings {
namespace {

using PatternPair = PatternPairHigherPrecedence::PatternPair;

bool IsBlock(const base::Value& value) {
  return ValueToContentSetting(value) == CONTENT_SETTING_BLOCK;
}

// Finds, for a cookie rule's secondary pattern, the first type 126 rule
// (in precedence order) whose primary pattern is that pattern or a less
// specific one covering it. Candidates are looked up by host: only a rule on
// the same host, on one of its parent domains or on all hosts can cover it;
// ContentSettingsPattern::Compare() decides among them. O(labels) lookups
// per query instead of a scan of every rule.
class PalisarRuleFinder {
 public:
  explicit PalisarRuleFinder(const std::vector<Rule>& rules) : rules_(rules) {
    for (size_t i = 0; i < rules.size(); ++i) {
      const ContentSettingsPattern& p = rules[i].primary_pattern;
      if (p.MatchesAllHosts()) {
        all_hosts_.push_back(i);
      } else {
        by_host_[p.GetHost()].push_back(i);
      }
    }
  }

  const Rule* FindCovering(const ContentSettingsPattern& pattern) const {
    candidates_.assign(all_hosts_.begin(), all_hosts_.end());
    std::string_view host = pattern.GetHost();
    while (!host.empty()) {
      if (auto it = by_host_.find(std::string(host)); it != by_host_.end()) {
        candidates_.insert(candidates_.end(), it->second.begin(),
                           it->second.end());
      }
      size_t dot = host.find('.');
      host = dot == std::string_view::npos ? std::string_view()
                                           : host.substr(dot + 1);
    }
    // Host-less patterns (file URLs) cover only each other.
    if (auto it = by_host_.find(std::string()); it != by_host_.end()) {
      candidates_.insert(candidates_.end(), it->second.begin(),
                         it->second.end());
    }
    std::sort(candidates_.begin(), candidates_.end());
    for (size_t i : candidates_) {
      ContentSettingsPattern::Relation r =
          rules_[i].primary_pattern.Compare(pattern);
      if (r == ContentSettingsPattern::IDENTITY ||
          r == ContentSettingsPattern::SUCCESSOR) {
        return &rules_[i];
      }
    }
    return nullptr;
  }

 private:
  const std::vector<Rule>& rules_;
  std::unordered_map<std::string, std::vector<size_t>> by_host_;
  std::vector<size_t> all_hosts_;
  mutable std::vector<size_t> candidates_;
};

// Pattern pairs by equality, for the change check: hashing their parts
// keeps a rebuild of thousands of rules from spending its time ordering.
struct PatternPairHash {
  size_t operator()(const PatternPair& pair) const {
    return Hash(pair.first) * 31 + Hash(pair.second);
  }
  static size_t Hash(const ContentSettingsPattern& pattern) {
    const ContentSettingsPattern::PatternParts& p = pattern.parts();
    std::hash<std::string> h;
    return ((h(p.host) * 31 + h(p.scheme)) * 31 + h(p.port)) * 31 +
           h(p.path) + (p.has_domain_wildcard ? 1 : 0) +
           (p.is_scheme_wildcard ? 2 : 0) + (p.is_port_wildcard ? 4 : 0) +
           (p.is_path_wildcard ? 8 : 0) + (pattern.IsValid() ? 16 : 0);
  }
};

// The pattern pairs of `rules` with their values, for the change check.
// Borrows from `rules`, which must outlive the index.
std::unordered_map<PatternPair,
                   std::vector<const base::Value*>,
                   PatternPairHash>
IndexByPatterns(const std::vector<Rule>& rules) {
  std::unordered_map<PatternPair, std::vector<const base::Value*>,
                     PatternPairHash>
      index;
  index.reserve(rules.size());
  for (const Rule& rule : rules) {
    index[{rule.primary_pattern, rule.secondary_pattern}].push_back(
        &rule.value);
  }
  return index;
}

}  // namespace

std::vector<std::pair<ContentSettingsPattern, ContentSettingsPattern>>
PelvaPrefProvider::RebuildCookieRules(ContentSettingsType type,
                                      bool off_the_record) {
  const bool kind = off_the_record;
  std::vector<Rule> old_rules = std::move(palisar_cookie_rules_[kind]);
  std::vector<Rule>& derived = palisar_cookie_rules_[kind];
  std::vector<Rule>& down = palisar_down_rules_[kind];
  derived.clear();
  down.clear();
  std::vector<Rule> view;

  // Google sign-in pages may use their cookies where sign-in is allowed.
  auto add_sign_in_rules = [&](const ContentSettingsPattern& secondary,
                               const base::Value& value,
                               const RuleMetaData& metadata) {
    for (const ContentSettingsPattern* page :
         {&google_sign_in_permission::GetGoogleAuthPattern(),
          &google_sign_in_permission::GetFirebaseAuthPattern()}) {
      view.emplace_back(*page, secondary, value.Clone(), metadata);
      derived.push_back(view.back());
    }
  };
  if (!base::FeatureList::IsEnabled(
          google_sign_in_permission::kPelvaGoogleSignInPermission)) {
    const PrefService::Preference* pref =
        prefs() ? prefs()->FindPreference(kGoogleLoginControlType) : nullptr;
    if (pref && pref->GetValue()->is_bool() && pref->GetValue()->GetBool()) {
      add_sign_in_rules(ContentSettingsPattern::Wildcard(), base::Value(1), {});
    }
  } else {
    for (const Rule& rule :
         GetStoredRules(ContentSettingsType::PELVA_GOOGLE_SIGN_IN, kind)) {
      ContentSettingsPattern domain =
          pelva_palisar::GetDomainPatternFromPattern(rule.primary_pattern);
      if (!domain.IsValid()) {
        domain = rule.primary_pattern;
      }
      // An expiring permission ends the cookie allowance with it.
      RuleMetaData metadata;
      metadata.session_model = rule.metadata.session_model;
      metadata.expiration = rule.metadata.expiration;
      metadata.lifetime = rule.metadata.lifetime;
      add_sign_in_rules(domain, rule.value, metadata);
    }
  }

  for (Rule& rule : GetStoredRules(ContentSettingsType::COOKIES, kind)) {
    view.push_back(std::move(rule));
  }

  const std::vector<Rule> palisar_rules =
      GetStoredRules(ContentSettingsType::PELVA_PALISAR, kind);
  const PalisarRuleFinder finder(palisar_rules);
  for (Rule& rule : GetStoredRules(ContentSettingsType::PELVA_COOKIES, kind)) {
    if (rule.primary_pattern == ContentSettingsPattern::Wildcard() &&
        rule.secondary_pattern == ContentSettingsPattern::Wildcard()) {
      continue;
    }
    const Rule* palisar = finder.FindCovering(rule.secondary_pattern);
    if (palisar && IsBlock(palisar->value)) {
      continue;  // Palisar is off for that site.
    }
    derived.push_back(rule);
    view.push_back(std::move(rule));
  }

  for (const Rule& palisar : palisar_rules) {
    if (palisar.primary_pattern.MatchesAllHosts()) {
      LOG(ERROR) << "Found a wildcard palisar rule which matches all hosts.";
      continue;
    }
    if (!IsBlock(palisar.value)) {
      continue;
    }
    Rule allow(ContentSettingsPattern::Wildcard(), palisar.primary_pattern,
               base::Value(CONTENT_SETTING_ALLOW));
    view.push_back(allow);
    down.push_back(allow);
    derived.push_back(std::move(allow));
  }

  std::vector<PatternPair> changes;
  const auto old_index = IndexByPatterns(old_rules);
  const auto new_index = IndexByPatterns(derived);
  for (const Rule& rule : derived) {
    auto it = old_index.find({rule.primary_pattern, rule.secondary_pattern});
    bool unchanged = false;
    if (it != old_index.end()) {
      for (const base::Value* value : it->second) {
        unchanged |= *value == rule.value;
      }
    }
    if (!unchanged) {
      changes.emplace_back(rule.primary_pattern, rule.secondary_pattern);
    }
  }
  for (const Rule& rule : old_rules) {
    if (!new_index.contains({rule.primary_pattern, rule.secondary_pattern})) {
      changes.emplace_back(rule.primary_pattern, rule.secondary_pattern);
    }
  }

  cookie_value_maps_[kind].ReplaceValues(ContentSettingsType::COOKIES,
                                         std::move(view));

  if (!initialized_ || (type != ContentSettingsType::PELVA_PALISAR &&
                        type != ContentSettingsType::PELVA_COOKIES &&
                        type != ContentSettingsType::PELVA_GOOGLE_SIGN_IN)) {
    changes.clear();
  }
  return changes;
}

void PelvaPrefProvider::RebuildBothKinds(ContentSettingsType type) {
  // Both kinds first, then the announcements: each comes back here and
  // rebuilds both once more, which would otherwise take in the regular
  // kind's change silently before its own rebuild could announce it.
  std::vector<PatternPair> changes = RebuildCookieRules(type, true);
  std::vector<PatternPair> regular = RebuildCookieRules(type, false);
  changes.insert(changes.end(), std::make_move_iterator(regular.begin()),
                 std::make_move_iterator(regular.end()));
  for (const auto& [primary, secondary] : changes) {
    NotifyObservers(primary, secondary, ContentSettingsType::COOKIES);
  }
}

void PelvaPrefProvider::OnContentSettingChanged(
    const ContentSettingsPattern& primary_pattern,
    const ContentSettingsPattern& secondary_pattern,
    ContentSettingsTypeSet content_type_set) {
  ContentSettingsType type;
  if (content_type_set.ContainsAllTypes()) {
    type = ContentSettingsType::DEFAULT;  // Rebuild, announce nothing.
  } else {
    type = content_type_set.GetType();
    if (type != ContentSettingsType::COOKIES &&
        type != ContentSettingsType::PELVA_PALISAR &&
        type != ContentSettingsType::PELVA_COOKIES &&
        type != ContentSettingsType::PELVA_GOOGLE_SIGN_IN) {
      return;
    }
  }
  RebuildBothKinds(type);
}

void PelvaPrefProvider::OnGoogleLoginDefaultChanged(const std::string& path) {
  RebuildBothKinds(ContentSettingsType::PELVA_COOKIES);
}

bool PelvaPrefProvider::SetCookieSetting(
    const ContentSettingsPattern& primary_pattern,
    const ContentSettingsPattern& secondary_pattern,
    base::Value&& value,
    const ContentSettingConstraints& constraints) {
  const bool kind = off_the_record();
  auto differs = [&](const Rule& rule) {
    return rule.primary_pattern == primary_pattern &&
           rule.secondary_pattern == secondary_pattern && rule.value != value;
  };
  for (const Rule& rule : palisar_down_rules_[kind]) {
    if (differs(rule)) {
      // Taken, so no later provider stores it either.
      LOG(WARNING) << "Refused a cookie setting for "
                   << secondary_pattern.ToString()
                   << ": Palisar is off for the site";
      return true;
    }
  }
  for (const Rule& rule : palisar_cookie_rules_[kind]) {
    if (differs(rule)) {
      return StoreWebsiteSetting(primary_pattern, secondary_pattern,
                                 ContentSettingsType::PELVA_COOKIES,
                                 std::move(value), constraints);
    }
  }
  return StoreWebsiteSetting(primary_pattern, secondary_pattern,
                             ContentSettingsType::COOKIES, std::move(value),
                             constraints);
}

}  // namespace content_settings
