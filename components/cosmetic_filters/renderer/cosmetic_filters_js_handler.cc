/*
 * Turns the browser's answer for a page into scripts and user style sheets for one frame.
 * ProcessURL() settles the filtering mode and fetches the resources, and ApplyRules() spends them:
 * scriptlets, configuration, bundle, hiding, styling, removals. Later the bundle reports new class
 * and id names through `cf_worker`, and the replies take the same hiding paths as the first rules.
 * The mode flag `hide_first_party_` picks between user style sheets and the page script's sheet.
 * InstallBindings() has to run for a new script context before rules are applied there, because it
 * clears the per-document flags.
 */
#include "components/cosmetic_filters/renderer/cosmetic_filters_js_handler.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "base/feature_list.h"
#include "base/functional/bind.h"
#include "base/json/json_writer.h"
#include "base/logging.h"
#include "base/metrics/field_trial_params.h"
#include "base/metrics/histogram_functions.h"
#include "base/no_destructor.h"
#include "base/rand_util.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/stringprintf.h"
#include "base/time/time.h"
#include "base/trace_event/trace_event.h"
#include "components/cosmetic_filters/common/features.h"
#include "components/cosmetic_filters/resources/cosmetic_filters_resources.h"
#include "content/public/renderer/render_frame.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "third_party/blink/public/platform/web_content_settings_client.h"
#include "third_party/blink/public/web/web_local_frame.h"
#include "ui/base/resource/resource_bundle.h"

namespace cosmetic_filters {

namespace {

using net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES;

constexpr char kTraceCategory[] = "pelva.adblock";
// The site whose own content is always filtered, as in aggressive mode.
constexpr char kAggressiveBlockingSite[] = TESSAL_AGGRESSIVE_BLOCKING_SITE;

// Compared whole with the label before the registry, so "google" matches news.google.com but not
// notgoogle.com. Entries have to be lower case, as GURL hosts are.
const std::array<std::string_view, 8> kSearchEngineSiteNames = {
    "duckduckgo", "qwant",  "bing",   "startpage",
    "google",     "yandex", "ecosia", "pelva"};

// Appended to a selector to make a user style sheet rule. The page script's sheet has its own copy
// of this text in kHideSelectorsScript.
constexpr char kHideRule[] = "{display:none !important}";

// Page text: a function that defines `scriptletGlobals` over a Map of the
// globals list, then `deAmpEnabled`, then the scriptlets. The loader runs it
// in the page's world through a script element, which it takes out again.
// Insertions: the globals list, "true"/"false", the JSON-quoted scriptlets.
constexpr char kScriptletLoader[] = R"((function() {
  const text = '(function() {\n' +
    'const scriptletGlobals = new Proxy(new Map(%s), {\n' +
    '  get(map, key) {\n' +
    '    if (key === "has" || key === "get" || key === "set") {\n' +
    '      return map[key].bind(map);\n' +
    '    }\n' +
    '    return map.get(key);\n' +
    '  },\n' +
    '  set(map, key, value) { map.set(key, value); return true; }\n' +
    '});\n' +
    'let deAmpEnabled = %s;\n' +
    %s +
    '\n})();';
  let script;
  try {
    script = document.createElement('script');
    script.appendChild(document.createTextNode(text));
    (document.head || document.documentElement).appendChild(script);
  } catch (e) {}
  if (script) {
    if (script.parentNode) {
      script.parentNode.removeChild(script);
    }
    script.textContent = '';
  }
})();)";

// The bodies below run through OnPageState().
//
// Each property is kept when an earlier script of the document set it.
constexpr char kConfigurationScript[] =
    R"(  if (cc.hide1pContent === undefined) {
    cc.hide1pContent = %s;
  }
  if (cc.generichide === undefined) {
    cc.generichide = %s;
  }
  if (cc.firstSelectorsPollingDelayMs === undefined) {
    cc.firstSelectorsPollingDelayMs = %s;
  }
  if (cc.switchToSelectorsPollingThreshold === undefined) {
    cc.switchToSelectorsPollingThreshold = %s;
  }
  if (cc.fetchNewClassIdRulesThrottlingMs === undefined) {
    cc.fetchNewClassIdRulesThrottlingMs = %s;
  }
)";

// Insertion: the JSON list of selectors.
constexpr char kHideSelectorsScript[] = R"(  const selectors = %s;
  let nextIndex = cc.cosmeticStyleSheet.cssRules.length;
  for (const selector of selectors) {
    if (typeof selector !== 'string') {
      continue;
    }
    if (cc.hide1pContent || !cc.allSelectorsToRules.has(selector)) {
      cc.cosmeticStyleSheet.insertRule(
          selector + '{display:none !important;}', nextIndex);
      if (!cc.hide1pContent) {
        cc.allSelectorsToRules.set(selector, nextIndex);
        cc.firstRunQueue.add(selector);
      }
      nextIndex++;
    }
  }
  if (!document.adoptedStyleSheets.includes(cc.cosmeticStyleSheet)) {
    document.adoptedStyleSheets =
        [cc.cosmeticStyleSheet, ...document.adoptedStyleSheets];
  }
)";

