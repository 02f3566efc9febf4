/*
 * Wraps one rule engine handle and translates between browser values and the engine's byte ranges
 * and owned texts. A network request goes from its third-party test through MatchRequest to the
 * engine, and the result is turned back into a platform value. A page's cosmetic answer takes
 * another path: the engine calls a visitor for each text, and a builder on the stack gathers these
 * into a dictionary. Enabled tags and the regex discard policy are kept beside the handle, because
 * loading a filter set replaces the engine and both must then be applied to the new one.
 */
#include "components/pelva_palisar/browser/ad_block_engine.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/logging.h"
#include "base/metrics/histogram_functions.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/string_util.h"
#include "base/time/time.h"
#include "base/trace_event/trace_event.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "url/origin.h"

namespace pelva_palisar {

namespace {

// Leaves the tags_ set of AdBlockEngine alone, so the same call serves a new tag and the replay
// onto a rebuilt engine. The range only borrows `tag`.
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

// Whether `selector` uses :has(, which only aggressive blocking keeps. Looked
// for from each parenthesis: far fewer selectors hold one than a colon, which
// every URL in an attribute brings.
bool UsesHasPseudoClass(std::string_view selector) {
  // The parenthesis is left out of kHas because the search already stands on one. In "div:has(>
  // .ad)" the '(' is at 7, and the four bytes from 3 are ":has".
  constexpr std::string_view kHas = ":has";
  for (size_t paren = selector.find('('); paren != std::string_view::npos;
       paren = selector.find('(', paren + 1)) {
    // Without this bound, a parenthesis in the first four bytes would make the unsigned
    // subtraction wrap.
    if (paren >= kHas.size() &&
        selector.substr(paren - kHas.size(), kHas.size()) == kHas) {
      return true;
    }
  }
  return false;
}

// What one pass over a text tells: whether it has bytes from 0x80 up, and
// whether it has a '(' at all.
struct TextScan {
  // Pure ASCII is always valid UTF-8, so a false value here spares the text the full validation.
  bool non_ascii;
  bool paren;
};

// Sixteen bytes at a time where SSE2 is there, else eight; the tail is the
// last full block again, overlapping what was read.
[[gnu::always_inline]] inline TextScan ScanText(std::string_view text) {
  // Results are only ORed together, so reading a byte twice is harmless. With 20 bytes, the SSE2
  // path reads 0-15 and then 4-19; the eight-byte path reads 0-7, 8-15 and then 12-19.
  const char* data = text.data();
  const size_t size = text.size();
#if defined(__SSE2__)
  if (size >= sizeof(__m128i)) {
    const __m128i open = _mm_set1_epi8('(');
    __m128i bits = _mm_setzero_si128();
    __m128i parens = _mm_setzero_si128();
    auto add = [&](size_t at) {
      const __m128i chunk =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
      bits = _mm_or_si128(bits, chunk);
      parens = _mm_or_si128(parens, _mm_cmpeq_epi8(chunk, open));
    };
    for (size_t i = 0; i + sizeof(__m128i) <= size; i += sizeof(__m128i)) {
      add(i);
    }
    add(size - sizeof(__m128i));
    // movemask collects the top bit of each byte. In `bits` that bit is set if some byte was 0x80
    // or more; in `parens` a match left 0xFF, so its top bit is set too.
    return {_mm_movemask_epi8(bits) != 0, _mm_movemask_epi8(parens) != 0};
  }
#endif
  constexpr uint64_t kOnes = 0x0101010101010101ull;
  constexpr uint64_t kTops = 0x8080808080808080ull;
  // Shorter texts must be handled here, since the tail read at `size - 8` would wrap. An empty
  // text skips the loop and reports false for both.
  if (size < sizeof(uint64_t)) {
    TextScan scan{false, false};
    for (size_t i = 0; i < size; ++i) {
      scan.non_ascii |= static_cast<unsigned char>(data[i]) >= 0x80;
      scan.paren |= data[i] == '(';
    }
    return scan;
  }
  uint64_t bits = 0;
  uint64_t parens = 0;
  auto add = [&](size_t at) {
    uint64_t word;
    // memcpy reads the word from any alignment without breaking the aliasing rules.
    memcpy(&word, data + at, sizeof(word));
    bits |= word;
    // A zero byte of `word ^ '('...` is a '('; the test for any zero byte
    // is exact.
    const uint64_t open = word ^ (kOnes * '(');
    // A zero byte borrows and becomes 0xFF, so its top bit survives the mask. The borrow can also
    // mark a 0x01 byte just above it, but only when a real '(' lies below, so the yes or no stays
    // right. Only the top bits count; they are picked out at the end.
    parens |= (open - kOnes) & ~open;
  };
  for (size_t i = 0; i + sizeof(uint64_t) <= size; i += sizeof(uint64_t)) {
    add(i);
  }
  add(size - sizeof(uint64_t));
  return {(bits & kTops) != 0, (parens & kTops) != 0};
}

bool IsJsonReadable(std::string_view text, bool non_ascii) {
  return !non_ascii || base::IsStringUTF8AllowingNoncharacters(text);
}

// Builds the cosmetic answer's dictionary from the engine's texts, with the
// keys and values that reading the engine's JSON text gives. A text that is
// not UTF-8 makes that JSON unreadable, and so the whole answer empty.
class CosmeticAnswerBuilder {
 public:
  // The engine hands back `context` untyped; it is the builder's address, put into the visitor by
  // UrlCosmeticResources. The views borrow the engine's bytes, and Add copies what it keeps.
  static void OnText(void* context,
                     CosmeticAnswerPart part,
                     ByteRange selector,
                     ByteRange text) {
    static_cast<CosmeticAnswerBuilder*>(context)->Add(
        part, std::string_view(selector.data, selector.len),
        std::string_view(text.data, text.len));
  }

