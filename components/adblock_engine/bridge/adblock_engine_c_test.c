/* Compiles the bridge header as C and drives one engine's life through it. */

#include "components/adblock_engine/adblock_engine.h"

#include <string.h>

_Static_assert(sizeof(bool) == 1, "a bool crosses the bridge as one byte");

static ByteRange Range(const char* text) {
  ByteRange range = {text, strlen(text)};
  return range;
}

/* Returns 0 when every step behaved, else the number of the failed step. */
int RunBridgeFromC(void) {
  /* The list holds one network rule and no cosmetic or regex rule, so the CSP, selector and regex
     queries below must come back empty. */
  const char list[] = "[Adblock Plus 2.0]\n! Title: C list\n||ads.example^\n";
  FilterSet* set = NewFilterSet();
  /* sizeof counts the terminating NUL, so one is taken off to pass the text alone. */
  FilterListMetadata meta =
      FilterSetAddFilterList(set, list, sizeof(list) - 1, 0);
  /* "C list" is 6 bytes long; the byte after it must be NUL although len does not count it. An
     absent homepage must have null data as well as a false flag. */
  if (meta.error_kind != ENGINE_ERROR_NONE || !meta.title_present ||
      meta.title.len != 6 || memcmp(meta.title.data, "C list", 6) != 0 ||
      meta.title.data[6] != '\0' || meta.homepage_present ||
      meta.homepage.data != NULL) {
    return 1;
  }
  DropFilterListMetadata(&meta);
  DropFilterListMetadata(&meta); /* dropping twice is harmless */

  /* The set is handed over here: no DropFilterSet follows for it, while the set at the end, which
     builds nothing, is dropped directly. */
  RuleEngineResult built = RuleEngineFromFilterSet(set);
  if (built.engine == NULL || built.error_kind != ENGINE_ERROR_NONE ||
      built.error_message.len != 0) {
    return 2;
  }
  DropOwnedText(&built.error_message);

  RequestMatchResult match = RuleEngineMatches(
      built.engine, Range("https://ads.example/x.js"), Range("ads.example"),
      Range("news.example"), Range("script"), true, false, false);
  if (match.redirect_present || match.rewritten_url_present) {
    return 3;
  }
  DropRequestMatchResult(&match);

  OwnedText csp = RuleEngineGetCspDirectives(
      built.engine, Range("https://a.example/"), Range("a.example"),
      Range("a.example"), Range("document"), false);
  if (csp.len != 0) {
    return 4;
  }
  DropOwnedText(&csp);

  ByteRange classes[] = {{"ad", 2}};
  /* An empty array is passed as NULL with count 0. */
  SelectorList selectors = RuleEngineHiddenClassIdSelectors(
      built.engine, classes, 1, NULL, 0, NULL, 0);
  if (selectors.count != 0 || selectors.error_kind != ENGINE_ERROR_NONE) {
    return 5;
  }
  DropSelectorList(&selectors);

  RegexDebugEntries regex = RuleEngineGetRegexDebugInfo(built.engine);
  if (regex.count != 0 || regex.compiled_regex_count != 0) {
    return 6;
  }
  DropRegexDebugEntries(&regex);

  RegexDiscardPolicy policy = {{30, 0}, {180, 0}};
  RuleEngineSetRegexDiscardPolicy(built.engine, policy);
  RuleEngineDiscardRegex(built.engine, 42);
  RuleEngineEnableTags(built.engine, classes, 1);
  RuleEngineDisableTags(built.engine, classes, 1);
  DropRuleEngine(built.engine);

  /* The result of RuleEngineCreateEmpty has two ways out: boxed, it is released by DropRuleEngine;
     unboxed, by DropRuleEngineValue. */
  RuleEngine* empty = BoxRuleEngine(RuleEngineCreateEmpty());
  DropRuleEngine(empty);
  DropRuleEngineValue(RuleEngineCreateEmpty());
  DropFilterSet(NewFilterSet());
  return 0;
}
