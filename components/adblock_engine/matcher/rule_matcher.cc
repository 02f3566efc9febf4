/*
 * Decides which stored rules of a network list apply to one request. The constructor reduces the
 * request to bit sets and looks up its token and domain keys once, and later list checks reuse
 * those results. A scan walks the rules filed under the found keys, compares compact gate entries
 * with the request's bits, and only then reads the stored rule for its domains, pattern and tag.
 * CheckFirst stops that scan at the first rule that passes, while CheckAll lets it run to the end.
 * Source-domain indexes and the host's place in the URL are worked out on first use and kept, so
 * checks change the matcher's state.
 */
#include "components/adblock_engine/matcher/rule_matcher.h"

#include <algorithm>

#include "components/adblock_engine/internal/byte_search.h"
#include "components/adblock_engine/internal/check.h"

namespace adblock {

namespace {

namespace m = NetworkFilterMask;

// Enters required_bits_ like the other type bits, so a report request is met only by rules whose
// mask carries this bit.
constexpr uint32_t kCspReportBit = 0x2000000;

uint32_t TypeBit(RequestType type) {
  switch (type) {
    case RequestType::kCspReport:
      return kCspReportBit;
    case RequestType::kDocument:
      return m::TYPE_DOCUMENT;
    case RequestType::kFont:
      return m::TYPE_FONT;
    case RequestType::kImage:
      return m::TYPE_IMAGE;
    case RequestType::kMedia:
      return m::TYPE_MEDIA;
    case RequestType::kObject:
      return m::TYPE_OBJECT;
    case RequestType::kOther:
      return m::TYPE_OTHER;
    case RequestType::kPing:
      return m::TYPE_PING;
    case RequestType::kScript:
      return m::TYPE_SCRIPT;
    case RequestType::kStylesheet:
      return m::TYPE_STYLESHEET;
    case RequestType::kSubdocument:
      return m::TYPE_SUBDOCUMENT;
    case RequestType::kWebsocket:
      return m::TYPE_WEBSOCKET;
    case RequestType::kXmlHttpRequest:
      return m::TYPE_XMLHTTPREQUEST;
  }
  // Reached only for a value outside the cases above. The 0 adds no type requirement to
  // required_bits_.
  return 0;
}

// REQUIRES: `sorted` is in ascending order, or the binary search can miss a value that is present.
bool SortedContains(const flatbuffers::Vector<uint32_t>& sorted, uint32_t v) {
  return std::binary_search(sorted.data(), sorted.data() + sorted.size(), v);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  // substr clamps to the text's length, so a text shorter than the prefix compares unequal without
  // a size check.
  return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  // The size test must come first: with a longer suffix the subtraction below would wrap and
  // substr would throw.
  return text.size() >= suffix.size() &&
         text.substr(text.size() - suffix.size()) == suffix;
}

// Drops one dot at most, so "a.example." and "a.example" compare equal while "a.." keeps a dot.
std::string_view WithoutTrailingDot(std::string_view host) {
  if (!host.empty() && host.back() == '.')
    host.remove_suffix(1);
  return host;
}

// Calls `test(pattern)` for each pattern until one passes; `none` when the
// rule has no pattern.
template <typename Test>
bool AnyPattern(const fb::StoredRule& rule, bool none, Test&& test) {
  // A single pattern takes precedence; the list is read only when there is none.
  if (const flatbuffers::String* pattern = rule.pattern())
    return test(pattern->string_view());
  const auto* patterns = rule.patterns();
  if (!patterns || patterns->size() == 0)
    return none;
  for (const flatbuffers::String* pattern : *patterns) {
    if (test(pattern->string_view()))
      return true;
  }
  return false;
}

// Where `host` begins in `url`: after the scheme's "://" and any user info.
// npos when the URL does not hold it there.
size_t HostPlaceInUrl(std::string_view url, std::string_view host) {
  const size_t scheme_end = url.find("://");
  if (scheme_end == std::string_view::npos)
    return std::string_view::npos;
  // The authority runs up to the first '/', '?' or '#'. Without one, the wrapped length still
  // exceeds what is left, so substr takes the rest of the URL.
  size_t begin = scheme_end + 3;
  const std::string_view authority =
      url.substr(begin, url.find_first_of("/?#", begin) - begin);
  if (const size_t at_sign = authority.rfind('@');
      at_sign != std::string_view::npos) {
    begin += at_sign + 1;
  }
  // Only host.size() bytes are compared, so a port after the host does not matter.
  return url.substr(begin, host.size()) == host ? begin
                                                : std::string_view::npos;
}

// The first place at or after `from` where `rule_hostname` stands in
// `request_hostname` on label boundaries; npos when there is none.
// REQUIRES: `rule_hostname` is not empty.
size_t HostnameAnchorPlace(std::string_view rule_hostname,
                           std::string_view request_hostname,
                           bool wildcard,
                           size_t from) {
  // The front() and back() calls below are undefined on an empty name.
  ADBLOCK_CHECK(!rule_hostname.empty());
  // A place that fails the label test does not end the search. For "ads.com" in
  // "xads.com.ads.com", place 1 follows an 'x' and fails; place 9 follows a dot and ends the host,
  // so 9 is returned.
  for (size_t at = internal::FindBytes(request_hostname, rule_hostname, from);
       at != std::string_view::npos;
       at = internal::FindBytes(request_hostname, rule_hostname, at + 1)) {
    const size_t end = at + rule_hostname.size();
    // A rule host that starts with a dot brings its own boundary, whatever byte stands before it.
    const bool starts_on_label = at == 0 || rule_hostname.front() == '.' ||
                                 request_hostname[at - 1] == '.';
    // With `wildcard` the last label may be cut short: "c" fits "cd.e" at 0 although a 'd'
    // follows.
    const bool ends_on_label = end == request_hostname.size() || wildcard ||
                               rule_hostname.back() == '.' ||
                               request_hostname[end] == '.';
    if (starts_on_label && ends_on_label)
      return at;
  }
  return std::string_view::npos;
}

// Keeps the same precedence as AnyPattern, so regex and plain matching read the same patterns of a
// rule.
PatternSource PatternsOf(const fb::StoredRule& rule) {
  if (const flatbuffers::String* pattern = rule.pattern())
    return PatternSource::One(pattern->string_view());
  return PatternSource::Many(rule.patterns());
}

}  // namespace

std::optional<RuleOrigin> StoredRuleOrigin(const fb::StoredRule& rule,
                                           bool debug) {
  if (!debug)
    return std::nullopt;
  RuleOrigin origin;
  // str() copies the line, so unlike MatchedRule::modifier_option it does not view the storage.
  if (rule.raw_line())
    origin.raw_line = rule.raw_line()->str();
  if (rule.source_list() != kNoSource && rule.source_line() != kNoSource) {
    origin.source_list = rule.source_list();
    origin.source_line = rule.source_line();
  }
  return origin;
}

bool HostnameAnchorMatches(std::string_view rule_hostname,
                           std::string_view request_hostname,
                           bool wildcard) {
  // A rule without a host fits every request. Returning here also keeps the precondition of
  // HostnameAnchorPlace.
  if (rule_hostname.empty())
    return true;
  if (rule_hostname.size() > request_hostname.size())
    return false;
  // Equal lengths leave one possible place, with both ends on a boundary, so equality decides.
  if (rule_hostname.size() == request_hostname.size())
    return rule_hostname == request_hostname;
  return HostnameAnchorPlace(rule_hostname, request_hostname, wildcard, 0) !=
         std::string_view::npos;
}

RuleMatcher::RuleMatcher(const RuleIndex& index,
                         const NetworkRequest& request,
                         RegexManager& regex)
    : index_(index),
      storage_(index.storage()),
      request_(request),
      regex_(regex) {
  required_bits_ = TypeBit(request.request_type()) |
                   (request.third_party() ? m::THIRD_PARTY : m::FIRST_PARTY);
  if (request.is_https())
    required_bits_ |= m::SCHEME_HTTPS;
  if (request.is_http())
    required_bits_ |= m::SCHEME_HTTP;
  // For another method, or none, method_bit_ stays 0 and MaskAdmits refuses every rule that is
  // restricted by method.
  if (const std::optional<RequestMethod> method = request.method()) {
    if (*method == RequestMethod::kGet)
      method_bit_ = m::METHOD_GET;
    else if (*method == RequestMethod::kHead)
      method_bit_ = m::METHOD_HEAD;
    else if (*method == RequestMethod::kPost)
      method_bit_ = m::METHOD_POST;
  }
  const auto hashes = request.source_hostname_hashes();
  host_bits_ =
      internal::FoldTrigramBits(internal::ByteTrigramBits(request.hostname()));
  url_bits_ = request.url_trigram_bits();
  // Without source hashes the domain keys stay empty, so no rule filed in a domain map is reached.
  has_source_hashes_ = hashes.has_value();
  if (has_source_hashes_)
    ResolveKeys(request.domain_keys(), KeyTable::kDomainMaps, &domain_keys_);
  ResolveKeys(request.token_keys(), KeyTable::kTokenMaps, &token_keys_);
}

std::span<const uint32_t> RuleMatcher::DomainIndexes() {
  if (domains_resolved_)
    return domain_indexes();
  // Few rules name domains: most requests never need these lookups.
  domains_resolved_ = true;
  // The flag is already set, so an empty result is kept as well and not looked up again.
  const auto hashes = request_.source_hostname_hashes();
  if (!hashes || storage_.domain_index_empty())
    return domain_indexes();
  for (uint64_t hash : *hashes) {
    const uint32_t* index = storage_.DomainIndex(hash);
    if (!index)
      continue;
    if (domain_count_ < kInlineIndexes) {
      domain_inline_[domain_count_++] = *index;
    } else {
      // domain_indexes() returns one contiguous span, so the first index that does not fit moves
      // the inline ones over too. At the 129th index, 128 are copied and one is added;
      // domain_count_ stays at 128.
      if (domain_overflow_.empty())
        domain_overflow_.assign(domain_inline_, domain_inline_ + domain_count_);
      domain_overflow_.push_back(*index);
    }
  }
  return domain_indexes();
}

void RuleMatcher::ResolveKeys(std::span<const uint32_t> keys,
                              uint32_t wanted_maps,
                              FiledKeys* out) {
  const KeyTable& table = index_.key_table();
  // Keys the filter lets through, a chunk at a time, so their slot reads are
  // under way together before the first one is searched.
  constexpr size_t kChunk = 32;
  uint32_t passed[kChunk];
  for (size_t begin = 0; begin < keys.size(); begin += kChunk) {
    // A chunk never exceeds kChunk keys, so `passed` cannot overflow: 70 keys are handled as 32,
    // 32 and 6.
    const size_t end = std::min(keys.size(), begin + kChunk);
    size_t count = 0;
    for (size_t i = begin; i < end; ++i) {
      if (table.MayHold(keys[i]))
        passed[count++] = keys[i];
    }
    for (size_t i = 0; i < count; ++i) {
      // MayHold can let through a key the table lacks, so the probe may still come back null.
      const KeyTable::Slot* slot = table.Probe(passed[i]);
      if (!slot)
        continue;
      // One slot can serve both domain and token maps; only the wanted kind may count for this key
      // list.
      const uint32_t maps = slot->maps & wanted_maps;
      if (maps == 0)
        continue;
      out->Add(FiledKey{slot, maps});
      // The union over all keys lets FilesAnyKey dismiss a list before any of its rules is
      // touched.
      filed_maps_ |= maps;
    }
  }
}

bool RuleMatcher::RuleAdmits(const fb::StoredRule& rule, uint32_t mask) {
  // Domains, compared as indexes resolved once for the request.
  if (const auto* included = rule.domains_included()) {
    // A rule limited to certain domains cannot apply when the request's source is unknown.
    if (!has_source_hashes_ || storage_.domain_index_empty())
      return false;
    bool hit = false;
    for (uint32_t index : DomainIndexes()) {
      if (SortedContains(*included, index)) {
        hit = true;
        break;
      }
    }
    if (!hit)
      return false;
  }
  // One excluded index refuses the rule even after an included one matched. With c.d included and
  // a.c.d excluded, source x.a.c.d fails and b.c.d passes. With no source indexes, nothing is
  // excluded.
  if (const auto* excluded = rule.domains_excluded()) {
    for (uint32_t index : DomainIndexes()) {
      if (SortedContains(*excluded, index))
        return false;
    }
  }
  return PatternMatches(rule, mask);
}

bool RuleMatcher::PatternMatches(const fb::StoredRule& rule, uint32_t mask) {
  // Plain patterns are compared byte for byte, so without MATCH_CASE a pattern holding capital
  // letters would not be found in the lowered URL.
  const std::string_view url =
      (mask & m::MATCH_CASE) ? request_.url() : request_.url_lower();
  const bool left = mask & m::LEFT_ANCHOR;
  const bool right = mask & m::RIGHT_ANCHOR;
  const uint64_t id = storage_.RuleId(&rule);

  if (!(mask & m::HOSTNAME_ANCHOR)) {
    if (mask & (m::HAS_WILDCARD | m::FULL_REGEX))
      return regex_.Matches(mask, PatternsOf(rule), id, request_, 0);
    return AnyPattern(rule, true, [&](std::string_view p) {
      if (left && right)
        return url == p;
      if (left)
        return StartsWith(url, p);
      if (right)
        return EndsWith(url, p);
      return internal::FindBytes(url, p) != std::string_view::npos;
    });
  }

  // A missing host becomes an empty view, which the host test below accepts.
  const std::string_view host =
      rule.hostname() ? rule.hostname()->string_view() : std::string_view();
  if (!HostnameAnchorMatches(host, request_.hostname(),
                             mask & m::HOST_THEN_WILDCARD)) {
    return false;
  }
  if (right && !left && !(mask & m::HAS_WILDCARD)) {
    const bool has_pattern =
        rule.pattern() || (rule.patterns() && rule.patterns()->size() > 0);
    // With no pattern the right anchor applies to the host itself: "c.d" fits "c.d.e" on label
    // boundaries, but is refused here because the request host does not end with it.
    if (!has_pattern) {
      return EndsWith(WithoutTrailingDot(request_.hostname()),
                      WithoutTrailingDot(host));
    }
    return AnyPattern(rule, true,
                      [&](std::string_view p) { return EndsWith(url, p); });
  }
  const size_t at = internal::FindBytes(url, host);
  // When the URL text lacks the host, the rest is empty, and without a wildcard only an absent or
  // empty pattern can pass.
  if (at == std::string_view::npos)
    return RestMatches(rule, mask, id, std::string_view(), host.size());
  const size_t rest_at = at + host.size();
  if (RestMatches(rule, mask, id, url.substr(rest_at), rest_at))
    return true;
  // The first occurrence may lie in the user info, or be a place of the host
  // that the rest does not follow. Only a rest pinned to the host can pass
  // at a later place: an unpinned one was searched in a text holding them all.
  if (!left || host.empty())
    return false;
  const size_t host_at = HostInUrl();
  if (host_at == std::string_view::npos)
    return false;
  const std::string_view request_host = request_.hostname();
  const bool wildcard = mask & m::HOST_THEN_WILDCARD;
  for (size_t place = HostnameAnchorPlace(host, request_host, wildcard, 0);
       place != std::string_view::npos;
       place = HostnameAnchorPlace(host, request_host, wildcard, place + 1)) {
    const size_t later_rest_at = host_at + place + host.size();
    if (later_rest_at != rest_at &&
        RestMatches(rule, mask, id, url.substr(later_rest_at), later_rest_at)) {
      return true;
    }
  }
  return false;
}

bool RuleMatcher::RestMatches(const fb::StoredRule& rule,
                              uint32_t mask,
                              uint64_t id,
                              std::string_view rest,
                              size_t regex_start) {
  if (mask & m::HAS_WILDCARD)
    return regex_.Matches(mask, PatternsOf(rule), id, request_, regex_start);
  // A right anchor without a left one was settled in PatternMatches, so an unpinned pattern may
  // stand anywhere in the rest.
  if (!(mask & m::LEFT_ANCHOR)) {
    return AnyPattern(rule, true, [&](std::string_view p) {
      return internal::FindBytes(rest, p) != std::string_view::npos;
    });
  }
  if (mask & m::RIGHT_ANCHOR)
    return AnyPattern(rule, true,
                      [&](std::string_view p) { return rest == p; });
  return AnyPattern(rule, true,
                    [&](std::string_view p) { return StartsWith(rest, p); });
}

size_t RuleMatcher::HostInUrl() {
  // A separate flag is needed because npos is itself a result worth keeping.
  if (!host_in_url_resolved_) {
    host_in_url_resolved_ = true;
    host_in_url_ = HostPlaceInUrl(request_.url_lower(), request_.hostname());
  }
  return host_in_url_;
}

MatchedRule RuleMatcher::MakeMatched(const fb::StoredRule& rule,
                                     uint32_t mask) const {
  MatchedRule matched;
  if (const flatbuffers::String* option = rule.modifier_option())
    matched.modifier_option = option->string_view();
  matched.origin = StoredRuleOrigin(rule, storage_.debug());
  matched.mask = mask;
  matched.rule_id = storage_.RuleId(&rule);
  return matched;
}

template <typename OnMatch>
void RuleMatcher::Scan(NetworkListId list_id,
                       const TagSet& tags,
                       OnMatch&& on_match) {
  if (!FilesAnyKey(list_id))
    return;
  const fb::NetworkFilterList& list = storage_.list(list_id);
  const KeyTable& table = index_.key_table();
  auto scan_map =
      [&](bool domain_map,
          const flatbuffers::Vector<flatbuffers::Offset<fb::StoredRule>>& rules,
          const FiledKeys& keys) {
        // The gates and the rules of a map run in parallel: the same index i names one rule in
        // both.
        const uint32_t map_bit = KeyTable::MapBit(list_id, domain_map);
        if (!(filed_maps_ & map_bit))
          return true;
        const EntryGate* gates = index_.EntryGates(list_id, domain_map);
        for (const FiledKey& key : keys.view()) {
          if (!(key.maps & map_bit))
            continue;
          const FiledRange range = table.Range(*key.slot, map_bit);
          for (uint32_t i = range.begin; i < range.end; ++i) {
            // The mask comes from the gate entry, so a rule turned down here is never read from
            // storage. A bit left after `& ~` is a trigram the rule needs and the request lacks:
            // 0110 against 0010 leaves 0100.
            const uint32_t mask = gates[i].mask;
            // A rule's host must lie within the request host, and the
            // trigrams of its pattern within the URL.
            if (!MaskAdmits(mask) || (gates[i].host_bits & ~host_bits_) ||
                (gates[i].pattern_bits & ~url_bits_)) {
              continue;
            }
            const fb::StoredRule* rule = rules.Get(i);
            if (!RuleAdmits(*rule, mask))
              continue;
            if (const flatbuffers::String* tag = rule->tag()) {
              if (!tags.Contains(tag->string_view()))
                continue;
            }
            // False from the callback ends the whole scan: scan_map passes it on, and the token
            // map is then not searched.
            if (!on_match(*rule))
              return false;
          }
        }
        return true;
      };
  if (!scan_map(true, *list.domain_rules(), domain_keys_))
    return;
  scan_map(false, *list.token_rules(), token_keys_);
}

std::optional<MatchedRule> RuleMatcher::CheckFirst(NetworkListId list,
                                                   const TagSet& tags) {
  if (!FilesAnyKey(list))
    return std::nullopt;
  std::optional<MatchedRule> found;
  Scan(list, tags, [&](const fb::StoredRule& rule) {
    // The result is built inside the callback, where the rule is at hand; returning false keeps
    // later rules from replacing it.
    found = MakeMatched(rule, rule.mask());
    return false;
  });
  return found;
}

void RuleMatcher::CheckAll(NetworkListId list,
                           const TagSet& tags,
                           std::vector<MatchedRule>* out) {
  Scan(list, tags, [&](const fb::StoredRule& rule) {
    out->push_back(MakeMatched(rule, rule.mask()));
    return true;
  });
}

}  // namespace adblock
