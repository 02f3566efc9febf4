/* The ad-block engine's bridge: the one header that code outside the engine
 * includes. The browser side builds a FilterSet from filter-list texts, turns
 * it into a RuleEngine and asks that engine about requests and pages.
 *
 *   FilterSet* set = NewFilterSet();
 *   FilterListMetadata meta = FilterSetAddFilterList(set, text, len, 0);
 *   DropFilterListMetadata(&meta);
 *   RuleEngineResult built = RuleEngineFromFilterSet(set);  // consumes `set`
 *   RequestMatchResult r = RuleEngineMatches(built.engine, ...);
 *   DropRequestMatchResult(&r);
 *   DropOwnedText(&built.error_message);
 *   DropRuleEngine(built.engine);
 *
 * Threading: an engine is used from one sequence at a time (calls may come
 * from different threads but never overlap; overlapping calls are detected and
 * end the process). The domain services are process-wide: installed once,
 * from any thread, then read without locks.
 *
 * Conventions:
 *  1. Handles are opaque pointers (FilterSet, RuleEngineValue, RuleEngine)
 *     owned by the caller. A function documented as "consumes" takes the
 *     handle over; the caller must not use it afterwards. Handles are never
 *     null when returned; passing null where a handle is expected is a broken
 *     contract.
 *  2. Texts passed in are UTF-8 byte ranges: a pointer and a length in bytes,
 *     no terminator. A zero length may come with any pointer, null included.
 *     Query texts (URLs, host names, request types, tags) must be valid UTF-8;
 *     the engine checks this and ends the process when it is not.
 *  3. Texts passed out are OwnedText values: `data` points to `len` bytes
 *     followed by one NUL byte that is not counted, or is null when `len` is
 *     0. Each is freed by DropOwnedText, or as part of the record it sits in
 *     by that record's drop function.
 *  4. One drop function per owned kind: DropFilterSet, DropRuleEngineValue,
 *     DropRuleEngine, DropOwnedText, DropFilterListMetadata,
 *     DropRequestMatchResult, DropSelectorList, DropRegexDebugEntries. Each
 *     accepts a record whose contents were already dropped (it resets what it
 *     frees to null and 0), and a null pointer.
 *  5. A bool is one byte (C's _Bool / C++'s bool).
 *  6. Failures are values: an EngineErrorKind byte and an owned message
 *     (empty when the kind is ENGINE_ERROR_NONE). Allocation failure ends the
 *     process.
 *  7. Every function may be called from C or C++; none throws.
 */

#ifndef COMPONENTS_ADBLOCK_ENGINE_ADBLOCK_ENGINE_H_
#define COMPONENTS_ADBLOCK_ENGINE_ADBLOCK_ENGINE_H_

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Handles ---- */

/* The builder's input: filter-list texts in the order they were added. */
typedef struct FilterSet FilterSet;
/* A built engine that is not yet boxed into a handle (see BoxRuleEngine). */
typedef struct RuleEngineValue RuleEngineValue;
/* A built engine with its shared resource storage. */
typedef struct RuleEngine RuleEngine;

/* ---- Texts ---- */

typedef struct ByteRange {
  const char* data;
  size_t len;
} ByteRange;

typedef struct OwnedText {
  char* data;
  size_t len;
} OwnedText;

void DropOwnedText(OwnedText* text);

/* ---- Errors ---- */

typedef uint8_t EngineErrorKind;
enum {
  ENGINE_ERROR_NONE = 0,
  /* "json error: " + the JSON reader's description. */
  ENGINE_ERROR_JSON = 1,
  /* "utf-8 encoding error: invalid utf-8 sequence of {n} bytes from index
   * {i}" or "utf-8 encoding error: incomplete utf-8 byte sequence from index
   * {i}". */
  ENGINE_ERROR_UTF8 = 2,
  /* The resource error's own text. */
  ENGINE_ERROR_RESOURCE = 3
};

/* ---- Filter sets ---- */

/* A new, empty set (debug off). */
FilterSet* NewFilterSet(void);

/* What the list's header says. The present-flags tell absent fields from
 * empty ones; absent texts are empty. */
