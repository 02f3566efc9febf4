/*
 * Turns the text of the filter lists into one finished rule buffer. Each line is parsed once and
 * then counted as giving no rule, handed to the cosmetic cache, recorded as a badfilter hash, or
 * filed in up to two network lists. One writer is shared by all lists: it holds the buffer, the
 * domain table and a single byte budget, and a rule that does not fit is counted while the build
 * goes on. Badfilter hashes can be applied only once all lines are read, so the network lists are
 * finished after the loop.
 */
#include "components/adblock_engine/builder/engine_builder.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "components/adblock_engine/builder/cosmetic_filter_cache.h"
#include "components/adblock_engine/builder/network_filter_list.h"
#include "components/adblock_engine/parser/filter_line_parser.h"
#include "components/adblock_engine/parser/list_lines.h"

namespace adblock {

namespace {

namespace f = NetworkFilterFlags;

using ListBuilders = std::array<NetworkFilterListBuilder, kNetworkListCount>;

// The removeparam list is kept out of fusing: a fused rule takes everything but its patterns from
// the first member, so of two rules with equal masks and different parameters only the first
// parameter would survive.
ListBuilders MakeListBuilders(bool optimize) {
  auto make = [optimize](NetworkListId id) {
    return NetworkFilterListBuilder(optimize &&
                                    id != NetworkListId::kRemoveparam);
  };
  // The order must follow the numeric values of NetworkListId, because callers index this array
  // with a cast id.
  return {make(NetworkListId::kCsp),         make(NetworkListId::kExceptions),
          make(NetworkListId::kImportant),   make(NetworkListId::kRedirect),
          make(NetworkListId::kRemoveparam), make(NetworkListId::kFilters),
          make(NetworkListId::kGenerichide), make(NetworkListId::kTagged)};
}

// The list a rule itself goes to; nothing for a non-blocking redirect rule or
// a redirect exception, which live only as their copy in the redirect list.
std::optional<NetworkListId> ListFor(const NetworkFilter& rule) {
  namespace m = NetworkFilterMask;
  // The first match wins, so the order of these tests matters: an exception with a csp option goes
  // to the csp list, and a blocking redirect with a tag goes to the filters list, because its tag
  // is looked at last.
  if (rule.flags & f::CSP)
    return NetworkListId::kCsp;
  if (rule.flags & f::REMOVEPARAM)
    return NetworkListId::kRemoveparam;
  if (rule.flags & f::GENERICHIDE)
    return NetworkListId::kGenerichide;
  if (rule.mask & m::EXCEPTION) {
    // "@@...$redirect=x" only cancels the redirect to x: filed as an
    // exception it would also let the blocked request through.
    if (rule.flags & f::REDIRECT)
      return std::nullopt;
    return NetworkListId::kExceptions;
  }
  if (rule.mask & m::IMPORTANT)
    return NetworkListId::kImportant;
  if (rule.flags & f::REDIRECT) {
    if (rule.flags & f::BLOCKING_REDIRECT)
      return NetworkListId::kFilters;
    return std::nullopt;
  }
  if (rule.tag)
    return NetworkListId::kTagged;
  return NetworkListId::kFilters;
}

// Tallies of one list, written out as its ListStats table. `skipped` counts rules refused by the
// budget, and `unparsed` is filled in debug builds only.
struct ListCounts {
  uint32_t network = 0;
  uint32_t cosmetic = 0;
  uint32_t without_rule = 0;
  uint32_t skipped = 0;
  std::vector<std::string> unparsed;
};

}  // namespace

std::shared_ptr<const RuleStorage> BuildRuleStorage(FilterSet set,
                                                    bool optimize,
                                                    size_t budget) {
  // Parsed rules may view the list texts: `set` stays where it is until the
  // lists are finished.
  const bool debug = set.debug();
  // The stored form of real lists comes to about twice their text.
  size_t text_bytes = 0;
  for (const FilterListEntry& entry : set.entries())
    text_bytes += entry.text.size();
  // This is only a starting size, held between 64 KiB and 256 MiB: 10,000 bytes of text start at
  // 64 KiB, 1,000,000 bytes at 2,000,000.
  StorageWriter writer(
      budget, std::clamp<size_t>(2 * text_bytes, 1 << 16, size_t{256} << 20));
  ListBuilders lists = MakeListBuilders(optimize);
  // One set of hashes serves all lists, so a badfilter line also disables its twin in another
  // list, whichever comes first.
  BadfilterIds badfilter;
  badfilter.Reserve(2048);
  cosmetic::CosmeticFilterCacheBuilder cosmetic;
  std::vector<flatbuffers::Offset<fb::ListStats>> stats;

  const std::vector<FilterListEntry>& entries = set.entries();
  for (uint32_t list_index = 0; list_index < entries.size(); ++list_index) {
    const FilterListEntry& entry = entries[list_index];
    ListCounts counts;
    uint32_t line_number = 0;
    const uint32_t source_list = debug ? list_index : kNoSource;
    ForEachListLine(entry.text, [&](std::string_view line) {
      const uint32_t source_line = debug ? line_number : kNoSource;
      ++line_number;
      ParseResult<ParsedLine> parsed =
          ParseFilterLine(line, debug, entry.options);
      if (!parsed) {
        ++counts.without_rule;
        // Kept texts count against the budget too; past it they are dropped.
        if (debug && writer.Reserve(line.size() + 8))
          counts.unparsed.emplace_back(line);
        return true;
      }
      if (auto* rule = std::get_if<cosmetic::CosmeticFilter>(&parsed.value())) {
        ++counts.cosmetic;
        // The cache may keep a selector in more than one place.
        if (!writer.Reserve(4 * line.size() + 256)) {
          ++counts.skipped;
          return true;
        }
        cosmetic.AddRule(std::move(*rule));
        return true;
      }
      NetworkFilter& rule = std::get<NetworkFilter>(parsed.value());
      ++counts.network;
      // Only the hash is kept. It equals that of the twin rule without the option, and the lists
      // look it up when they are finished; the stored 1 carries no meaning.
      if (rule.flags & f::BADFILTER) {
        badfilter.Insert(rule.ContentHash(), 1);
        return true;
      }
      if (!rule.to_included.empty() || !rule.to_excluded.empty())
        return true;
      bool stored = true;
      // The redirect list gets a copy, and gets it first, because AddRule below may take over the
      // rule itself.
      if (rule.flags & f::REDIRECT) {
        stored = lists[static_cast<size_t>(NetworkListId::kRedirect)].AddRule(
            NetworkFilter(rule), source_list, source_line, writer);
      }
      if (const std::optional<NetworkListId> list = ListFor(rule)) {
        // `&=` still files the rule when its redirect copy was refused. The rule then counts as
        // skipped once, even if one of the two filings went through.
        stored &= lists[static_cast<size_t>(*list)].AddRule(
            std::move(rule), source_list, source_line, writer);
      }
      if (!stored)
        ++counts.skipped;
      return true;
    });

    // FlatBuffers cannot write a string or vector while a table is open, so these are all finished
    // before the ListStatsBuilder starts.
    flatbuffers::FlatBufferBuilder& fbb = writer.fbb();
    const auto title =
        entry.header.title ? fbb.CreateString(*entry.header.title) : 0;
    const auto homepage =
        entry.header.homepage ? fbb.CreateString(*entry.header.homepage) : 0;
    flatbuffers::Offset<
        flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>>
        unparsed;
    if (debug)
      unparsed = fbb.CreateVectorOfStrings(counts.unparsed);
    fb::ListStatsBuilder table(fbb);
    if (!title.IsNull())
      table.add_title(title);
    if (!homepage.IsNull())
      table.add_homepage(homepage);
    table.add_network_rules(counts.network);
    table.add_cosmetic_rules(counts.cosmetic);
    table.add_lines_without_rule(counts.without_rule);
    if (debug)
      table.add_unparsed_lines(unparsed);
    table.add_rules_skipped(counts.skipped);
    stats.push_back(table.Finish());
  }

  const auto list_vector = FinishNetworkLists(lists, badfilter, writer);
  flatbuffers::FlatBufferBuilder& fbb = writer.fbb();
  const auto cosmetic_table = cosmetic.Write(fbb);
  // Stored rules refer to domains by their position in this table, so it is written only after the
  // last rule, when no more hashes can be appended.
  const auto domain_hashes = fbb.CreateVector(writer.domain_hashes());
  const auto stats_vector = fbb.CreateVector(stats);
  fb::RuleStorageBuilder root(fbb);
  root.add_lists(list_vector);
  root.add_domain_hashes(domain_hashes);
  root.add_cosmetic(cosmetic_table);
  if (debug)
    root.add_debug(true);
  root.add_list_stats(stats_vector);
  fbb.Finish(root.Finish());
  return std::make_shared<const RuleStorage>(
      std::span<const uint8_t>(fbb.GetBufferPointer(), fbb.GetSize()));
}

}  // namespace adblock