// Insertions: the JSON-quoted marker name, "true"/"false" for force, the
// JSON list of selectors.
constexpr char kMarkerScript[] = R"(  cc.styleAttrMarker = %s;
  if (cc.styleAttrSelectors === undefined) {
    cc.styleAttrSelectors = new Set();
  }
  if (cc.styleAttrForceSelectors === undefined) {
    cc.styleAttrForceSelectors = new Set();
  }
  if (cc.firstRunQueue === undefined) {
    cc.firstRunQueue = new Set();
  }
  const force = %s;
  const target = force ? cc.styleAttrForceSelectors : cc.styleAttrSelectors;
  const fragment = document.createDocumentFragment();
  for (const selector of %s) {
    if (typeof selector !== 'string') {
      continue;
    }
    try {
      fragment.querySelector(selector);
    } catch (e) {
      continue;
    }
    target.add(selector);
    if (!force && !cc.hide1pContent) {
      cc.firstRunQueue.add(selector);
    }
  }
  if (typeof cc.applyStyleAttrSelectors === 'function') {
    cc.applyStyleAttrSelectors();
  }
)";

// Insertions: the selectors' JSON or "undefined", then for classes and
// attributes a Map expression or "undefined".
constexpr char kRemovalScript[] = R"(  cc.selectorsToRemove = %s;
  cc.classesToRemoveBySelector = %s;
  cc.attributesToRemoveBySelector = %s;
  cc.hasRemovals = cc.selectorsToRemove !== undefined ||
      cc.classesToRemoveBySelector !== undefined ||
      cc.attributesToRemoveBySelector !== undefined;
)";

// A script on the page-side state object `cc`, made when missing.
std::string OnPageState(const std::string& body) {
  // The function scope lets bodies declare names such as `selectors` or `force` again on a later
  // run. The body is joined on after formatting, so this wrapper needs no percent escapes, but the
  // body has to end with a newline or a finished statement.
  return "(function() {\n"
         "  if (window.content_cosmetic === undefined) {\n"
         "    window.content_cosmetic = {};\n"
         "  }\n"
         "  const cc = window.content_cosmetic;\n" +
         body + "})();";
}

// Relies on `window.content_cosmetic` being there already, so it is run only once the bundle has
// been started in the context.
constexpr char kPumpScript[] = "window.content_cosmetic.tryScheduleQueuePump()";

// Shared by every frame's timing hooks, as event ids of one process.
int32_t g_timing_event_id = 0;

// Times from 1 microsecond to 1 second are spread over 50 buckets; shorter and longer ones land in
// the underflow and overflow buckets.
void RecordMicroseconds(const char* name, base::TimeTicks start) {
  base::UmaHistogramCustomMicrosecondsTimes(
      name, base::TimeTicks::Now() - start, base::Microseconds(1),
      base::Seconds(1), 50);
}

// The result is also used as a JavaScript literal, which is how values get into the scripts
// without ending a string or statement early.
std::optional<std::string> ToJson(const base::Value& value) {
  std::string json;
  if (!base::JSONWriter::Write(value, &json)) {
    return std::nullopt;
  }
  return json;
}

// Text that would end the rule it is put in, or hide the rest of the sheet
// in a comment, and so style the page at the user's level.
bool BreaksOutOfRule(std::string_view text) {
  // The test is on plain text and knows nothing of quoting, so a harmless `[title="{"]` is refused
  // as well.
  return text.find_first_of("{}") != std::string_view::npos ||
         text.find("/*") != std::string_view::npos;
}

// `selectors` as one hide rule each; entries that are not texts, or would
// break out of their rule, are left out.
std::string HideRules(const base::Value::List& selectors) {
  // Giving each selector its own rule matters: in a comma-separated list, one selector that the
  // CSS parser rejects would void the whole rule. For example, ["#ad", 3, "a}b"] gives just
  // "#ad{display:none !important}".
  std::string css;
  for (const base::Value& entry : selectors) {
    if (!entry.is_string()) {
      continue;
    }
    if (BreaksOutOfRule(entry.GetString())) {
      LOG(WARNING) << "Skipping a cosmetic selector that leaves its rule: "
                   << entry.GetString();
      continue;
    }
    css += entry.GetString() + kHideRule;
  }
  return css;
}

