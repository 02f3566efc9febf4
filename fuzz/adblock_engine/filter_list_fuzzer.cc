// Feeds arbitrary bytes to the filter-list side of the engine: the list text
// goes through the bridge (UTF-8 check and header), then every line through
// the line parser with parse options taken from the first byte. Parsed rules,
// network and cosmetic, must keep the invariants that storage and matching
// rely on.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "components/adblock_engine/adblock_engine.h"
#include "components/adblock_engine/builder/rule_tokens.h"
#include "components/adblock_engine/internal/unicode.h"
#include "components/adblock_engine/parser/filter_line_parser.h"
#include "components/adblock_engine/parser/list_lines.h"
#include "components/adblock_engine/parser/scriptlet_arguments.h"
#include "components/adblock_engine/test/cosmetic_filter_invariants.h"
#include "components/pelva_palisar/browser/domain_resolver.h"

namespace {

using adblock::NetworkFilter;
namespace mask = adblock::NetworkFilterMask;
namespace flag = adblock::NetworkFilterFlags;

// Runs one input through two routes over the same text. The first adds the text to a filter set,
// compares the reported error with a direct UTF-8 check, and builds and drops an engine. The
// second, taken only by text the set accepted, parses each line itself and hands the rule to the
// network or the cosmetic check. Both routes report a broken rule by trapping, which ends the
// process, so the fuzzer records the input.
void Require(bool condition) {
  if (!condition)
    __builtin_trap();
}

// The search looks for a neighbouring pair that does not strictly ascend, so 3, 5, 9 passes while
// 3, 5, 5 stops at the equal pair. Lists of zero or one entry have no pair and pass.
bool SortedUnique(const std::vector<uint64_t>& v) {
  return std::adjacent_find(v.begin(), v.end(), [](uint64_t a, uint64_t b) {
           return a >= b;
         }) == v.end();
}

void CheckRule(const NetworkFilter& rule, adblock::TokenBuffer* tokens) {
  // Bits 15, 23, 25 and 31 must stay clear in the mask of a parsed rule.
  Require((rule.mask & 0x82808000u) == 0);
  Require(rule.hostname.has_value() ==
          ((rule.mask & mask::HOSTNAME_ANCHOR) != 0));
  if (rule.hostname) {
    Require(rule.hostname->find_first_of("/^*") == std::string::npos);
    Require(!adblock::internal::HasAsciiUpper(*rule.hostname));
  }
  if (rule.mask & mask::MATCH_CASE)
    Require(rule.mask & mask::FULL_REGEX);
  if (rule.mask & mask::FULL_REGEX) {
    const auto* pattern = rule.filter.simple_if();
    // The length is tested first because in a lone "/" the same character would count as both the
    // opening and the closing slash.
    Require(pattern && pattern->text().size() >= 2 &&
            pattern->text().front() == '/' && pattern->text().back() == '/');
  }
  // The double negation turns each masked flag into 0 or 1, so the sum counts modifiers whatever
  // their bit positions. BLOCKING_REDIRECT is left out because it only accompanies REDIRECT and
  // would count that modifier twice.
  const int modifiers = !!(rule.flags & flag::REDIRECT) +
                        !!(rule.flags & flag::CSP) +
                        !!(rule.flags & flag::REMOVEPARAM);
  Require(modifiers <= 1);
  if (rule.flags & flag::BLOCKING_REDIRECT)
    Require(rule.flags & flag::REDIRECT);
  if (rule.flags & (flag::REDIRECT | flag::REMOVEPARAM))
    Require(rule.modifier_option.has_value());
  if (rule.flags & flag::CSP)
    Require(rule.mask & mask::TYPE_DOCUMENT);
  if (rule.flags & flag::GENERICHIDE) {
    Require(rule.mask & mask::EXCEPTION);
    Require(!(rule.flags & flag::REMOVEPARAM));
    Require(!(rule.mask & mask::ALL_METHODS));
  }
  if (rule.flags & flag::REMOVEPARAM)
    Require(!(rule.mask & mask::EXCEPTION));
  for (const auto* v : {&rule.domains_included, &rule.domains_excluded,
                        &rule.to_included, &rule.to_excluded}) {
    Require(SortedUnique(*v));
    Require(v->size() <= adblock::kMaxDomainsPerRule);
  }
  adblock::CollectRuleTokens(rule, tokens);
  Require(tokens->size() <= adblock::TokenBuffer::kCapacity);
}

void CheckCosmeticRule(const adblock::cosmetic::CosmeticFilter& rule,
                       bool debug) {
  Require(adblock::test::KeepsCosmeticInvariants(rule));
  Require(rule.raw_line.has_value() == debug);
  // Scriptlet texts are split again when the scriptlets are assembled.
  if (rule.mask & adblock::cosmetic::CosmeticFilterMask::SCRIPT_INJECT) {
    Require(adblock::cosmetic::SplitScriptletArguments(rule.selector[0].text)
                .has_value());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A static initialiser runs once per process, here before the first list is parsed and even when
  // the first input is empty.
  static const bool installed = pelva_palisar::InstallAdBlockDomainServices();
  (void)installed;
  if (size == 0)
    return 0;
  adblock::ListParseOptions options;
  // Bit 0 gives the format, bits 1 and 2 the rule types, bit 3 debug. A first byte of 0x0D gives
  // format 1, rule types 2 and debug on.
  options.format = data[0] & 1;
  options.rule_types = (data[0] >> 1) & 3;
  const bool debug = data[0] & 8;
  const std::string_view text(reinterpret_cast<const char*>(data + 1),
                              size - 1);

  FilterSet* set = NewFilterSet();
  FilterListMetadata meta =
      FilterSetAddFilterList(set, text.data(), text.size(), 0);
  const bool valid = meta.error_kind == ENGINE_ERROR_NONE;
  // ValidateUtf8 returns a value only for bad text, hence the negation. The equality works both
  // ways: bad text must be refused and good text must not be.
  Require(valid == !adblock::internal::ValidateUtf8(text).has_value());
  DropFilterListMetadata(&meta);
  RuleEngineResult built = RuleEngineFromFilterSet(set);
  DropOwnedText(&built.error_message);
  DropRuleEngine(built.engine);
  // The line parser below is given valid UTF-8 only.
  if (!valid)
    return 0;

  adblock::TokenBuffer tokens;
  adblock::ForEachListLine(text, [&](std::string_view line) {
    auto parsed = adblock::ParseFilterLine(line, debug, options);
    if (parsed) {
      if (const auto* rule = std::get_if<NetworkFilter>(&parsed.value()))
        CheckRule(*rule, &tokens);
      else
        CheckCosmeticRule(
            std::get<adblock::cosmetic::CosmeticFilter>(parsed.value()),
            debug);
    }
    return true;
  });
  return 0;
}
