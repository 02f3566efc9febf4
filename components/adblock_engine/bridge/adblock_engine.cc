// The bridge's implementation: thin wrappers that turn byte ranges into
// views, call the engine, and hand results out as owned C records.

#include "components/adblock_engine/adblock_engine.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

#include "components/adblock_engine/bridge/engine_statistics.h"
#include "components/adblock_engine/engine/rule_engine.h"
#include "components/adblock_engine/internal/check.h"
#include "components/adblock_engine/internal/domain_services.h"
#include "components/adblock_engine/parser/filter_set.h"

// The C handles sit in the global namespace and wrap the classes of the same name in `adblock`.
// Callers see only the forward declarations, so these layouts can change without touching the
// header.
struct FilterSet {
  adblock::FilterSet set;
};

struct RuleEngineValue {
  adblock::RuleEngine engine;
};

// The handle keeps its own reference to the resource storage that the
// engine's provider reads, so the storage lives as long as either holds it.
struct RuleEngine {
  // Both places that create a handle initialize this member only; `resources` then gets its new
  // empty storage from the default below.
  adblock::RuleEngine engine;
  adblock::SharedResourceStorage resources =
      adblock::ResourceStorage::NewEmpty();
};

namespace {

// With length 0 the pointer is not looked at, so null or a stale pointer is fine there. With any
// other length it must point to `len` readable bytes.
std::string_view View(const char* data, size_t len) {
  return len == 0 ? std::string_view() : std::string_view(data, len);
}

std::string_view View(ByteRange range) {
  return View(range.data, range.len);
}

// Only the views are new; the bytes stay the caller's and must remain valid for as long as the
// views are used.
std::vector<std::string_view> Views(const ByteRange* ranges, size_t count) {
  ADBLOCK_CHECK(count == 0 || ranges != nullptr);
  std::vector<std::string_view> views;
  views.reserve(count);
  for (size_t i = 0; i < count; ++i)
    views.push_back(View(ranges[i]));
  return views;
}

void* Allocate(size_t bytes) {
  // malloc(0) may return null without having failed, and the check below would then end the
  // process; asking for one byte avoids that.
  void* p = std::malloc(bytes == 0 ? 1 : bytes);
  // Allocation failure ends the process; there is no partial-result path.
  if (!p)
    std::abort();
  return p;
}

// Copies the text into a block that DropOwnedText can free. "abc" takes 4 bytes and reports len 3;
// the extra NUL is for C callers. A zero byte inside the text is copied and counted like any
// other.
OwnedText Own(std::string_view text) {
  if (text.empty())
    return OwnedText{nullptr, 0};
  char* data = static_cast<char*>(Allocate(text.size() + 1));
  std::memcpy(data, text.data(), text.size());
  data[text.size()] = '\0';
  return OwnedText{data, text.size()};
}

// The plain cast holds only while adblock::EngineErrorKind uses the same numbers as the
// ENGINE_ERROR_ constants in the C header, so change both together.
uint8_t Kind(adblock::EngineErrorKind kind) {
  return static_cast<uint8_t>(kind);
}

}  // namespace