// `selector` with its declarations as one rule; empty when any of them
// would break out of it.
std::string StyleRule(const std::string& selector,
                      const base::Value& declarations) {
  // A declaration that is not a string is skipped, but one that breaks out discards the whole
  // rule. With selector ".box", the list ["color:red", 5, "top:0"] gives ".box{color:red;top:0;}",
  // and a value that is not a list gives ".box{}".
  if (BreaksOutOfRule(selector)) {
    LOG(WARNING) << "Skipping a cosmetic style selector that leaves its rule: "
                 << selector;
    return std::string();
  }
  std::string rule = selector + "{";
  if (const base::Value::List* list = declarations.GetIfList()) {
    for (const base::Value& declaration : *list) {
      if (!declaration.is_string()) {
        continue;
      }
      if (BreaksOutOfRule(declaration.GetString())) {
        LOG(WARNING) << "Skipping a cosmetic style rule whose declaration "
                        "leaves it: "
                     << selector;
        return std::string();
      }
      rule += declaration.GetString() + ";";
    }
  }
  return rule + "}";
}

// A parameter of the timing feature as a number: any other text would be
// script in the page.
std::string TimingParameter(const char* name, int default_value) {
  // A missing or non-numeric parameter falls back to `default_value`.
  return base::NumberToString(base::GetFieldTrialParamByFeatureAsInt(
      features::kCosmeticFilteringJsPerformance, name, default_value));
}

const std::string& ObservingBundle() {
  // Read from the resource pack once per process and shared by all handlers. A failed lookup is
  // kept too, as an empty string, so the error is logged once.
  static const base::NoDestructor<std::string> bundle([] {
    std::optional<std::string_view> text;
    if (ui::ResourceBundle::HasSharedInstance()) {
      text = ui::ResourceBundle::GetSharedInstance().GetRawDataResource(
          static_cast<uint16_t>(
              IDR_COSMETIC_FILTERS_CONTENT_COSMETIC_BUNDLE_JS));
    }
    if (!text) {
      LOG(ERROR) << "The cosmetic filters bundle is missing";
      return std::string();
    }
    return std::string(*text);
  }());
  return *bundle;
}

// The id goes back to the script, which has to hand it to the matching end hook; that is what
// pairs the two trace events when several are open at once. Incrementing first makes the first id
// 1.
v8::Value TimingBegin(const char* name) {
  const int32_t id = ++g_timing_event_id;
  TRACE_EVENT_NESTABLE_ASYNC_BEGIN0(kTraceCategory, name, TRACE_ID_LOCAL(id));
  return v8::Value::Number(id);
}

// Without a numeric first argument there is no event to close, so nothing is traced.
v8::Value TimingEnd(const char* name, const std::vector<v8::Value>& arguments) {
  if (!arguments.empty() && arguments[0].IsNumber()) {
    const int32_t id = static_cast<int32_t>(arguments[0].NumberValue());
    TRACE_EVENT_NESTABLE_ASYNC_END0(kTraceCategory, name, TRACE_ID_LOCAL(id));
  }
  return v8::Value::Undefined();
}

}  // namespace

CosmeticFiltersJSHandler::CosmeticFiltersJSHandler(
    content::RenderFrame* render_frame,
    int32_t isolated_world_id)
    : render_frame_(render_frame), isolated_world_id_(isolated_world_id) {
  // Binds the pipe early; later requests call EnsureConnected() again in case it has dropped
  // since.
  EnsureConnected();
  if (base::FeatureList::IsEnabled(
          features::kCosmeticFilteringExtraPerfMetrics)) {
    // InstallBindings() looks at this member rather than at the feature, so the choice is fixed
    // for the handler's lifetime.
    timing_tracer_.emplace();
  }
}

CosmeticFiltersJSHandler::~CosmeticFiltersJSHandler() = default;

bool CosmeticFiltersJSHandler::EnsureConnected() {
  if (resources_remote_.is_connected()) {
    // A remote has to be unbound before it can take a new pipe, hence the reset below on a dropped
    // connection.
    return true;
  }
  // Dropped or never bound: a new pipe, which the browser may refuse.
  resources_remote_.reset();
  render_frame_->GetBrowserInterfaceBroker().GetInterface(
      resources_remote_.BindNewPipeAndPassReceiver());
  return resources_remote_.is_connected();
}

