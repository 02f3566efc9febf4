// Rule matching: finds the stored rules of one network list that apply to a
// request. Keys are the request's source-domain hashes (domain maps) and URL
// tokens (token maps); each is looked up once, for every list, in the rule
// index's key table. Each rule filed under a key then goes through the gates
// type, party, scheme, method, domains and pattern, in that order, cheapest
// first. Regex-kind patterns go through the regex cache.
//
//   RuleMatcher matcher(index, request, regex_manager);
//   std::optional<MatchedRule> hit =
//       matcher.CheckFirst(NetworkListId::kFilters, TagSet::None());
//
// One matcher per query, on the engine's sequence. It resolves the request's
// keys and source hashes once, so list checks touch only the keys some map
// files and rules compare small integers.

#ifndef COMPONENTS_ADBLOCK_ENGINE_MATCHER_RULE_MATCHER_H_
#define COMPONENTS_ADBLOCK_ENGINE_MATCHER_RULE_MATCHER_H_

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "components/adblock_engine/matcher/network_request.h"
#include "components/adblock_engine/matcher/regex_manager.h"
#include "components/adblock_engine/matcher/rule_index.h"
#include "components/adblock_engine/matcher/tag_set.h"
#include "components/adblock_engine/parser/network_filter.h"
#include "components/adblock_engine/storage/network_lists.h"
#include "components/adblock_engine/storage/rule_storage.h"

namespace adblock {

// Where a stored rule came from; kept only by debug builds.
struct RuleOrigin {
  std::string raw_line;
  std::optional<uint32_t> source_list;
  std::optional<uint32_t> source_line;
};

// Nothing unless `debug`; then the raw line (empty when absent) and, when
// both are stored, the list position and line number.
std::optional<RuleOrigin> StoredRuleOrigin(const fb::StoredRule& rule,
                                           bool debug);

struct MatchedRule {
  // Views the engine's storage: valid while the engine lives.
  std::optional<std::string_view> modifier_option;
  std::optional<RuleOrigin> origin;
  uint32_t mask = 0;
  // The stored-rule identity.
  uint64_t rule_id = 0;
};

// Whether a host-anchored rule's host fits the request host on label
// boundaries (`wildcard`: the rule's host ends in a wildcard) at some place.
bool HostnameAnchorMatches(std::string_view rule_hostname,
                           std::string_view request_hostname,
                           bool wildcard);

class RuleMatcher {
 public:
  // All three must outlive the matcher.
  RuleMatcher(const RuleIndex& index,
              const NetworkRequest& request,
              RegexManager& regex);
  RuleMatcher(const RuleMatcher&) = delete;
  RuleMatcher& operator=(const RuleMatcher&) = delete;

  // The first counting rule. Tagged rules count only when `tags` holds their
  // tag.
  std::optional<MatchedRule> CheckFirst(NetworkListId list, const TagSet& tags);
  // Every counting rule, in search order, appended to `out`. A rule filed
  // under several of the request's keys appears once per key.
  void CheckAll(NetworkListId list,
                const TagSet& tags,
                std::vector<MatchedRule>* out);

  // The gates of one stored rule.
  bool MatchesRequest(const fb::StoredRule& rule) {
    const uint32_t mask = rule.mask();
    return MaskAdmits(mask) && RuleAdmits(rule, mask);
  }

  const NetworkRequest& request() const { return request_; }

 private:
  template <typename OnMatch>
  void Scan(NetworkListId list, const TagSet& tags, OnMatch&& on_match);
  // Whether one of the list's maps files one of the request's keys.
  bool FilesAnyKey(NetworkListId list) const {
    return filed_maps_ &
           (KeyTable::MapBit(list, false) | KeyTable::MapBit(list, true));
  }
  // Type, party, scheme and method: decided by the mask alone.
  bool MaskAdmits(uint32_t mask) const {
    namespace m = NetworkFilterMask;
    if ((mask & required_bits_) != required_bits_) {
      // An exception rule admits every Document request.
      const bool document_exception =
          request_.request_type() == RequestType::kDocument &&
          (mask & m::EXCEPTION) &&
          ((mask | m::TYPE_DOCUMENT) & required_bits_) == required_bits_;
      if (!document_exception)
        return false;
    }
    return !(mask & m::ALL_METHODS) || (mask & method_bit_);
  }
  // Domains and pattern.
  bool RuleAdmits(const fb::StoredRule& rule, uint32_t mask);
  bool PatternMatches(const fb::StoredRule& rule, uint32_t mask);
  // A host-anchored rule's pattern against what follows its host: `rest`,
  // or for a regex the URL from `regex_start` on.
  bool RestMatches(const fb::StoredRule& rule,
                   uint32_t mask,
                   uint64_t id,
                   std::string_view rest,
                   size_t regex_start);
  // Where the request host begins in the URL, or npos; found on first use.
  size_t HostInUrl();
  MatchedRule MakeMatched(const fb::StoredRule& rule, uint32_t mask) const;

  const RuleIndex& index_;
  const RuleStorage& storage_;
  const NetworkRequest& request_;
  RegexManager& regex_;
  // Domain indexes of the request's source hashes that the table knows, in
  // hash order; looked up on first use.
  std::span<const uint32_t> DomainIndexes();
  std::span<const uint32_t> domain_indexes() const {
    return domain_overflow_.empty()
               ? std::span<const uint32_t>(domain_inline_, domain_count_)
               : std::span<const uint32_t>(domain_overflow_);
  }
  static constexpr uint32_t kInlineIndexes = 128;
  uint32_t domain_inline_[kInlineIndexes];
  uint32_t domain_count_ = 0;
  std::vector<uint32_t> domain_overflow_;
  bool domains_resolved_ = false;
  // Only host-anchored rules whose rest failed after the host's first
  // occurrence in the URL need this.
  size_t host_in_url_ = 0;
  bool host_in_url_resolved_ = false;
  // The request's keys that some map of the wanted kind files, in request
  // order, with the bits of those maps.
  struct FiledKey {
    const KeyTable::Slot* slot;
    uint32_t maps;
  };
  static constexpr uint32_t kInlineKeys = 64;
  struct FiledKeys {
    std::span<const FiledKey> view() const {
      return overflow.empty() ? std::span<const FiledKey>(inline_keys, count)
                              : std::span<const FiledKey>(overflow);
    }
    void Add(FiledKey key) {
      if (count < kInlineKeys) {
        inline_keys[count++] = key;
        return;
      }
      if (overflow.empty())
        overflow.assign(inline_keys, inline_keys + count);
      overflow.push_back(key);
    }
    FiledKey inline_keys[kInlineKeys];
    uint32_t count = 0;
    std::vector<FiledKey> overflow;
  };
  void ResolveKeys(std::span<const uint32_t> keys,
                   uint32_t wanted_maps,
                   FiledKeys* out);
  FiledKeys token_keys_;
  FiledKeys domain_keys_;
  // Bits of every map that some request key is filed in.
  uint32_t filed_maps_ = 0;
  bool has_source_hashes_ = false;
  // The request's type, party and scheme bits: a rule's mask must hold all.
  uint32_t required_bits_ = 0;
  // The method bit a method-restricted rule must hold; 0 when none can.
  uint32_t method_bit_ = 0;
  // ByteTrigramBits of the request host and of the lowered URL.
  uint32_t host_bits_ = 0;  // folded
  internal::TrigramBits url_bits_ = 0;
};

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_MATCHER_RULE_MATCHER_H_