extern "C" {

// Frees what the record points to, not the record. free() ignores null, so the reset below makes a
// second call do nothing.
void DropOwnedText(OwnedText* text) {
  if (!text)
    return;
  std::free(text->data);
  text->data = nullptr;
  text->len = 0;
}

FilterSet* NewFilterSet(void) {
  // Made with new, so it has to go back through delete in DropFilterSet or
  // RuleEngineFromFilterSet, not through free().
  return new FilterSet();
}

FilterListMetadata FilterSetAddFilterList(FilterSet* set,
                                          const char* text,
                                          size_t len,
                                          uint8_t permissions) {
  ADBLOCK_CHECK(set != nullptr);
  adblock::FilterListMetadata meta =
      set->set.AddFilterList(View(text, len), permissions);
  FilterListMetadata out{};
  out.homepage_present = meta.homepage.has_value();
  // value_or may return a temporary, which lives until the end of this statement; Own has copied
  // the text by then. An absent field and an empty one both become null and 0, so only the flag
  // tells them apart.
  out.homepage = Own(meta.homepage.value_or(""));
  out.title_present = meta.title.has_value();
  out.title = Own(meta.title.value_or(""));
  out.expires_hours_present = meta.expires_hours.has_value();
  // An absent value reads as 0, so callers have to look at the flag first.
  out.expires_hours = meta.expires_hours.value_or(0);
  out.error_kind = Kind(meta.error.kind);
  out.error_message = Own(meta.error.message);
  return out;
}

void DropFilterListMetadata(FilterListMetadata* metadata) {
  if (!metadata)
    return;
  // Only the texts are released. The flags, the hours and the error kind keep their values, so
  // homepage_present can still be true beside a null text.
  DropOwnedText(&metadata->homepage);
  DropOwnedText(&metadata->title);
  DropOwnedText(&metadata->error_message);
}

void DropFilterSet(FilterSet* set) {
  // Null is ignored by delete. Unlike the records, a handle cannot be reset here: the caller's
  // pointer dangles afterwards and must not be dropped twice.
  delete set;
}

RuleEngineValue* RuleEngineCreateEmpty(void) {
  return new RuleEngineValue{adblock::RuleEngine::CreateEmpty()};
}

void DropRuleEngineValue(RuleEngineValue* engine) {
  delete engine;
}

RuleEngine* BoxRuleEngine(RuleEngineValue* engine) {
  ADBLOCK_CHECK(engine != nullptr);
  // The engine is moved out first; the emptied wrapper still has to be deleted, which is what
  // makes this call consume its argument.
  RuleEngine* handle = new RuleEngine{std::move(engine->engine)};
  delete engine;
  return handle;
}

RuleEngineResult RuleEngineFromFilterSet(FilterSet* set) {
  ADBLOCK_CHECK(set != nullptr);
  // The contents move to a local so that the handle can be freed before the build starts. Nothing
  // after the delete may touch `set`.
  adblock::FilterSet owned = std::move(set->set);
  delete set;
  RuleEngineResult result{};
  result.engine =
      new RuleEngine{adblock::RuleEngine::FromFilterSet(std::move(owned))};
  // No step here reports an error, so the kind and message are fixed; the record just has the same
  // shape as the other results.
  result.error_kind = Kind(adblock::EngineErrorKind::kNone);
  result.error_message = OwnedText{nullptr, 0};
  return result;
}

void DropRuleEngine(RuleEngine* engine) {
  delete engine;
}

bool RuleEngineUseResources(RuleEngine* engine, const char* text, size_t len) {
  ADBLOCK_CHECK(engine != nullptr);
  // On failure this returns before the handle's own reference changes, so handle and engine keep
  // what they had.
  if (!engine->engine.UseResources(View(text, len)))
    return false;
  // Takes the reference again after a successful load, so that the handle holds the storage the
  // engine now uses and does not keep an older one alive.
  engine->resources = engine->engine.resources();
  return true;
}

RequestMatchResult RuleEngineMatches(RuleEngine* engine,
                                     ByteRange url,
                                     ByteRange hostname,
                                     ByteRange source_hostname,
                                     ByteRange request_type,
                                     bool third_party,
                                     bool previously_matched_rule,
                                     bool force_check_exceptions) {
  ADBLOCK_CHECK(engine != nullptr);
  adblock::RequestMatchResult r = engine->engine.Matches(
      View(url), View(hostname), View(source_hostname), View(request_type),
      third_party, previously_matched_rule, force_check_exceptions);
  // `r` owns its strings and dies on return, so both texts are copied out. Each presence flag
  // comes from the optional itself, since an empty text alone would not show whether there was a
  // value.
  RequestMatchResult out{};
  out.matched = r.matched;
  out.important = r.important;
  out.has_exception = r.has_exception;
  out.redirect_present = r.redirect.has_value();
  out.redirect = Own(r.redirect.value_or(""));
  out.rewritten_url_present = r.rewritten_url.has_value();
  out.rewritten_url = Own(r.rewritten_url.value_or(""));
  return out;
}

void DropRequestMatchResult(RequestMatchResult* result) {
  if (!result)
    return;
  DropOwnedText(&result->redirect);
  DropOwnedText(&result->rewritten_url);
}

OwnedText RuleEngineGetCspDirectives(RuleEngine* engine,
                                     ByteRange url,
                                     ByteRange hostname,
                                     ByteRange source_hostname,
                                     ByteRange request_type,
                                     bool third_party) {
  ADBLOCK_CHECK(engine != nullptr);
  // The copy is made before the engine's returned value goes away at the end of the statement.
  return Own(engine->engine.GetCspDirectives(View(url), View(hostname),
                                             View(source_hostname),
                                             View(request_type), third_party));
}

OwnedText RuleEngineUrlCosmeticResources(RuleEngine* engine, ByteRange url) {
  ADBLOCK_CHECK(engine != nullptr);
  return Own(engine->engine.UrlCosmeticResources(View(url)));
}

bool RuleEngineVisitUrlCosmeticResources(RuleEngine* engine,
                                         ByteRange url,
                                         const CosmeticAnswerVisitor* visitor) {
  // The callback is checked up front, so a null one stops the process here and not partway through
  // an answer.
  ADBLOCK_CHECK(engine != nullptr && visitor != nullptr &&
                visitor->text != nullptr);
  // Nothing is turned into owned records on this path, so there is nothing to drop afterwards; a
  // visitor has to copy any text it wants to keep.
  return engine->engine.VisitUrlCosmeticResources(View(url), *visitor);
}

SelectorList RuleEngineHiddenClassIdSelectors(RuleEngine* engine,
                                              const ByteRange* classes,
                                              size_t classes_count,
                                              const ByteRange* ids,
                                              size_t ids_count,
                                              const ByteRange* exceptions,
                                              size_t exceptions_count) {
  ADBLOCK_CHECK(engine != nullptr);
  // The three vectors are named locals so that they outlive the engine call that reads them.
  const std::vector<std::string_view> class_views =
      Views(classes, classes_count);
  const std::vector<std::string_view> id_views = Views(ids, ids_count);
  const std::vector<std::string_view> exception_views =
      Views(exceptions, exceptions_count);
  adblock::HiddenSelectors hidden = engine->engine.HiddenClassIdSelectors(
      class_views, id_views, exception_views);
  SelectorList out{};
  out.count = hidden.selectors.size();
  // For an empty result `selectors` stays null from the zeroed record. Otherwise there is one
  // block for the array and one more for each non-empty text: two selectors "a" and "b" make three
  // blocks.
  if (out.count > 0) {
    out.selectors =
        static_cast<OwnedText*>(Allocate(out.count * sizeof(OwnedText)));
    for (size_t i = 0; i < out.count; ++i)
      out.selectors[i] = Own(hidden.selectors[i]);
  }
  // Copied whether or not there are selectors, so a caller can tell a failed query from one that
  // found nothing.
  out.error_kind = Kind(hidden.error.kind);
  out.error_message = Own(hidden.error.message);
  return out;
}

void DropSelectorList(SelectorList* list) {
  if (!list)
    return;
  // The texts go before the array that holds their pointers. Setting the count to 0 keeps a second
  // call from walking the freed array.
  for (size_t i = 0; i < list->count; ++i)
    DropOwnedText(&list->selectors[i]);
  std::free(list->selectors);
  list->selectors = nullptr;
  list->count = 0;
  DropOwnedText(&list->error_message);
}

void RuleEngineEnableTags(RuleEngine* engine,
                          const ByteRange* tags,
                          size_t count) {
  ADBLOCK_CHECK(engine != nullptr);
  // The temporary vector of views lives until the engine call returns.
  engine->engine.EnableTags(Views(tags, count));
}

void RuleEngineDisableTags(RuleEngine* engine,
                           const ByteRange* tags,
                           size_t count) {
  ADBLOCK_CHECK(engine != nullptr);
  engine->engine.DisableTags(Views(tags, count));
}

RegexDebugEntries RuleEngineGetRegexDebugInfo(RuleEngine* engine) {
  ADBLOCK_CHECK(engine != nullptr);
  adblock::RegexDebugInfo info = engine->engine.GetRegexDebugInfo();
  RegexDebugEntries out{};
  // A figure of its own, taken from the engine; it does not size the `entries` array, which
  // `count` does.
  out.compiled_regex_count = info.compiled_regex_count;
  out.count = info.entries.size();
  if (out.count > 0) {
    out.entries = static_cast<RegexDebugEntry*>(
        Allocate(out.count * sizeof(RegexDebugEntry)));
    for (size_t i = 0; i < out.count; ++i) {
      const adblock::RegexDebugEntryInfo& e = info.entries[i];
      // The block comes from malloc and starts out uninitialized, so all five fields are set here.
      // The values go by position and must follow the order of the struct's fields.
      out.entries[i] =
          RegexDebugEntry{e.id, e.regex.has_value(), Own(e.regex.value_or("")),
                          e.unused_sec, e.usage_count};
    }
  }
  return out;
}

void DropRegexDebugEntries(RegexDebugEntries* entries) {
  if (!entries)
    return;
  // Only the regex text of an entry is owned. compiled_regex_count is left as it was.
  for (size_t i = 0; i < entries->count; ++i)
    DropOwnedText(&entries->entries[i].regex);
  std::free(entries->entries);
  entries->entries = nullptr;
  entries->count = 0;
}

void RuleEngineSetRegexDiscardPolicy(RuleEngine* engine,
                                     RegexDiscardPolicy policy) {
  ADBLOCK_CHECK(engine != nullptr);
  // Filled by position, cleanup interval first. Both parts have the same type, so swapping them
  // would still compile and quietly exchange the two times.
  engine->engine.SetRegexDiscardPolicy(adblock::RegexDiscardPolicyValue{
      {policy.cleanup_interval.secs, policy.cleanup_interval.nanos},
      {policy.discard_unused.secs, policy.discard_unused.nanos}});
}

void RuleEngineDiscardRegex(RuleEngine* engine, uint64_t rule_id) {
  ADBLOCK_CHECK(engine != nullptr);
  engine->engine.DiscardRegex(rule_id);
}

bool SetDomainResolver(DomainResolver resolver) {
  // The record is passed by value, so the caller's copy may go away after an install, but whatever
  // `context` points to must stay.
  return adblock::InstallDomainResolver(resolver);
}

bool SetDomainToAscii(DomainToAsciiFunction convert) {
  return adblock::InstallDomainToAscii(convert);
}

}  // extern "C"

namespace adblock {

// Inside this namespace a bare RuleEngine would mean the engine class, so the leading colons pick
// the C handle. Rule counts are summed over the lists: two lists with 10 and 5 network rules
// report 15. The byte size is that of the whole storage and is taken once.
EngineStatistics GetEngineStatistics(const ::RuleEngine* engine) {
  ADBLOCK_CHECK(engine != nullptr);
  const adblock::RuleStorage& storage = engine->engine.storage();
  EngineStatistics stats;
  stats.storage_bytes = storage.size();
  // The list vector is dereferenced without a null test, so a storage has to carry one even when
  // no list was added. The sums also rely on EngineStatistics starting its counters at zero.
  for (const adblock::fb::ListStats* list : *storage.root().list_stats()) {
    stats.network_rules += list->network_rules();
    stats.cosmetic_rules += list->cosmetic_rules();
    stats.lines_without_rule += list->lines_without_rule();
  }
  return stats;
}

}  // namespace adblock