bool CosmeticFiltersJSHandler::ProcessURL(
    const GURL& url,
    std::optional<base::OnceClosure> callback) {
  // A new document: the last one's pending replies and exceptions go.
  weak_factory_.InvalidateWeakPtrs();
  // The functions on `cf_worker` hold weak pointers from the same factory, so the invalidation
  // above also turns the old document's bindings into no-ops. Bindings for the new document
  // therefore have to be installed after this call. Clearing the resources before the early
  // returns keeps ApplyRules() from using the last page's rules when filtering is off here.
  resources_.reset();
  exceptions_.clear();
  url_ = url;
  hide_first_party_ = false;

  if (!EnsureConnected() || url_.is_empty() || !url_.is_valid()) {
    return false;
  }
  blink::WebLocalFrame* web_frame = render_frame_->GetWebFrame();
  blink::WebContentSettingsClient* settings =
      web_frame->GetContentSettingsClient();
  if (!settings || !settings->IsCosmeticFilteringOn()) {
    return false;
  }
  // A frame whose origin cannot access the top frame's is third-party content, so its own elements
  // are hidden without sparing first-party ones. Only frames that pass this test go on to the
  // setting and the site check.
  if (!web_frame->GetSecurityOrigin().CanAccess(
          web_frame->Top()->GetSecurityOrigin())) {
    hide_first_party_ = true;
  } else if (settings->CosmeticFilteringCoversFirstParty()) {
    hide_first_party_ = true;
  } else {
    // Built once. The comparison is by registrable domain or host, so subdomains match and scheme
    // and port play no part.
    static const base::NoDestructor<GURL> aggressive_site(
        std::string("https://") + kAggressiveBlockingSite + ":443/");
    hide_first_party_ = net::registry_controlled_domains::SameDomainOrHost(
        url_, *aggressive_site, INCLUDE_PRIVATE_REGISTRIES);
  }

  const base::TimeTicks start = base::TimeTicks::Now();
  // On this path true means that the request was sent, not that resources are stored, and the
  // histogram covers just the sending. The weak pointer drops the reply if another document starts
  // first.
  if (callback) {
    TRACE_EVENT_BEGIN1(kTraceCategory, "UrlCosmeticResources", "url",
                       url_.spec());
    resources_remote_->UrlCosmeticResources(
        url_.spec(), hide_first_party_,
        base::BindOnce(&CosmeticFiltersJSHandler::OnCosmeticResourcesReply,
                       weak_factory_.GetWeakPtr(), std::move(*callback)));
    TRACE_EVENT_END0(kTraceCategory, "UrlCosmeticResources");
    RecordMicroseconds("Pelva.CosmeticFilters.UrlCosmeticResources", start);
    return true;
  }
  TRACE_EVENT_BEGIN1(kTraceCategory, "UrlCosmeticResourcesSync", "url",
                     url_.spec());
  // Blocks until the browser answers. If the call fails or the answer is not a dictionary,
  // `resources_` stays unset and ApplyRules() does nothing, yet the result is still true because a
  // request was made.
  base::Value resources;
  if (resources_remote_->UrlCosmeticResources(url_.spec(), hide_first_party_,
                                              &resources) &&
      resources.is_dict()) {
    resources_ = std::move(resources).TakeDict();
  }
  RecordMicroseconds("Pelva.CosmeticFilters.UrlCosmeticResourcesSync", start);
  TRACE_EVENT_END0(kTraceCategory, "UrlCosmeticResourcesSync");
  return true;
}

void CosmeticFiltersJSHandler::OnCosmeticResourcesReply(
    base::OnceClosure callback,
    base::Value resources) {
  // If the connection is gone and cannot be bound again, the callback is dropped without being
  // run.
  if (!EnsureConnected()) {
    return;
  }
  // An answer of another type leaves `resources_` unset; the callback still runs, and ApplyRules()
  // then returns at once.
  if (resources.is_dict()) {
    resources_ = std::move(resources).TakeDict();
  }
  std::move(callback).Run();
}

void CosmeticFiltersJSHandler::SetResourcesForTesting(
    const GURL& url,
    bool hide_first_party,
    base::Value::Dict resources) {
  url_ = url;
  hide_first_party_ = hide_first_party;
  resources_ = std::move(resources);
}

