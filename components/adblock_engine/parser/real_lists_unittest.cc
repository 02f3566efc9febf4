// Every line of the large public lists goes through the line parser: nothing
// may crash (this test also runs under ASan+UBSan), and the counts of rules,
// cosmetic lines, comments and rejected lines are printed with the reasons for
// rejection, so that a change in what is accepted shows. Cosmetic rules get a
// count of their own by kind and by error, and each accepted one must keep
// the invariants the cosmetic cache relies on.

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "components/adblock_engine/internal/engine_error.h"
#include "components/adblock_engine/parser/filter_line_parser.h"
#include "components/adblock_engine/parser/list_lines.h"
#include "components/adblock_engine/test/cosmetic_filter_invariants.h"
#include "components/adblock_engine/test/test_data.h"
#include "components/adblock_engine/test/test_domain_services.h"

namespace adblock {
namespace {

// The names become keys of Counts::reasons, and the test looks some of them up by text. Renaming
// "LineTooLong" here alone would leave its expectation passing without checking anything. Two
// kinds sharing a name would be merged into one count.
const char* KindName(const FilterParseError& e) {
  switch (e.kind) {
    case FilterParseErrorKind::kEmpty:
      return "Empty";
    case FilterParseErrorKind::kUnsupported:
      return "Unsupported";
    case FilterParseErrorKind::kCosmetic:
      return "Cosmetic";
    case FilterParseErrorKind::kUnrecognisedOption:
      return "UnrecognisedOption";
    case FilterParseErrorKind::kNegatedBadfilter:
      return "NegatedBadfilter";
    case FilterParseErrorKind::kNegatedImportant:
      return "NegatedImportant";
    case FilterParseErrorKind::kNegatedMatchCase:
      return "NegatedMatchCase";
    case FilterParseErrorKind::kNegatedTag:
      return "NegatedTag";
    case FilterParseErrorKind::kNegatedGenericHide:
      return "NegatedGenericHide";
    case FilterParseErrorKind::kNegatedDocument:
      return "NegatedDocument";
    case FilterParseErrorKind::kNegatedAll:
      return "NegatedAll";
    case FilterParseErrorKind::kNegatedRedirect:
      return "NegatedRedirect";
    case FilterParseErrorKind::kEmptyRedirect:
      return "EmptyRedirect";
    case FilterParseErrorKind::kNegatedRemoveparam:
      return "NegatedRemoveparam";
    case FilterParseErrorKind::kEmptyRemoveparam:
      return "EmptyRemoveparam";
    case FilterParseErrorKind::kInvalidRemoveparam:
      return "InvalidRemoveparam";
    case FilterParseErrorKind::kNoSupportedDomains:
      return "NoSupportedDomains";
    case FilterParseErrorKind::kCspWithContentType:
      return "CspWithContentType";
    case FilterParseErrorKind::kMultipleModifierOptions:
      return "MultipleModifierOptions";
    case FilterParseErrorKind::kMatchCaseWithoutRegex:
      return "MatchCaseWithoutRegex";
    case FilterParseErrorKind::kHostConversionFailed:
      return "HostConversionFailed";
    case FilterParseErrorKind::kGenericHideWithoutException:
      return "GenericHideWithoutException";
    case FilterParseErrorKind::kRemoveparamWithException:
      return "RemoveparamWithException";
    case FilterParseErrorKind::kGenericHideWithMethod:
      return "GenericHideWithMethod";
    case FilterParseErrorKind::kInvalidHostsEntry:
      return "InvalidHostsEntry";
    case FilterParseErrorKind::kLineTooLong:
      return "LineTooLong";
    case FilterParseErrorKind::kTooManyDomains:
      return "TooManyDomains";
  }
  // The switch has no default, so a compiler that warns about unhandled enumerators points here
  // when one is added; until then such a value prints as "?".
  return "?";
}

// ParseAll puts "Cosmetic/" before these names. Some, such as HostConversionFailed, also exist
// among the general kinds, and the prefix keeps the two counts apart.
const char* CosmeticKindName(CosmeticFilterError e) {
  switch (e) {
    case CosmeticFilterError::kHostConversionFailed:
      return "HostConversionFailed";
    case CosmeticFilterError::kInvalidActionSyntax:
      return "InvalidActionSyntax";
    case CosmeticFilterError::kUnsupportedSyntax:
      return "UnsupportedSyntax";
    case CosmeticFilterError::kMissingMarker:
      return "MissingMarker";
    case CosmeticFilterError::kInvalidStyle:
      return "InvalidStyle";
    case CosmeticFilterError::kInvalidCssSelector:
      return "InvalidCssSelector";
    case CosmeticFilterError::kGenericUnhide:
      return "GenericUnhide";
    case CosmeticFilterError::kGenericScriptInjection:
      return "GenericScriptInjection";
    case CosmeticFilterError::kGenericAction:
      return "GenericAction";
    case CosmeticFilterError::kNegatedHostsInUnhide:
      return "NegatedHostsInUnhide";
    case CosmeticFilterError::kEmptySelector:
      return "EmptySelector";
    case CosmeticFilterError::kUnsupportedCaretSelector:
      return "UnsupportedCaretSelector";
    case CosmeticFilterError::kInvalidScriptletArguments:
      return "InvalidScriptletArguments";
    case CosmeticFilterError::kBracketedHostPart:
      return "BracketedHostPart";
    case CosmeticFilterError::kProceduralInSelectorList:
      return "ProceduralInSelectorList";
  }
  return "?";
}

// The option names the engine reads; a line rejected as UnrecognisedOption
// must name something else.
bool IsKnownOptionName(std::string_view name) {
  // Aliases need entries of their own, since names are compared whole and case-sensitively. The
  // table has to keep step with the parser: a name missing here would let rejections of that
  // option pass as unknown options, which the rejection limit in the test leaves out.
  static constexpr std::string_view kNames[] = {"domain",
                                                "from",
                                                "to",
                                                "badfilter",
                                                "important",
                                                "match-case",
                                                "third-party",
                                                "3p",
                                                "first-party",
                                                "1p",
                                                "tag",
                                                "redirect",
                                                "rewrite",
                                                "redirect-rule",
                                                "csp",
                                                "removeparam",
                                                "generichide",
                                                "ghide",
                                                "document",
                                                "doc",
                                                "image",
                                                "media",
                                                "object",
                                                "object-subrequest",
                                                "other",
                                                "ping",
                                                "beacon",
                                                "script",
                                                "stylesheet",
                                                "css",
                                                "subdocument",
                                                "frame",
                                                "xmlhttprequest",
                                                "xhr",
                                                "websocket",
                                                "font",
                                                "all",
                                                "method"};
  for (std::string_view known : kNames) {
    if (name == known)
      return true;
  }
  return false;
}

// The first option name of `line` that the engine does not read.
std::optional<std::string> UnknownOptionName(std::string_view line) {
  // The options are taken to start after the last "$", so for "||x.com^$script,popup" the loop
  // sees "script,popup". A line without "$" has no option to name.
  const size_t dollar = line.rfind('$');
  if (dollar == std::string_view::npos)
    return std::nullopt;
  std::string_view options = line.substr(dollar + 1);
  // Each round handles one comma-separated piece. With "script,popup" the first round finds the
  // comma at 6, knows "script" and drops 7 characters; the second finds no comma, takes all of
  // "popup" and returns it.
  while (true) {
    const size_t comma = options.find(',');
    std::string_view piece = options.substr(0, comma);
    // Negation and value are cut off before the lookup: "~third-party" is looked up as
    // "third-party", and "domain=a.com" as "domain". Without "=" the find gives npos and the piece
    // stays whole.
    while (piece.starts_with("~"))
      piece.remove_prefix(1);
    piece = piece.substr(0, piece.find('='));
    // An empty piece, as after the comma in "$script,", is not in the table either, so the result
    // is then an empty string and not nullopt.
    if (!IsKnownOptionName(piece))
      return std::string(piece);
    if (comma == std::string_view::npos)
      return std::nullopt;
    options.remove_prefix(comma + 1);
  }
}

// The empty test comes first because the later ones read trimmed[0]. A "#" starts a comment only
// with a space after it, so that "##.ad" is not mistaken for one; a lone "#" is no comment either.
bool IsCommentLine(std::string_view trimmed) {
  return trimmed.empty() || trimmed[0] == '!' ||
         trimmed.starts_with("[Adblock") ||
         (trimmed[0] == '#' && trimmed.size() > 1 && trimmed[1] == ' ');
}

// What the accepted cosmetic rules are.
struct CosmeticCounts {
  // Each accepted cosmetic rule adds to exactly one of generic and host_specific, so these two sum
  // to Counts::cosmetic. The fields after them may overlap: an exception can also be a scriptlet.
  size_t generic = 0;
  size_t host_specific = 0;
  size_t exceptions = 0;
  size_t scriptlets = 0;
  size_t actions = 0;
  size_t procedural = 0;
  // Filled by ParseAll and not by CountCosmetic, since a rejected line yields no rule to inspect.
  size_t rejected = 0;
  size_t broken_invariants = 0;
};

void CountCosmetic(const cosmetic::CosmeticFilter& rule,
                   CosmeticCounts* counts) {
  namespace mask = cosmetic::CosmeticFilterMask;
  ++(rule.is_generic() ? counts->generic : counts->host_specific);
  // The comparison with 0 turns the masked bits into 0 or 1; adding the bits themselves would
  // count by the value of the flag.
  counts->exceptions += (rule.mask & mask::UNHIDE) != 0;
  counts->scriptlets += (rule.mask & mask::SCRIPT_INJECT) != 0;
  counts->actions += rule.action.has_value();
  counts->procedural += !rule.plain_selector();
  // A broken rule is only counted here, so the whole list is still read; the test expects the
  // total to be 0 at the end.
  counts->broken_invariants += !test::KeepsCosmeticInvariants(rule);
}

// Every line adds one to `lines` and one to exactly one of network, cosmetic, comments and
// rejected; the test checks that sum. The remaining fields only break those numbers down.
struct Counts {
  size_t lines = 0;
  size_t network = 0;
  // Accepted rules only. A cosmetic line that fails to parse counts in `rejected` and in
  // cosmetic_kinds.rejected.
  size_t cosmetic = 0;
  CosmeticCounts cosmetic_kinds;
  size_t comments = 0;
  size_t rejected = 0;
  // Rejected because they use an option the engine does not read.
  size_t unknown_option = 0;
  // Reason -> count and a few example lines.
  std::map<std::string, std::pair<size_t, std::vector<std::string>>> reasons;
};

// Sorts each line by the parser's answer first: an accepted line is a rule whatever it looks like,
// and only a refused one is tested for being a comment or given a reason. Each path through the
// callback returns true after adding to one class, which a new path must do too.
Counts ParseAll(std::string_view text) {
  Counts counts;
  ForEachListLine(text, [&](std::string_view line) {
    ++counts.lines;
    ParseResult<ParsedLine> parsed = ParseFilterLine(line, false, {});
    if (parsed) {
      if (std::holds_alternative<NetworkFilter>(parsed.value())) {
        ++counts.network;
      } else {
        ++counts.cosmetic;
        CountCosmetic(std::get<cosmetic::CosmeticFilter>(parsed.value()),
                      &counts.cosmetic_kinds);
      }
      return true;
    }
    // Leading blanks are dropped only for the comment test; the option lookup and the stored
    // examples use the line as it came.
    std::string_view trimmed = line;
    while (!trimmed.empty() &&
           (trimmed.front() == ' ' || trimmed.front() == '\t'))
      trimmed.remove_prefix(1);
    // Looking like a comment is not enough: the parser must also have refused the line as
    // unsupported or empty. A line starting with "!" that fails for another reason, say
    // LineTooLong, is counted as rejected and so becomes visible.
    if (IsCommentLine(trimmed) &&
        (parsed.error().kind == FilterParseErrorKind::kUnsupported ||
         parsed.error().kind == FilterParseErrorKind::kEmpty)) {
      ++counts.comments;
      return true;
    }
    ++counts.rejected;
    std::string reason = KindName(parsed.error());
    if (parsed.error().kind == FilterParseErrorKind::kCosmetic) {
      ++counts.cosmetic_kinds.rejected;
      // Gives keys such as "Cosmetic/InvalidStyle", one entry for each cosmetic error.
      reason += std::string("/") + CosmeticKindName(parsed.error().cosmetic);
    }
    if (parsed.error().kind == FilterParseErrorKind::kUnrecognisedOption) {
      // When all names on the line are in the table, the rejection stays out of unknown_option and
      // counts against the limit in the test. That is how a parser that starts to refuse an option
      // it should read gets noticed.
      if (std::optional<std::string> name = UnknownOptionName(line)) {
        ++counts.unknown_option;
        // The name becomes part of the key, so each unknown option gets its own count:
        // UnrecognisedOption "popup".
        reason += " \"" + *name + "\"";
      }
    }
    // The lookup creates a zero count and an empty example list the first time a reason is seen.
    // The binding has to be a reference, or the changes would go to a copy of the map's entry.
    auto& [n, examples] = counts.reasons[reason];
    ++n;
    // Four examples of at most 160 bytes for each reason keep the output short however many lines
    // fail; the count still covers them all.
    if (examples.size() < 4)
      examples.emplace_back(line.substr(0, 160));
    return true;
  });
  return counts;
}

class RealListsTest : public testing::TestWithParam<const char*> {
 protected:
  // Runs before each list's test body, so the services are in place before the first line is
  // parsed.
  void SetUp() override { adblock::test::InstallTestDomainServices(); }
};

TEST_P(RealListsTest, EveryLineParsesWithoutCrash) {
  // The parameter is a file name under lists/. A missing file skips the test instead of failing
  // it, so a run without the data shows as skipped.
  const std::optional<std::string> text =
      test::ReadTestData(std::string("lists/") + GetParam());
  if (!text)
    GTEST_SKIP() << "no " << GetParam() << " under " << TESSAL_TEST_DATA_DIR;
  // The whole text is checked once, before any line is parsed; ASSERT ends the test here, so bad
  // bytes in the data are not reported as parser rejections.
  ASSERT_FALSE(CheckUtf8(*text).has_value());

  const Counts counts = ParseAll(*text);
  std::cout << GetParam() << ": " << counts.lines << " lines, "
            << counts.network << " network rules, " << counts.cosmetic
            << " cosmetic, " << counts.comments << " comments, "
            << counts.rejected << " rejected\n";
  const CosmeticCounts& c = counts.cosmetic_kinds;
  std::cout << "  cosmetic: " << counts.cosmetic << " accepted (" << c.generic
            << " generic, " << c.host_specific << " host-specific, "
            << c.exceptions << " exceptions, " << c.scriptlets
            << " scriptlets, " << c.actions << " with an action, "
            << c.procedural << " procedural), " << c.rejected
            << " rejected (by kind below)\n";
  for (const auto& [reason, entry] : counts.reasons) {
    std::cout << "  " << reason << ": " << entry.first << "\n";
    for (const std::string& example : entry.second)
      std::cout << "      " << example << "\n";
  }
  // Fails when a path in ParseAll counts a line twice or not at all.
  EXPECT_EQ(counts.lines, counts.network + counts.cosmetic + counts.comments +
                              counts.rejected);
  // Apart from options the engine does not read ("popup"), nearly every rule
  // line of these lists is accepted; a jump in other rejections means the
  // parser turned away syntax it should read.
  EXPECT_GT(counts.network, 10000u);
  // Other rejections must stay below one line in a thousand. Multiplying avoids the rounding of an
  // integer division: 70000 lines allow 69, since 70 * 1000 is not less than 70000. The
  // subtraction cannot wrap, because unknown_option grows only after `rejected` has.
  EXPECT_LT((counts.rejected - counts.unknown_option) * 1000, counts.lines);
  // These look up exact keys. That works because only cosmetic and unrecognised-option reasons get
  // a suffix, which is also why the cosmetic host failure needs its own check below.
  EXPECT_EQ(counts.reasons.count("LineTooLong"), 0u);
  EXPECT_EQ(counts.reasons.count("TooManyDomains"), 0u);
  EXPECT_EQ(counts.reasons.count("HostConversionFailed"), 0u);
  EXPECT_EQ(c.broken_invariants, 0u);
  EXPECT_EQ(counts.reasons.count("Cosmetic/HostConversionFailed"), 0u);
  EXPECT_EQ(counts.reasons.count("Cosmetic/MissingMarker"), 0u);
}

// Both lists must meet the same limits, including the minimum of network rules, so a much smaller
// list cannot simply be added here.
INSTANTIATE_TEST_SUITE_P(Lists,
                         RealListsTest,
                         testing::Values("easylist.txt", "easyprivacy.txt"));

}  // namespace
}  // namespace adblock