typedef struct FilterListMetadata {
  bool homepage_present;
  OwnedText homepage;
  bool title_present;
  OwnedText title;
  bool expires_hours_present;
  uint16_t expires_hours;
  EngineErrorKind error_kind;
  OwnedText error_message;
} FilterListMetadata;

/* Adds one list text with the permission mask of its rules. On invalid UTF-8
 * returns ENGINE_ERROR_UTF8, every field absent, and leaves the set unchanged.
 * `set` is borrowed. */
FilterListMetadata FilterSetAddFilterList(FilterSet* set,
                                          const char* text,
                                          size_t len,
                                          uint8_t permissions);
void DropFilterListMetadata(FilterListMetadata* metadata);

/* Frees a set that was not handed to RuleEngineFromFilterSet. Consumes. */
void DropFilterSet(FilterSet* set);

/* ---- Engines ---- */

/* An engine built from an empty set. */
RuleEngineValue* RuleEngineCreateEmpty(void);
void DropRuleEngineValue(RuleEngineValue* engine);

/* Boxes an engine into a handle with a new, empty resource storage.
 * Consumes `engine`. */
RuleEngine* BoxRuleEngine(RuleEngineValue* engine);

typedef struct RuleEngineResult {
  RuleEngine* engine; /* never null; the caller owns it */
  EngineErrorKind error_kind;
  OwnedText error_message;
} RuleEngineResult;

/* Builds an engine from the set. Never fails: lines that give no rule are
 * counted and skipped. Consumes `set`. */
RuleEngineResult RuleEngineFromFilterSet(FilterSet* set);

void DropRuleEngine(RuleEngine* engine);

/* ---- Queries; `engine` is borrowed by each ---- */

/* Installs the resources (a JSON array of resources). False, with the
 * engine's resources unchanged, when the text is not valid UTF-8 or not an
 * acceptable resource list. */
bool RuleEngineUseResources(RuleEngine* engine, const char* text, size_t len);

typedef struct RequestMatchResult {
  bool matched;
  bool important;
  bool has_exception;
  bool redirect_present;
  OwnedText redirect;
  bool rewritten_url_present;
  OwnedText rewritten_url;
} RequestMatchResult;

RequestMatchResult RuleEngineMatches(RuleEngine* engine,
                                     ByteRange url,
                                     ByteRange hostname,
                                     ByteRange source_hostname,
                                     ByteRange request_type,
                                     bool third_party,
                                     bool previously_matched_rule,
                                     bool force_check_exceptions);
void DropRequestMatchResult(RequestMatchResult* result);

/* The CSP directives for a request; empty when none apply. */
OwnedText RuleEngineGetCspDirectives(RuleEngine* engine,
                                     ByteRange url,
                                     ByteRange hostname,
                                     ByteRange source_hostname,
                                     ByteRange request_type,
                                     bool third_party);

/* The page's cosmetic resources as one JSON object.
 * REQUIRES: the domain resolver is installed (SetDomainResolver). */
OwnedText RuleEngineUrlCosmeticResources(RuleEngine* engine, ByteRange url);

/* The parts of that answer, one per key of its JSON object. */
typedef enum CosmeticAnswerPart {
  COSMETIC_HIDE_SELECTOR = 0,
  COSMETIC_STYLE_SELECTOR = 1,
  COSMETIC_REMOVE_SELECTOR = 2,
  COSMETIC_REMOVE_ATTR = 3,
  COSMETIC_REMOVE_CLASS = 4,
  COSMETIC_PROCEDURAL_ACTION = 5,
  COSMETIC_EXCEPTION = 6,
  COSMETIC_INJECTED_SCRIPT = 7,
} CosmeticAnswerPart;

/* Called once per text of the answer, in the JSON text's order. For the
 * style, remove-attr and remove-class parts `selector` is the key the text
 * is listed under; otherwise it is empty. The texts are views, valid for the
 * call only. */
typedef struct CosmeticAnswerVisitor {
  void* context;
  void (*text)(void* context,
               CosmeticAnswerPart part,
               ByteRange selector,
               ByteRange text);
} CosmeticAnswerVisitor;