// The order of steps is deliberate: scriptlets go first, then the configuration that the bundle's
// state object should hold before the bundle runs, then the bundle, and only then the selectors
// that use that state. Removals come last.
void CosmeticFiltersJSHandler::ApplyRules(bool de_amp_enabled) {
  if (!resources_ || render_frame_->GetWebFrame()->IsProvisional()) {
    return;
  }
  const base::TimeTicks apply_start = base::TimeTicks::Now();
  TRACE_EVENT_BEGIN1(kTraceCategory, "ApplyRules", "url", url_.spec());

  if (const std::string* scriptlets =
          resources_->FindString("injected_script")) {
    // Quoting as JSON turns the scriptlets into one string literal inside the loader. They are
    // passed as an argument, so percent signs in them are not read as format directives.
    if (std::optional<std::string> quoted = ToJson(base::Value(*scriptlets))) {
      // This text lands inside a single-quoted string of the loader, so it may hold double quotes
      // but no single ones. The empty text yields `new Map()`, a map without entries.
      const char* globals = base::FeatureList::IsEnabled(
                                features::kPelvaAdblockScriptletDebugLogs)
                                ? "[[\"canDebug\", true]]"
                                : "";
      ExecuteScript(base::StringPrintf(kScriptletLoader, globals,
                                       de_amp_enabled ? "true" : "false",
                                       quoted->c_str()));
    }
  }

  // Kept in a member because OnHiddenClassIdSelectors() needs it long after this call. A missing
  // key counts as false.
  generichide_ = resources_->FindBool("generichide").value_or(false);

  // The arguments follow the order of the placeholders in kConfigurationScript. In the main frame
  // the first-query delay is passed as the word `undefined`, so the property stays unset there,
  // while a subframe gets 1000 ms unless the parameter says otherwise.
  ExecuteScript(OnPageState(base::StringPrintf(
      kConfigurationScript, hide_first_party_ ? "true" : "false",
      generichide_ ? "true" : "false",
      render_frame_->IsMainFrame()
          ? "undefined"
          : TimingParameter("subframes_first_query_delay_ms", 1000).c_str(),
      TimingParameter("switch_to_polling_threshold", 1000).c_str(),
      TimingParameter("fetch_throttling_ms", 100).c_str())));

  // Has to come before RunHideSelectorsScript(), whose script uses `cc.cosmeticStyleSheet` and
  // `cc.allSelectorsToRules` without creating them.
  ExecuteObservingBundleEntryPoint();

  const base::TimeTicks css_start = base::TimeTicks::Now();
  TRACE_EVENT_BEGIN1(kTraceCategory, "CSSRulesRoutine", "url", url_.spec());

  // These are sent back with later class and id requests. They are appended here and cleared in
  // ProcessURL(), so a second call for the same document would list them twice.
  if (const base::Value::List* exceptions =
          resources_->FindList("exceptions")) {
    for (const base::Value& exception : *exceptions) {
      if (exception.is_string()) {
        exceptions_.push_back(exception.GetString());
      }
    }
  }

  std::string css;
  const base::Value::List* hide_selectors =
      resources_->FindList("hide_selectors");
  // On a search engine's own pages, standard mode skips these generic hide rules; google.co.uk,
  // for instance, gets none of them. The forced and style rules further down still apply there.
  if (hide_selectors && !hide_selectors->empty() &&
      (hide_first_party_ || !IsSearchEngineSite(url_))) {
    // A copy, because the extraction moves entries out of the list while `resources_` is to stay
    // as received.
    base::Value::List selectors = hide_selectors->Clone();
    HideByMarkerAttribute(ExtractStyleAttrSelectors(selectors),
                          hide_first_party_);
    // When first-party content is covered, a fixed user sheet is enough. Otherwise the page
    // script's sheet is used, where the index of each rule is recorded by selector and the
    // selector is queued for the script's first run.
    if (hide_first_party_) {
      css += HideRules(selectors);
    } else {
      RunHideSelectorsScript(selectors);
    }
  }

  // Forced selectors ignore both the mode and the search engine exception, and pass true so that
  // their markers go to the forced set.
  if (const base::Value::List* force_hide =
          resources_->FindList("force_hide_selectors")) {
    base::Value::List selectors = force_hide->Clone();
    HideByMarkerAttribute(ExtractStyleAttrSelectors(selectors), true);
    css += HideRules(selectors);
  }

  if (const base::Value::Dict* styles =
          resources_->FindDict("style_selectors")) {
    for (const auto [selector, declarations] : *styles) {
      css += StyleRule(selector, declarations);
    }
  }

  // The collected hide, forced and style rules go in as one sheet; an empty one is not inserted.
  if (!css.empty()) {
    AddUserStyleSheet(css);
  }
  // The bundle has been started above, so this call only pumps its queue, now that the selectors
  // have been added to `cc.firstRunQueue`. With first-party hiding nothing was queued, so no pump
  // is needed.
  if (!hide_first_party_) {
    ExecuteObservingBundleEntryPoint();
  }

  TRACE_EVENT_END0(kTraceCategory, "CSSRulesRoutine");
  RecordMicroseconds("Pelva.CosmeticFilters.CSSRulesRoutine", css_start);

  // The word is JavaScript source, not a JSON value: the removal script tests each property
  // against `undefined` to set `cc.hasRemovals`. A list that cannot be written as JSON is treated
  // as absent.
  std::string remove_selectors = "undefined";
  if (const base::Value::List* list = resources_->FindList("remove_selectors");
      list && !list->empty()) {
    remove_selectors = ToJson(base::Value(list->Clone())).value_or("undefined");
  }
  // Missing, empty and unwritable dictionaries all come back as an empty string, which `as_map`
  // below turns into `undefined`.
  auto map_of = [this](const char* key) -> std::string {
    const base::Value::Dict* dict = resources_->FindDict(key);
    if (!dict || dict->empty()) {
      return std::string();
    }
    return ToJson(base::Value(dict->Clone())).value_or(std::string());
  };
  const std::string remove_classes = map_of("remove_classes");
  const std::string remove_attrs = map_of("remove_attrs");
  // With nothing to remove the script is not run at all, and `cc.hasRemovals` is left as it was.
  if (remove_selectors != "undefined" || !remove_classes.empty() ||
      !remove_attrs.empty()) {
    // For example, {"#a":["x"]} becomes new Map(Object.entries({"#a":["x"]})), keyed by selector.
    auto as_map = [](const std::string& json) {
      return json.empty() ? std::string("undefined")
                          : "new Map(Object.entries(" + json + "))";
    };
    ExecuteScript(OnPageState(base::StringPrintf(
        kRemovalScript, remove_selectors.c_str(),
        as_map(remove_classes).c_str(), as_map(remove_attrs).c_str())));
  }

  TRACE_EVENT_END0(kTraceCategory, "ApplyRules");
  RecordMicroseconds("Pelva.CosmeticFilters.ApplyRules", apply_start);
}

