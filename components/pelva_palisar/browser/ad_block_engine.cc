#include "components/pelva_palisar/browser/ad_block_engine.h"

#include <utility>

#include "base/json/json_reader.h"
#include "base/logging.h"
#include "base/metrics/histogram_functions.h"
#include "base/strings/string_number_conversions.h"
#include "base/time/time.h"
#include "base/trace_event/trace_event.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "url/origin.h"

namespace pelva_palisar {

namespace {

void EnableOneTag(RuleEngine* engine, const std::string& tag) {
  ByteRange range = AsByteRange(tag);
  RuleEngineEnableTags(engine, &range, 1);
}

void ApplyPolicy(RuleEngine* engine,
                 const AdBlockEngine::RegexDiscardPolicySecs& policy) {
  RegexDiscardPolicy bridge_policy;
  bridge_policy.cleanup_interval = {policy.cleanup_interval_sec, 0};
  bridge_policy.discard_unused = {policy.discard_unused_sec, 0};
  RuleEngineSetRegexDiscardPolicy(engine, bridge_policy);
}

}  // namespace

const char* RequestTypeWord(blink::mojom::ResourceType type) {
  using blink::mojom::ResourceType;
  switch (type) {
    case ResourceType::kMainFrame:
      return "main_frame";
    case ResourceType::kSubFrame:
      return "sub_frame";
    case ResourceType::kStylesheet:
      return "stylesheet";
    case ResourceType::kScript:
      return "script";
    case ResourceType::kImage:
    case ResourceType::kFavicon:
      return "image";
    case ResourceType::kFontResource:
      return "font";
    case ResourceType::kSubResource:
      return "other";
    case ResourceType::kObject:
      return "object";
    case ResourceType::kMedia:
      return "media";
    case ResourceType::kXhr:
      return "xhr";
    case ResourceType::kPing:
      return "ping";
    default:
      return "";
  }
}

bool IsThirdPartyRequest(const GURL& url, const std::string& source_host) {
  using net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES;
  std::optional<url::Origin> source =
      url::Origin::CreateFromNormalizedTuple("https", source_host, 80);
  if (!source) {
    return true;
  }
  if (!url.is_valid() ||
      !(url.SchemeIsHTTPOrHTTPS() || url.SchemeIsWSOrWSS())) {
    return !net::registry_controlled_domains::SameDomainOrHost(
        url::Origin::Create(url), source, INCLUDE_PRIVATE_REGISTRIES);
  }
  // A network URL's origin has the URL's own host: the same test without
  // building that origin for every request.
  if (url.host_piece() == source->host()) {
    return false;
  }
  const std::string domain =
      net::registry_controlled_domains::GetDomainAndRegistry(
          url, INCLUDE_PRIVATE_REGISTRIES);
  return domain.empty() ||
         domain != net::registry_controlled_domains::GetDomainAndRegistry(
                       *source, INCLUDE_PRIVATE_REGISTRIES);
}

AdBlockEngine::AdBlockEngine(bool is_default_engine)
    : engine_(NewEmptyRuleEngine()), is_default_engine_(is_default_engine) {}

AdBlockEngine::~AdBlockEngine() = default;

RequestMatchResult AdBlockEngine::ShouldStartRequest(
    const GURL& url,
    blink::mojom::ResourceType type,
    const std::string& source_host,
    bool previously_matched_rule,
    bool previously_matched_exception,
    bool /*previously_matched_important*/) {
  return MatchRequest(url, type, source_host,
                      IsThirdPartyRequest(url, source_host),
                      previously_matched_rule, previously_matched_exception);
}

RequestMatchResult AdBlockEngine::MatchRequest(
    const GURL& url,
    blink::mojom::ResourceType type,
    const std::string& source_host,
    bool third_party,
    bool previously_matched_rule,
    bool previously_matched_exception) {
  ::RequestMatchResult result = RuleEngineMatches(
      engine_.get(), AsByteRange(url.spec()), AsByteRange(url.host_piece()),
      AsByteRange(source_host), AsByteRange(RequestTypeWord(type)), third_party,
      previously_matched_rule || previously_matched_exception,
      !previously_matched_exception);
  return TakeMatchResult(result);
}

std::optional<std::string> AdBlockEngine::GetCspDirectives(
    const GURL& url,
    blink::mojom::ResourceType type,
    const std::string& source_host) {
  const std::string host = url.host();
  OwnedText text = RuleEngineGetCspDirectives(
      engine_.get(), AsByteRange(url.spec()), AsByteRange(host),
      AsByteRange(source_host), AsByteRange(RequestTypeWord(type)),
      IsThirdPartyRequest(url, source_host));
  std::string directives = TakeOwnedText(text);
  if (directives.empty()) {
    return std::nullopt;
  }
  return directives;
}

base::Value::Dict AdBlockEngine::UrlCosmeticResources(const std::string& url) {
  OwnedText text =
      RuleEngineUrlCosmeticResources(engine_.get(), AsByteRange(url));
  // Read in place: the answer is large and wanted only parsed.
  std::optional<base::Value::Dict> parsed = base::JSONReader::ReadDict(
      text.len ? std::string_view(text.data, text.len) : std::string_view());
  DropOwnedText(&text);
  return parsed ? std::move(*parsed) : base::Value::Dict();
}

base::Value::List AdBlockEngine::HiddenClassIdSelectors(
    const std::vector<std::string>& classes,
    const std::vector<std::string>& ids,
    const std::vector<std::string>& exceptions) {
  std::vector<ByteRange> class_ranges = AsByteRanges(classes);
  std::vector<ByteRange> id_ranges = AsByteRanges(ids);
  std::vector<ByteRange> exception_ranges = AsByteRanges(exceptions);
  SelectorList list = RuleEngineHiddenClassIdSelectors(
      engine_.get(), class_ranges.data(), class_ranges.size(), id_ranges.data(),
      id_ranges.size(), exception_ranges.data(), exception_ranges.size());
  base::Value::List selectors;
  if (list.error_kind != ENGINE_ERROR_NONE) {
    LOG(ERROR) << "AdBlockEngine::HiddenClassIdSelectors failed: "
               << TakeOwnedText(list.error_message);
  } else {
    for (size_t i = 0; i < list.count; ++i) {
      selectors.Append(TakeOwnedText(list.selectors[i]));
    }
  }
  DropSelectorList(&list);
  return selectors;
}

void AdBlockEngine::EnableTag(const std::string& tag, bool enabled) {
  if (enabled) {
    if (tags_.contains(tag)) {
      return;
    }
    EnableOneTag(engine_.get(), tag);
    tags_.insert(tag);
    return;
  }
  ByteRange range = AsByteRange(tag);
  RuleEngineDisableTags(engine_.get(), &range, 1);
  tags_.erase(tag);
}

void AdBlockEngine::UseResources(const std::string& resources_json) {
  if (!RuleEngineUseResources(engine_.get(), resources_json.data(),
                              resources_json.size())) {
    LOG(ERROR) << "AdBlockEngine::UseResources failed";
  }
}

base::Value::Dict AdBlockEngine::GetDebugInfo() {
  RegexDebugEntries entries = RuleEngineGetRegexDebugInfo(engine_.get());
  base::Value::List regex_data;
  for (size_t i = 0; i < entries.count; ++i) {
    RegexDebugEntry& entry = entries.entries[i];
    base::Value::Dict item;
    item.Set("id", base::NumberToString(entry.id));
    item.Set("regex", TakeOwnedText(entry.regex));
    item.Set("unused_sec", static_cast<int>(entry.unused_sec));
    item.Set("usage_count", static_cast<int>(entry.usage_count));
    regex_data.Append(std::move(item));
  }
  base::Value::Dict info;
  info.Set("compiled_regex_count",
           static_cast<int>(entries.compiled_regex_count));
  info.Set("regex_data", std::move(regex_data));
  DropRegexDebugEntries(&entries);
  return info;
}

void AdBlockEngine::DiscardRegex(uint64_t regex_id) {
  RuleEngineDiscardRegex(engine_.get(), regex_id);
}

void AdBlockEngine::SetRegexDiscardPolicy(
    const RegexDiscardPolicySecs& policy) {
  regex_discard_policy_ = policy;
  ApplyPolicy(engine_.get(), policy);
}

void AdBlockEngine::OnFilterSetLoaded(FilterSetBuilder filter_set,
                                      const std::string& resources_json) {
  const base::TimeTicks start = base::TimeTicks::Now();
  std::string error;
  RuleEnginePtr built;
  {
    TRACE_EVENT1("pelva.adblock", "MakeEngineWithRules", "is_default_engine",
                 is_default_engine_);
    built = BuildRuleEngine(std::move(filter_set), &error);
  }
  base::UmaHistogramCustomTimes(is_default_engine_
                                    ? kMakeEngineWithRulesDefaultHistogram
                                    : kMakeEngineWithRulesAdditionalHistogram,
                                base::TimeTicks::Now() - start,
                                base::Milliseconds(1), base::Seconds(10), 50);
  if (!built) {
    VLOG(0) << "AdBlockEngine::OnFilterSetLoaded failed: " << error;
    return;
  }
  engine_ = std::move(built);
  if (regex_discard_policy_) {
    ApplyPolicy(engine_.get(), *regex_discard_policy_);
  }
  UseResources(resources_json);
  for (const std::string& tag : tags_) {
    EnableOneTag(engine_.get(), tag);
  }
}

}  // namespace pelva_palisar