/* The same answer as RuleEngineUrlCosmeticResources, handed to `visitor`
 * text by text instead of written as JSON (nothing is allocated for the
 * caller). The injected script comes once, possibly empty; the other parts
 * only when they hold texts. Returns the answer's "generichide".
 * REQUIRES: as RuleEngineUrlCosmeticResources; `visitor` and its `text`
 * are not null. */
bool RuleEngineVisitUrlCosmeticResources(RuleEngine* engine,
                                         ByteRange url,
                                         const CosmeticAnswerVisitor* visitor);

typedef struct SelectorList {
  OwnedText* selectors;
  size_t count;
  EngineErrorKind error_kind;
  OwnedText error_message;
} SelectorList;

/* Generic hide selectors for the class and id names seen in a page. A text
 * that is not valid UTF-8 gives ENGINE_ERROR_UTF8 and an empty list. */
SelectorList RuleEngineHiddenClassIdSelectors(RuleEngine* engine,
                                              const ByteRange* classes,
                                              size_t classes_count,
                                              const ByteRange* ids,
                                              size_t ids_count,
                                              const ByteRange* exceptions,
                                              size_t exceptions_count);
void DropSelectorList(SelectorList* list);

void RuleEngineEnableTags(RuleEngine* engine,
                          const ByteRange* tags,
                          size_t count);
void RuleEngineDisableTags(RuleEngine* engine,
                           const ByteRange* tags,
                           size_t count);

/* ---- Regex cache ---- */

typedef struct RegexDebugEntry {
  uint64_t id;
  bool regex_present;
  OwnedText regex;
  uint64_t unused_sec;
  uint64_t usage_count;
} RegexDebugEntry;

typedef struct RegexDebugEntries {
  RegexDebugEntry* entries;
  size_t count;
  uint64_t compiled_regex_count;
} RegexDebugEntries;

RegexDebugEntries RuleEngineGetRegexDebugInfo(RuleEngine* engine);
void DropRegexDebugEntries(RegexDebugEntries* entries);

typedef struct EngineDuration {
  uint64_t secs;
  uint32_t nanos;
} EngineDuration;

typedef struct RegexDiscardPolicy {
  EngineDuration cleanup_interval;
  EngineDuration discard_unused;
} RegexDiscardPolicy;

void RuleEngineSetRegexDiscardPolicy(RuleEngine* engine,
                                     RegexDiscardPolicy policy);
void RuleEngineDiscardRegex(RuleEngine* engine, uint64_t rule_id);

/* ---- Process-wide domain services ----
 * Both are installed once in the life of the process; of any number of racing
 * installers exactly one wins. A refused installer keeps what it passed. */

/* Registrable domain of `host` as byte offsets [start, end), with start <=
 * end <= host length, both on character boundaries. */
typedef struct HostDomainRange {
  uint32_t start;
  uint32_t end;
} HostDomainRange;

typedef struct DomainResolver {
  /* Passed back to `get_host_domain`; owned by the resolver's maker and never
   * freed by the engine (an installed resolver lives as long as the
   * process). May be null. */
  void* context;
  HostDomainRange (*get_host_domain)(void* context,
                                     const char* host,
                                     size_t host_len);
} DomainResolver;

/* True when `resolver` was installed; false when a resolver was installed
 * before: `resolver` is refused, untouched, and stays the caller's. */
bool SetDomainResolver(DomainResolver resolver);

/* Converts a host name to its ASCII (punycode) form. Called only for hosts
 * with a byte of 0x80 or more; the engine takes all-ASCII hosts as they are.
 * Writes at most `out_capacity` bytes to `out` and returns the full length of
 * the converted host, or DOMAIN_TO_ASCII_FAILED. When the length exceeds
 * `out_capacity` the engine calls again with room for it. */
#define DOMAIN_TO_ASCII_FAILED ((size_t)-1)
typedef size_t (*DomainToAsciiFunction)(const char* host,
                                        size_t host_len,
                                        char* out,
                                        size_t out_capacity);

/* True when `convert` was installed; false when one was installed before.
 * Until one is installed, rules whose host has a non-ASCII byte are rejected
 * as not convertible. */
bool SetDomainToAscii(DomainToAsciiFunction convert);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* COMPONENTS_ADBLOCK_ENGINE_ADBLOCK_ENGINE_H_ */