void CosmeticFiltersJSHandler::RunHideSelectorsScript(
    const base::Value::List& selectors) {
  // If the list cannot be written, an empty one is used, because the script also puts its sheet
  // into the document's adopted sheets when there are no new selectors.
  std::string json = ToJson(base::Value(selectors.Clone())).value_or("");
  if (json.empty()) {
    json = "[]";
  }
  ExecuteScript(
      OnPageState(base::StringPrintf(kHideSelectorsScript, json.c_str())));
}

// static
bool CosmeticFiltersJSHandler::IsSearchEngineSite(const GURL& url) {
  const std::string domain =
      net::registry_controlled_domains::GetDomainAndRegistry(
          url, INCLUDE_PRIVATE_REGISTRIES);
  const size_t registry_length =
      net::registry_controlled_domains::GetRegistryLength(
          url, net::registry_controlled_domains::EXCLUDE_UNKNOWN_REGISTRIES,
          INCLUDE_PRIVATE_REGISTRIES);
  // Leaves out hosts with no known registry, such as IP addresses, and invalid ones. The size test
  // also covers an empty domain and keeps the unsigned subtraction below from wrapping around.
  if (registry_length == 0 || registry_length == std::string::npos ||
      domain.size() <= registry_length + 1) {
    return false;
  }
  const std::string_view label =
      std::string_view(domain).substr(0, domain.size() - registry_length - 1);
  return std::find(kSearchEngineSiteNames.begin(), kSearchEngineSiteNames.end(),
                   label) != kSearchEngineSiteNames.end();
}

// At the user level, `!important` declarations win over the page's own, even those marked
// important. No key is passed, and the handler never takes a sheet out again, so a rule added here
// stays for the life of the document.
void CosmeticFiltersJSHandler::AddUserStyleSheet(const std::string& css) {
  render_frame_->GetWebFrame()->GetDocument().InsertStyleSheet(
      css, nullptr, blink::WebCssOrigin::kUser);
}

// static
base::Value::List CosmeticFiltersJSHandler::ExtractStyleAttrSelectors(
    base::Value::List& selectors) {
  base::Value::List extracted;
  // With the feature off `selectors` is left whole, so style-attribute selectors are hidden by
  // ordinary rules like the others.
  if (!base::FeatureList::IsEnabled(features::kTessalDeferStyleAttrSelectors)) {
    return extracted;
  }
  base::Value::List rest;
  // Both lists keep the original order. Entries that are not strings stay in `selectors`, where
  // the later steps skip them.
  for (base::Value& entry : selectors) {
    if (IsStyleAttrSelector(entry)) {
      extracted.Append(std::move(entry));
    } else {
      rest.Append(std::move(entry));
    }
  }
  selectors = std::move(rest);
  return extracted;
}

// static
bool CosmeticFiltersJSHandler::IsStyleAttrSelector(const base::Value& entry) {
  if (!entry.is_string()) {
    return false;
  }
  const std::string& text = entry.GetString();
  auto is_space = [](char c) {
    return c == '\t' || c == '\v' || c == '\f' || c == ' ' || c == '\n' ||
           c == '\r';
  };
  // Scans the text for an attribute test on `style` without parsing CSS. Later brackets are tried
  // when an earlier one fails, so `a[href][style*="top"]` is found at its second bracket.
  for (size_t open = text.find('['); open != std::string::npos;
       open = text.find('[', open + 1)) {
    size_t i = open + 1;
    while (i < text.size() && is_space(text[i])) {
      ++i;
    }
    // `i` is at most the text's size, so the subtraction cannot wrap.
    if (text.size() - i < 5) {
      continue;
    }
    bool is_style = true;
    for (size_t k = 0; k < 5; ++k) {
      const char c = text[i + k];
      // Folds ASCII capitals, so `[STYLE]` matches too.
      if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != "style"[k]) {
        is_style = false;
        break;
      }
    }
    if (!is_style) {
      continue;
    }
    const size_t after = i + 5;
    // Text that stops right after the name still counts, since CSS closes an open bracket at the
    // end of input.
    if (after == text.size()) {
      return true;
    }
    const char next = text[after];
    // The name has to end here: `[style^=` and `[style ]` match, while `[styles]` goes on with an
    // "s" and does not.
    if (std::string_view("$*=]^|~").find(next) != std::string_view::npos ||
        is_space(next)) {
      return true;
    }
  }
  return false;
}

