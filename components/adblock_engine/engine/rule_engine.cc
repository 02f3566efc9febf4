/*
 * Answers the browser's request and page queries from one built rule storage. A network query
 * checks its texts, borrows the regex cache, sweeps out unused regexes and then runs the matcher
 * with the enabled tags. A page query parses the URL, asks the network lists whether generic
 * hiding is off, and passes that flag with the current resources to the prepared cosmetic cache.
 * The sweep and the matching both change the regex cache, so each happens under a borrow, and a
 * second borrow taken meanwhile ends the process.
 */
#include "components/adblock_engine/engine/rule_engine.h"

#include "components/adblock_engine/builder/engine_builder.h"
#include "components/adblock_engine/internal/check.h"
#include "components/adblock_engine/internal/domain_services.h"
#include "components/adblock_engine/internal/unicode.h"
#include "components/adblock_engine/matcher/hidden_class_id_selectors.h"
#include "components/adblock_engine/matcher/network_matching.h"
#include "components/adblock_engine/matcher/network_request.h"
#include "components/adblock_engine/matcher/page_url.h"
#include "components/adblock_engine/matcher/rule_matcher.h"

namespace adblock {

namespace {

// Query texts come from the browser as canonical URLs, hosts and fixed
// words; anything else is a broken contract, not a reportable error.
void CheckQueryText(std::string_view text) {
  // ValidateUtf8 returns a value only for bad text, so no value means the text passes.
  ADBLOCK_CHECK(!internal::ValidateUtf8(text).has_value());
}

// Whether a generichide rule of the network lists matches the page itself.
// Tagged rules never count here, whatever tags the engine has enabled.
bool PageGenerichide(RuleEngine& engine, const cosmetic::PageUrl& page) {
  // The page is its own source, so it is never third-party to itself.
  const NetworkRequest request = NetworkRequest::FromParts(
      "document", page.url, page.scheme(), page.host(), page.host(),
      /*third_party=*/false, ParseRequestMethod("get"));
  // Taken and released inside this helper, so its callers must not hold a borrow themselves: the
  // nested one would fail the check.
  RegexCacheGuard::Borrow borrow(&engine.regex_cache_guard());
  engine.regex_manager().CleanupUnused();
  // Built on first use and never destroyed, which avoids a destructor at exit. It stands in for
  // the engine's enabled tags.
  static const TagSet* const kNoTags = new TagSet();
  RuleMatcher matcher(engine.rule_index(), request, engine.regex_manager());
  return matcher.CheckFirst(NetworkListId::kGenerichide, *kNoTags).has_value();
}

}  // namespace

// The guard must be non-null and outlive the borrow. The flag is a plain integer: it detects an
// overlap but does not wait for one to end.
RegexCacheGuard::Borrow::Borrow(RegexCacheGuard* guard) : guard_(guard) {
  // Held already: two calls on one engine overlapped.
  ADBLOCK_CHECK(guard_->flag_ == 0);
  guard_->flag_ = -1;
}

// Runs on every way out of the scope, early returns included, so the cache cannot stay marked as
// borrowed.
RegexCacheGuard::Borrow::~Borrow() {
  guard_->flag_ = 0;
}

// Written out by hand with nine keys, so a key added to the real answer must be added here too,
// with the empty value of its own type: array, object, string or bool.
std::string EmptyUrlCosmeticResourcesJson() {
  std::string json = "{";
  auto key = [&](std::string_view name, std::string_view empty_value) {
    // Only the opening brace is there before the first key (size 1), so that key gets no comma and
    // each later one does.
    if (json.size() > 1)
      json += ',';
    json.append("\"").append(name).append("\":").append(empty_value);
  };
  key(kHideSelectorsKey, "[]");
  key(kStyleSelectorsKey, "{}");
  key(kRemoveSelectorsKey, "[]");
  key(kRemoveAttrsKey, "{}");
  key(kRemoveClassesKey, "{}");
  key(kProceduralActionsKey, "[]");
  key(kExceptionsKey, "[]");
  key(kInjectedScriptKey, "\"\"");
  key(kGenerichideKey, "false");
  json += '}';
  return json;
}

// The storage is moved into index_, so cosmetic_ must take its table from index_ and not from the
// parameter. This relies on index_ being declared before cosmetic_ in the class, as members are
// initialized in declaration order.
RuleEngine::RuleEngine(std::shared_ptr<const RuleStorage> storage,
                       MonotonicClock clock)
    : index_(std::move(storage)),
      regex_(clock),
      cosmetic_(std::make_unique<cosmetic::PreparedCosmeticCache>(
          &index_.storage().cosmetic())) {}

// Takes the normal build path, so an empty engine has a real storage and cosmetic cache and its
// queries need no special case.
RuleEngine RuleEngine::CreateEmpty() {
  return FromFilterSet(FilterSet());
}

RuleEngine RuleEngine::FromFilterSet(FilterSet set) {
  return FromFilterSetForTesting(std::move(set), &ReadMonotonicClock);
}

// Every engine is built here, the public factories included; they differ only in the set and the
// clock they pass.
RuleEngine RuleEngine::FromFilterSetForTesting(FilterSet set,
                                               MonotonicClock clock) {
  // The set is consumed here: its texts go when the build ends.
  return RuleEngine(BuildRuleStorage(std::move(set), /*optimize=*/true), clock);
}

bool RuleEngine::UseResources(std::string_view text) {
  ResourceStorageResult storage = ResourceStorage::FromJson(text);
  if (!storage)
    return false;
  // Reached only after the text parsed, so a failed call leaves the old resources in place. A new
  // object replaces the old one instead of changing it, so whoever shares the earlier storage
  // keeps it intact.
  resources_ =
      std::make_shared<const ResourceStorage>(std::move(storage).value());
  return true;
}

RequestMatchResult RuleEngine::Matches(std::string_view url,
                                       std::string_view hostname,
                                       std::string_view source_hostname,
                                       std::string_view request_type,
                                       bool third_party,
                                       bool previously_matched_rule,
                                       bool force_check_exceptions) {
  CheckQueryText(url);
  CheckQueryText(hostname);
  CheckQueryText(source_hostname);
  CheckQueryText(request_type);
  // Held until the function returns, covering the sweep as well as the matching.
  RegexCacheGuard::Borrow borrow(&regex_guard_);
  regex_.CleanupUnused();
  // Requests from the browser carry no method.
  const NetworkRequest request = NetworkRequest::New(
      url, hostname, source_hostname, request_type, third_party, "");
  NetworkCheckOutcome outcome =
      CheckRequest(index_, request, regex_, enabled_tags_, *resources_,
                   previously_matched_rule, force_check_exceptions);
  RequestMatchResult result;
  // An important rule wins over an exception; a plain blocking rule does not. Blocking with an
  // exception gives false, important with an exception gives true.
  result.matched =
      outcome.important || (outcome.blocking && !outcome.exception);
  result.important = outcome.important;
  // Reported as found, so it can be true together with matched when an important rule decided.
  result.has_exception = outcome.exception;
  // The redirect and the rewritten URL are passed on whatever matched says, so a caller must look
  // at each field.
  result.redirect = std::move(outcome.redirect);
  result.rewritten_url = std::move(outcome.rewritten_url);
  return result;
}

// An empty string stands both for a request that is no page or frame and for a page without
// directives.
std::string RuleEngine::GetCspDirectives(std::string_view url,
                                         std::string_view hostname,
                                         std::string_view source_hostname,
                                         std::string_view request_type,
                                         bool third_party) {
  CheckQueryText(url);
  CheckQueryText(hostname);
  CheckQueryText(source_hostname);
  CheckQueryText(request_type);
  // Only pages and frames get directives: anything else is answered before
  // the request is prepared. WebSocket schemes are never pages.
  const std::string_view scheme = url.substr(0, url.find(':'));
  const RequestType type = RequestTypeFromWord(request_type);
  if ((type != RequestType::kDocument && type != RequestType::kSubdocument) ||
      (scheme.size() < url.size() && (scheme == "ws" || scheme == "wss"))) {
    return std::string();
  }
  const NetworkRequest request = NetworkRequest::New(
      url, hostname, source_hostname, request_type, third_party, "");
  RegexCacheGuard::Borrow borrow(&regex_guard_);
  regex_.CleanupUnused();
  return CollectCspDirectives(index_, request, regex_, enabled_tags_)
      .value_or(std::string());
}

std::string RuleEngine::UrlCosmeticResources(std::string_view url) {
  CheckQueryText(url);
  // Checked before the URL is parsed, so a missing resolver shows on the first call, even for a
  // URL without a host.
  ADBLOCK_CHECK(IsDomainResolverInstalled());
  // A URL without a host has no cosmetic resources; the regex cache is not
  // touched for it.
  const std::optional<cosmetic::PageUrl> page = cosmetic::ParsePageUrl(url);
  if (!page)
    return EmptyUrlCosmeticResourcesJson();
  // The borrow ends inside this call; the cosmetic cache is then read without holding the regex
  // cache.
  const bool generichide = PageGenerichide(*this, *page);
  return cosmetic_->UrlCosmeticResourcesJson(page->host(), page->domain,
                                             generichide, *resources_);
}

bool RuleEngine::VisitUrlCosmeticResources(
    std::string_view url,
    const CosmeticAnswerVisitor& visitor) {
  CheckQueryText(url);
  ADBLOCK_CHECK(IsDomainResolverInstalled());
  const std::optional<cosmetic::PageUrl> page = cosmetic::ParsePageUrl(url);
  if (!page) {
    // Without a host the visitor still gets one call, an empty injected script, and no call for
    // the other kinds.
    visitor.text(visitor.context, COSMETIC_INJECTED_SCRIPT, ByteRange{},
                 ByteRange{});
    return false;
  }
  const bool generichide = PageGenerichide(*this, *page);
  return cosmetic_->VisitUrlCosmeticResources(
      page->host(), page->domain, generichide, *resources_, visitor);
}

cosmetic::UrlCosmeticResources RuleEngine::CollectCosmeticResources(
    std::string_view url) {
  CheckQueryText(url);
  ADBLOCK_CHECK(IsDomainResolverInstalled());
  const std::optional<cosmetic::PageUrl> page = cosmetic::ParsePageUrl(url);
  // A default record plays the part of the empty JSON answer.
  if (!page)
    return {};
  const bool generichide = PageGenerichide(*this, *page);
  return cosmetic_->HostnameResources(page->host(), page->domain, generichide,
                                      *resources_);
}

// Takes no URL, so generichide is not applied here, and neither the resolver nor the regex cache
// is needed.
HiddenSelectors RuleEngine::HiddenClassIdSelectors(
    std::span<const std::string_view> classes,
    std::span<const std::string_view> ids,
    std::span<const std::string_view> exceptions) {
  HiddenSelectors result;
  for (std::span<const std::string_view> texts : {classes, ids, exceptions}) {
    for (std::string_view text : texts) {
      // Unlike the other queries, bad UTF-8 is returned as an error and does not end the process.
      // All three lists are checked before any lookup, so an error always comes with no selectors;
      // the first bad text decides it.
      if (std::optional<EngineError> error = CheckUtf8(text)) {
        result.error = std::move(*error);
        return result;
      }
    }
  }
  result.selectors = cosmetic::HiddenClassIdSelectors(
      index_.storage().cosmetic(), classes, ids, exceptions);
  return result;
}

// Takes effect from the next network query, which reads enabled_tags_. No borrow is needed, as the
// regex cache is not touched.
void RuleEngine::EnableTags(std::span<const std::string_view> tags) {
  for (std::string_view tag : tags)
    CheckQueryText(tag);
  enabled_tags_.Enable(tags);
}

void RuleEngine::DisableTags(std::span<const std::string_view> tags) {
  for (std::string_view tag : tags)
    CheckQueryText(tag);
  enabled_tags_.Disable(tags);
}

RegexDebugInfo RuleEngine::GetRegexDebugInfo() {
  RegexCacheGuard::Borrow borrow(&regex_guard_);
  // Sweeps first, so the entries and the compiled count below describe the same state of the
  // cache.
  regex_.CleanupUnused();
  RegexDebugInfo info;
  std::vector<RegexCacheEntryInfo> entries = regex_.Entries();
  // Read once after the sweep, so all ages are measured against the same moment.
  const TimeValue now = regex_.ReadClock();
  info.entries.reserve(entries.size());
  for (RegexCacheEntryInfo& entry : entries) {
    RegexDebugEntryInfo out;
    out.id = entry.id;
    out.regex = std::move(entry.regex);
    // Keeps only whole seconds: an entry unused for 2.9 seconds shows 2.
    out.unused_sec = Elapsed(entry.last_used, now).secs;
    out.usage_count = entry.usage_count;
    info.entries.push_back(std::move(out));
  }
  info.compiled_regex_count = regex_.compiled_regex_count();
  return info;
}

void RuleEngine::SetRegexDiscardPolicy(const RegexDiscardPolicyValue& policy) {
  RegexCacheGuard::Borrow borrow(&regex_guard_);
  // The sweep runs under the policy in force; the new one counts from it.
  regex_.CleanupUnused();
  // Copies seconds and nanoseconds field by field into the cache's own policy type; the values are
  // not checked here.
  regex_.set_policy(RegexDiscardPolicy{
      {policy.cleanup_interval.secs, policy.cleanup_interval.nanos},
      {policy.discard_unused.secs, policy.discard_unused.nanos}});
}

// Takes an id as GetRegexDebugInfo lists it.
void RuleEngine::DiscardRegex(uint64_t rule_id) {
  RegexCacheGuard::Borrow borrow(&regex_guard_);
  regex_.CleanupUnused();
  regex_.DropCompiledRegex(rule_id);
}

}  // namespace adblock
