// ParseFilterLine: decides what one filter-list line is (a network rule, a
// cosmetic rule, a hosts-file entry, or a line without a rule) and hands it to
// the parser of its kind.
//
//   ParseResult<ParsedLine> parsed = ParseFilterLine(line, false, options);
//   if (parsed) { if (auto* rule = std::get_if<NetworkFilter>(&*parsed)) ... }
//
// Pure: no state survives a call; safe from any thread. A returned rule may
// view `line`, which must outlive it.

#ifndef COMPONENTS_ADBLOCK_ENGINE_PARSER_FILTER_LINE_PARSER_H_
#define COMPONENTS_ADBLOCK_ENGINE_PARSER_FILTER_LINE_PARSER_H_

#include <cstddef>
#include <string_view>
#include <variant>

#include "components/adblock_engine/parser/cosmetic_filter.h"
#include "components/adblock_engine/parser/filter_parse_error.h"
#include "components/adblock_engine/parser/list_header.h"
#include "components/adblock_engine/parser/network_filter.h"

namespace adblock {

// Lines longer than this (after trimming) give no rule (kLineTooLong), which
// bounds the work and memory one line can cost. The longest lines of the
// large public lists are about 6 KiB.
inline constexpr size_t kMaxLineBytes = 64 * 1024;

using ParsedLine = std::variant<NetworkFilter, cosmetic::CosmeticFilter>;

ParseResult<ParsedLine> ParseFilterLine(std::string_view line,
                                        bool debug,
                                        const ListParseOptions& options);

// One line of a hosts file («0.0.0.0 ads.example», «ads.example»).
// REQUIRES: `line` is trimmed and not empty.
ParseResult<NetworkFilter> ParseHostsLine(std::string_view line,
                                          bool debug,
                                          const ListParseOptions& options);

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_PARSER_FILTER_LINE_PARSER_H_