void CosmeticFiltersJSHandler::HideByMarkerAttribute(
    const base::Value::List& selectors,
    bool force) {
  // Hides elements indirectly. One user rule hides whatever carries the marker attribute, and the
  // page script receives the selectors to decide which elements get it.
  if (selectors.empty()) {
    return;
  }
  // Made on first use and then kept for the handler's lifetime, across documents. The number is
  // padded to 16 hex digits, so 255 would give data-ts00000000000000ff.
  if (marker_attribute_.empty()) {
    marker_attribute_ = base::StringPrintf(
        "data-ts%016llx", static_cast<unsigned long long>(base::RandUint64()));
  }
  // A new document has none of the old sheets, so InstallBindings() clears the flag and the rule
  // goes in again under the same name.
  if (!marker_rule_injected_) {
    AddUserStyleSheet("[" + marker_attribute_ + "]" + kHideRule);
    marker_rule_injected_ = true;
  }
  std::optional<std::string> json = ToJson(base::Value(selectors.Clone()));
  if (!json) {
    return;
  }
  // Writing a plain ASCII string as JSON cannot fail, so the result is used unchecked.
  const std::string marker = *ToJson(base::Value(marker_attribute_));
  // `force` picks the set that the selectors join. Only unforced ones are also put in
  // `cc.firstRunQueue`, and then only while first-party content is spared.
  ExecuteScript(OnPageState(base::StringPrintf(
      kMarkerScript, marker.c_str(), force ? "true" : "false", json->c_str())));
}

void CosmeticFiltersJSHandler::ExecuteObservingBundleEntryPoint() {
  // The flag describes the current script context, not the handler: InstallBindings() clears it,
  // after which the next call runs the whole bundle again.
  if (bundle_started_) {
    ExecuteScript(kPumpScript);
    return;
  }
  const base::TimeTicks start = base::TimeTicks::Now();
  TRACE_EVENT_BEGIN1(kTraceCategory, "ExecuteObservingBundleEntryPoint", "url",
                     url_.spec());
  const std::string& bundle = ObservingBundle();
  bundle_started_ = true;
  ExecuteScript(bundle);
  TRACE_EVENT_END0(kTraceCategory, "ExecuteObservingBundleEntryPoint");
  RecordMicroseconds("Pelva.CosmeticFilters.ExecuteObservingBundleEntryPoint",
                     start);
}

// All scripts of one frame run in the same isolated world, so they share `window.content_cosmetic`
// with the bundle while the page's own scripts do not see it. Scriptlets reach the page's world
// only through the element that kScriptletLoader inserts.
void CosmeticFiltersJSHandler::ExecuteScript(const std::string& code) {
  render_frame_->GetWebFrame()->ExecuteScriptInIsolatedWorld(
      isolated_world_id_, blink::WebScriptSource(code),
      blink::BackForwardCacheAware::kAllow);
}