  // `expected_hide` is only a capacity hint; a wrong guess costs memory or a reallocation, never a
  // selector.
  CosmeticAnswerBuilder(size_t expected_hide, bool drop_has_hide_selectors)
      : drop_has_hide_selectors_(drop_has_hide_selectors) {
    hide_.reserve(expected_hide);
  }

  // Moves the collected values out, so it can be called only on an expiring builder. A readable
  // answer has all nine keys even when their lists are empty; an unreadable one has none.
  base::Value::Dict Take(bool generichide) && {
    base::Value::Dict answer;
    if (!readable_) {
      return answer;
    }
    answer.Set("hide_selectors", std::move(hide_));
    answer.Set("style_selectors", std::move(style_));
    answer.Set("remove_selectors", std::move(remove_));
    answer.Set("remove_attrs", std::move(remove_attrs_));
    answer.Set("remove_classes", std::move(remove_classes_));
    answer.Set("procedural_actions", std::move(procedural_));
    answer.Set("exceptions", std::move(exceptions_));
    answer.Set("injected_script", std::move(script_));
    answer.Set("generichide", generichide);
    return answer;
  }

  size_t hide_count() const { return hide_.size(); }

 private:
  void Add(CosmeticAnswerPart part,
           std::string_view selector,
           std::string_view text) {
    const TextScan scan = ScanText(text);
    // Checked before the part is looked at, so a bad hide selector empties the answer even if it
    // would have been dropped for using :has(. An empty selector needs no check.
    if (!IsJsonReadable(text, scan.non_ascii) ||
        (!selector.empty() &&
         !IsJsonReadable(selector, ScanText(selector).non_ascii))) {
      readable_ = false;
      return;
    }
    switch (part) {
      case COSMETIC_HIDE_SELECTOR:
        // The parenthesis flag from the scan already made comes first, so most selectors never
        // reach the second search.
        if (drop_has_hide_selectors_ && scan.paren &&
            UsesHasPseudoClass(text)) {
          break;
        }
        hide_.Append(text);
        break;
      case COSMETIC_STYLE_SELECTOR:
        // EnsureList creates the list on a selector's first style and returns the same one later:
        // ".s" with "color: red" and then "display: none" ends as one key with two entries.
        style_.EnsureList(selector)->Append(text);
        break;
      case COSMETIC_REMOVE_SELECTOR:
        remove_.Append(text);
        break;
      case COSMETIC_REMOVE_ATTR:
        remove_attrs_.EnsureList(selector)->Append(text);
        break;
      case COSMETIC_REMOVE_CLASS:
        remove_classes_.EnsureList(selector)->Append(text);
        break;
      case COSMETIC_PROCEDURAL_ACTION:
        procedural_.Append(text);
        break;
      case COSMETIC_EXCEPTION:
        exceptions_.Append(text);
        break;
      case COSMETIC_INJECTED_SCRIPT:
        // Assigned, not appended: a later script would replace an earlier one.
        script_.assign(text);
        break;
    }
  }

