/*
 * Sorts one filter-list line by its first bytes and markers and hands it to the matching parser.
 * ParseFilterLine trims the line and applies the length limit, then takes the hosts path or the
 * standard path, depending on the options. The standard path tests for comments, then for anchored
 * network rules, then for a cosmetic marker, and treats what is left as a network rule; that order
 * decides how ambiguous lines are read. The hosts path builds its NetworkFilter directly, without
 * going through the network rule parser.
 */
#include "components/adblock_engine/parser/filter_line_parser.h"

#include <array>
#include <string>

#include "components/adblock_engine/internal/domain_services.h"
#include "components/adblock_engine/internal/unicode.h"
#include "components/adblock_engine/parser/tokens.h"

namespace adblock {

namespace {

using Kind = FilterParseErrorKind;

// Bytes that never stand in a hosts-file host (White_Space is split off
// before this test).
constexpr std::array<bool, 256> MakeForbiddenHostBytes() {
  // Indexed by unsigned char because plain char may be signed, and a byte of 0x80 or more would
  // then give a negative index. Such bytes stay false, so non-ASCII hosts pass this table and are
  // judged by DomainToAscii.
  std::array<bool, 256> table{};
  for (char c : std::string_view("/^*!?$&(){}[]+=~`|@,'\"><:;"))
    table[static_cast<unsigned char>(c)] = true;
  return table;
}
constexpr std::array<bool, 256> kForbiddenHostBytes = MakeForbiddenHostBytes();

// Splits `text` into words at runs of White_Space. Stores at most three
// words; returns how many there were, capped at 3.
int SplitWords(std::string_view text, std::string_view words[3]) {
  // Decodes whole characters because White_Space includes multi-byte ones such as U+3000. The
  // words are views into `text`, and npos in `word_start` means the scan is between words.
  int count = 0;
  size_t pos = 0;
  size_t word_start = std::string_view::npos;
  while (pos < text.size()) {
    uint32_t cp;
    const size_t len = internal::DecodeUtf8(text, pos, &cp);
    if (internal::IsWhiteSpace(cp)) {
      if (word_start != std::string_view::npos) {
        words[count++] = text.substr(word_start, pos - word_start);
        word_start = std::string_view::npos;
        if (count == 3)
          return count;
      }
    } else if (word_start == std::string_view::npos) {
      word_start = pos;
    }
    pos += len;
  }
  // The last word has no white space after it to close it. The loop returns as soon as it has
  // stored three, so `count` is at most 2 here and the write stays within the array.
  if (word_start != std::string_view::npos)
    words[count++] = text.substr(word_start);
  return count;
}

ParseResult<ParsedLine> FromNetwork(ParseResult<NetworkFilter> parsed) {
  if (!parsed)
    return parsed.error();
  return std::move(parsed).value();
}

// The rule is parsed where the caller receives it: a network rule record is
// large, and most lines of a list are network rules. One named result keeps
// the return free of moves.
ParseResult<ParsedLine> ParseNetworkLine(std::string_view line, bool debug) {
  ParseResult<ParsedLine> parsed(std::in_place,
                                 std::in_place_type<NetworkFilter>);
  // Fills the record that already sits inside `parsed`. On failure the assignment below replaces
  // that partly filled record with the error, so no caller sees it.
  if (std::optional<FilterParseError> error = NetworkFilter::ParseInto(
          line, debug, &std::get<NetworkFilter>(parsed.value()))) {
    parsed = *error;
  }
  return parsed;
}

ParseResult<ParsedLine> FromCosmetic(cosmetic::CosmeticFilterResult parsed) {
  if (const auto* error = std::get_if<CosmeticFilterError>(&parsed))
    return FilterParseError::OfCosmetic(*error);
  return std::get<cosmetic::CosmeticFilter>(std::move(parsed));
}

ParseResult<ParsedLine> ParseStandardLine(std::string_view line,
                                          bool debug,
                                          const ListParseOptions& options) {
  // Dropping one-byte lines here also guarantees that the '#' branch below has a byte at index 1
  // to decode.
  if (line.size() == 1 || line[0] == '!')
    return Kind::kUnsupported;
  if (line[0] == '#') {
    uint32_t next;
    internal::DecodeUtf8(line, 1, &next);
    if (internal::IsWhiteSpace(next))
      return Kind::kUnsupported;
  }
  if (line.starts_with("[Adblock"))
    return Kind::kUnsupported;

  // Must come before the searches for '#' and "$$", since an anchored pattern may contain either:
  // "||a.example$$script" is a network rule, while "a.example$$script" is not.
  if (line[0] == '|' || line.starts_with("@@|")) {
    if (options.cosmetic_only())
      return Kind::kUnsupported;
    return ParseNetworkLine(line, debug);
  }

  const size_t first = line.find('#');
  if (first != std::string_view::npos) {
    const size_t second = line.find('#', first + 1);
    // Allows up to three bytes between the two '#'. In "a.example#@?#.ad" they stand at 9 and 12,
    // so `between` is "@?". In "/page#top##x" they are 4 apart, which makes the line cosmetic with
    // the unknown marker "top". A wider gap leaves the line to the network parser.
    if (second != std::string_view::npos && second - first <= 4) {
      if (options.network_only())
        return Kind::kUnsupported;
      std::string_view between = line.substr(first + 1, second - first - 1);
      bool exception = false;
      if (!between.empty() && between[0] == '@') {
        // No host stands before the marker, so the exception would apply everywhere. This is
        // tested before the rest of the marker, so "#@$#.ad" gives kGenericUnhide and not
        // kUnsupportedSyntax.
        if (first == 0)
          return FilterParseError::OfCosmetic(
              CosmeticFilterError::kGenericUnhide);
        exception = true;
        between.remove_prefix(1);
      }
      if (!between.empty() && between != "?")
        return FilterParseError::OfCosmetic(
            CosmeticFilterError::kUnsupportedSyntax);
      return FromCosmetic(cosmetic::ParseCosmeticFilter(
          {line, first, second, exception, between == "?", debug,
           options.permissions}));
    }
  }

  if (options.cosmetic_only() || line.find("$$") != std::string_view::npos)
    return Kind::kUnsupported;
  return ParseNetworkLine(line, debug);
}

}  // namespace

ParseResult<NetworkFilter> ParseHostsLine(std::string_view line,
                                          bool debug,
                                          const ListParseOptions& options) {
  if (options.cosmetic_only() || line[0] == '!')
    return Kind::kUnsupported;
  // Everything from the first '#' on is a comment; trimming again removes the blanks that stood
  // before it.
  if (const size_t hash = line.find('#'); hash != std::string_view::npos) {
    line = internal::TrimWhiteSpace(line.substr(0, hash));
    if (line.empty())
      return Kind::kUnsupported;
  }
  std::string_view words[3];
  const int count = SplitWords(line, words);
  // One word is a bare host; with two, the first is the address, which is not examined, and the
  // second is the host. Lines naming several hosts give no rule.
  if (count == 0 || count >= 3)
    return Kind::kUnsupported;
  const std::string_view host = words[count - 1];
  if (host == "localhost")
    return Kind::kUnsupported;

  for (char c : host) {
    if (kForbiddenHostBytes[static_cast<unsigned char>(c)])
      return Kind::kInvalidHostsEntry;
  }
  // Requires a dot that is neither at the end nor a lone leading one: "example", "a.example." and
  // ".example" fail, ".a.example" passes.
  const size_t first_dot = host.find('.');
  if (first_dot == std::string_view::npos || host.back() == '.' ||
      (first_dot == 0 && host.find('.', 1) == std::string_view::npos)) {
    return Kind::kInvalidHostsEntry;
  }

  std::optional<std::string> ascii = DomainToAscii(host);
  if (!ascii)
    return Kind::kHostConversionFailed;
  // Request hosts are lower case; an upper-case entry must still match them.
  for (char& c : *ascii)
    c = internal::AsciiToLower(c);

  // Uses `host` as written, not the converted and lower-cased form, so the id and raw line of
  // "Ads.Example" come from "||Ads.Example^". The 3 extra bytes are the two bars and the caret.
  std::string written;
  written.reserve(host.size() + 3);
  written.append("||").append(host).append("^");

  NetworkFilter rule;
  rule.hostname = std::move(ascii);
  rule.mask = NetworkFilterMask::HOSTS_RULE;
  rule.id = TokenHash(written);
  if (debug)
    rule.raw_line = TextRef::Own(written);
  return rule;
}

ParseResult<ParsedLine> ParseFilterLine(std::string_view line,
                                        bool debug,
                                        const ListParseOptions& options) {
  // Trimming comes first so that the length limit ignores outer blanks and the parsers below can
  // read line[0] at once.
  line = internal::TrimWhiteSpace(line);
  if (line.empty())
    return Kind::kEmpty;
  if (line.size() > kMaxLineBytes)
    return Kind::kLineTooLong;
  if (options.is_hosts())
    return FromNetwork(ParseHostsLine(line, debug, options));
  return ParseStandardLine(line, debug, options);
}

}  // namespace adblock