void CosmeticFiltersJSHandler::InstallBindings(v8::Local<v8::Context> context) {
  if (!render_frame_) {
    return;
  }
  v8::Object* global = context->Global();
  // An existing object is kept, along with the functions bound to it, so a repeated call for the
  // same context just clears the flags.
  if (!global->Get("cf_worker").IsObject()) {
    scoped_refptr<v8::Object> cf_worker = v8::Object::New();
    global->Set("cf_worker", v8::Value::FromObject(cf_worker));
    // The functions belong to the script context and may outlive the handler, or the document it
    // is serving. After either ends they do nothing or answer false.
    const base::WeakPtr<CosmeticFiltersJSHandler> handler =
        weak_factory_.GetWeakPtr();
    // Returns nothing to the script; the selectors found are applied later by
    // OnHiddenClassIdSelectors().
    cf_worker->Set(
        "hiddenClassIdSelectors",
        v8::Value::FromObject(v8::Object::NewFunction(base::BindRepeating(
            [](base::WeakPtr<CosmeticFiltersJSHandler> handler,
               const std::vector<v8::Value>& arguments) {
              if (handler && !arguments.empty() && arguments[0].IsString()) {
                handler->HiddenClassIdSelectors(arguments[0].StringValue());
              }
              return v8::Value::Undefined();
            },
            handler))));
    // Unlike the request above this answers at once, and a missing or non-string argument gives
    // false.
    cf_worker->Set(
        "isFirstPartyUrl",
        v8::Value::FromObject(v8::Object::NewFunction(base::BindRepeating(
            [](base::WeakPtr<CosmeticFiltersJSHandler> handler,
               const std::vector<v8::Value>& arguments) {
              return v8::Value::Boolean(
                  handler && !arguments.empty() && arguments[0].IsString() &&
                  handler->IsFirstPartyUrl(arguments[0].StringValue()));
            },
            handler))));
    if (timing_tracer_) {
      struct Hook {
        const char* name;
        const char* event;
        bool begin;
      };
      // Static storage is needed because the functions keep pointers to these entries after this
      // method has returned.
      static constexpr Hook kHooks[] = {
          {"onHandleMutationsBegin", "HandleMutations", true},
          {"onHandleMutationsEnd", "HandleMutations", false},
          {"onQuerySelectorsBegin", "QuerySelectors", true},
          {"onQuerySelectorsEnd", "QuerySelectors", false},
      };
      for (const Hook& hook : kHooks) {
        cf_worker->Set(
            hook.name,
            v8::Value::FromObject(v8::Object::NewFunction(base::BindRepeating(
                [](const Hook* hook, const std::vector<v8::Value>& arguments) {
                  // The begin hook returns the event's id and the end hook expects it as its first
                  // argument.
                  return hook->begin ? TimingBegin(hook->event)
                                     : TimingEnd(hook->event, arguments);
                },
                &hook))));
      }
    }
  }
  // Cleared even when `cf_worker` was already there, so the next rules run the bundle and add the
  // marker rule afresh.
  bundle_started_ = false;
  marker_rule_injected_ = false;
}

void CosmeticFiltersJSHandler::HiddenClassIdSelectors(
    const std::string& input) {
  if (!EnsureConnected()) {
    return;
  }
  // The browser gets the exceptions stored by ApplyRules() along with the names. A reply that
  // arrives after ProcessURL() has started another document is dropped through the weak pointer.
  resources_remote_->HiddenClassIdSelectors(
      input, exceptions_,
      base::BindOnce(&CosmeticFiltersJSHandler::OnHiddenClassIdSelectors,
                     weak_factory_.GetWeakPtr()));
}

void CosmeticFiltersJSHandler::OnHiddenClassIdSelectors(
    base::Value::Dict result) {
  // Under generichide the whole reply is ignored, forced selectors included.
  if (generichide_) {
    return;
  }
  const base::TimeTicks start = base::TimeTicks::Now();
  TRACE_EVENT_BEGIN1(kTraceCategory, "OnHiddenClassIdSelectors", "url",
                     url_.spec());
  // Gives an empty list for a missing key, so the steps below need no null checks. The copies can
  // be changed freely by the extraction.
  auto list_of = [&result](const char* key) {
    const base::Value::List* list = result.FindList(key);
    return list ? list->Clone() : base::Value::List();
  };
  base::Value::List force_hide = list_of("force_hide_selectors");
  base::Value::List hide = list_of("hide_selectors");

  // Forced selectors come before the search engine test below, since they apply on such sites too.
  HideByMarkerAttribute(ExtractStyleAttrSelectors(force_hide), true);
  if (const std::string css = HideRules(force_hide); !css.empty()) {
    AddUserStyleSheet(css);
  }

  // The same choice as in ApplyRules(): a user sheet when first-party content is covered,
  // otherwise the page script, and nothing for a search engine in standard mode.
  if (hide_first_party_ || !IsSearchEngineSite(url_)) {
    HideByMarkerAttribute(ExtractStyleAttrSelectors(hide), hide_first_party_);
    if (hide_first_party_) {
      if (const std::string css = HideRules(hide); !css.empty()) {
        AddUserStyleSheet(css);
      }
    } else {
      if (!hide.empty()) {
        RunHideSelectorsScript(hide);
      }
      // Runs even when `hide` is empty by now, because the extraction may have moved all of its
      // selectors to the marker script, which queues them as well.
      ExecuteObservingBundleEntryPoint();
    }
  }

  TRACE_EVENT_END0(kTraceCategory, "OnHiddenClassIdSelectors");
  RecordMicroseconds("Pelva.CosmeticFilters.OnHiddenClassIdSelectors", start);
}

// static
void CosmeticFiltersJSHandler::ResetTimingEventIdsForTesting() {
  g_timing_event_id = 0;
}

bool CosmeticFiltersJSHandler::IsFirstPartyUrl(const std::string& url) {
  const GURL resolved = url_.Resolve(url);
  if (!resolved.is_valid()) {
    return false;
  }
  return net::registry_controlled_domains::SameDomainOrHost(
      resolved, url_, INCLUDE_PRIVATE_REGISTRIES);
}

}  // namespace cosmetic_filters