  base::Value::List hide_;
  base::Value::Dict style_;
  base::Value::List remove_;
  base::Value::Dict remove_attrs_;
  base::Value::Dict remove_classes_;
  base::Value::List procedural_;
  base::Value::List exceptions_;
  std::string script_;
  const bool drop_has_hide_selectors_;
  // Once cleared it is never set again, so one bad text decides the whole answer whatever follows
  // it.
  bool readable_ = true;
};

}  // namespace

// The words are string literals, so a byte range over one stays valid. Favicons are matched as
// images, and kinds that reach the default go to the engine as an empty word.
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
  // The scheme and port only complete the tuple; the comparisons below look at the host or its
  // registrable domain.
  std::optional<url::Origin> source =
      url::Origin::CreateFromNormalizedTuple("https", source_host, 80);
  if (!source) {
    return true;
  }
  // Other schemes go through the origin because it can differ from the URL's own host: a blob: URL
  // takes the origin embedded in it, while a data: URL gets an opaque one and counts as
  // third-party.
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

// Starts with an empty engine rather than a null handle, so calls made before the first filter set
// have something to ask.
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

// `third_party` must come from the same `url` and `source_host`. The two flags after it depend on
// earlier matches: no match gives false and true, an earlier rule alone gives true and true, and
// an earlier exception gives true and false.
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
  // The global ::RequestMatchResult is the bridge's struct; this converts it into the type of the
  // same name that callers receive.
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
  // An empty text becomes nullopt, so a caller that gets a value has at least one character of
  // policy.
  if (directives.empty()) {
    return std::nullopt;
  }
  return directives;
}

base::Value::Dict AdBlockEngine::UrlCosmeticResources(
    const std::string& url,
    bool drop_has_hide_selectors) {
  // Built from the engine's texts directly: no JSON is written or read.
  CosmeticAnswerBuilder builder(expected_hide_selectors_,
                                drop_has_hide_selectors);
  const CosmeticAnswerVisitor visitor{&builder, &CosmeticAnswerBuilder::OnText};
  const bool generichide = RuleEngineVisitUrlCosmeticResources(
      engine_.get(), AsByteRange(url), &visitor);
  // Must be read before Take, which moves the list away. It counts the selectors kept, after any
  // :has( ones were dropped.
  expected_hide_selectors_ = builder.hide_count();
  return std::move(builder).Take(generichide);
}

base::Value::List AdBlockEngine::HiddenClassIdSelectors(
    const std::vector<std::string>& classes,
    const std::vector<std::string>& ids,
    const std::vector<std::string>& exceptions) {
  // These vectors hold only pointers and lengths into the caller's strings, and must live until
  // the engine call returns.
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
  // Runs on both paths, and only after the message or the selectors have been taken out of the
  // list.
  DropSelectorList(&list);
  return selectors;
}

void AdBlockEngine::EnableTag(const std::string& tag, bool enabled) {
  if (enabled) {
    // tags_ mirrors what the engine has enabled, so a repeated enable never reaches it. Disabling
    // is passed on without such a check, and erasing an absent tag does nothing.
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

// The JSON is not kept here, unlike tags and policy: after a rebuild the engine has the resources
// passed to OnFilterSetLoaded, not those from an earlier call. A failure is only logged.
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
    // Sent as decimal text because base::Value integers are 32-bit, while DiscardRegex takes a
    // 64-bit id.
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
  // Comes last, since the counts and entries above are read from the same struct.
  DropRegexDebugEntries(&entries);
  return info;
}

void AdBlockEngine::DiscardRegex(uint64_t regex_id) {
  RuleEngineDiscardRegex(engine_.get(), regex_id);
}

void AdBlockEngine::SetRegexDiscardPolicy(
    const RegexDiscardPolicySecs& policy) {
  // Remembered as well as applied, so that the next rebuild can repeat it. While none was ever
  // set, a new engine keeps its own policy.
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
  // Recorded before the result is checked, so failed builds are timed too.
  base::UmaHistogramCustomTimes(is_default_engine_
                                    ? kMakeEngineWithRulesDefaultHistogram
                                    : kMakeEngineWithRulesAdditionalHistogram,
                                base::TimeTicks::Now() - start,
                                base::Milliseconds(1), base::Seconds(10), 50);
  if (!built) {
    VLOG(0) << "AdBlockEngine::OnFilterSetLoaded failed: " << error;
    return;
  }
  // Replacing the handle gives up the old engine along with its policy, resources and tags, so
  // everything below must follow this line.
  engine_ = std::move(built);
  if (regex_discard_policy_) {
    ApplyPolicy(engine_.get(), *regex_discard_policy_);
  }
  UseResources(resources_json);
  for (const std::string& tag : tags_) {
    // EnableTag would not work here: it finds the tag already in tags_ and returns without telling
    // the new engine.
    EnableOneTag(engine_.get(), tag);
  }
}

}  // namespace pelva_palisar
