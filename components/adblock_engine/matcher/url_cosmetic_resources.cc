/*
 * Builds the cosmetic answer for one host by combining the rules selected for that host with the
 * generic selectors shared by every page. The constructor escapes the generic selectors and parses
 * the procedural texts once. Assemble then picks the host's rules, sorts procedural entries by
 * what they do and notes which generic selectors to leave out. The JSON writer and the visitor
 * both start from that assembled answer and emit it in the same order, while the record form makes
 * its own selection and leaves the procedural texts whole.
 */
#include "components/adblock_engine/matcher/url_cosmetic_resources.h"

#include <algorithm>
#include <deque>
#include <map>

#include "components/adblock_engine/internal/check.h"
#include "components/adblock_engine/internal/json_string.h"
#include "components/adblock_engine/matcher/hostname_resources.h"
#include "components/adblock_engine/matcher/internal/procedural_json_reader.h"
#include "components/adblock_engine/resources/scriptlet_assembly.h"

namespace adblock::cosmetic {
namespace {

using StoredStrings =
    flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>;

// Writes the elements of one JSON array, a comma before all but the first.
class ArrayWriter {
 public:
  // Writes no brackets; the caller puts them around the elements.
  explicit ArrayWriter(std::string* out) : out_(out) {}

  void Add(std::string_view text) {
    if (!first_)
      out_->push_back(',');
    first_ = false;
    AppendJsonString(text, out_);
  }
  // `elements` are already written, each with a comma before it.
  void AddPrewritten(std::string_view elements) {
    // An empty run must leave `first_` alone, or the next element would get a comma right after
    // the opening bracket.
    if (elements.empty())
      return;
    // At the head of the array the run's own leading comma has to go: `,"a","b"` is written as
    // `"a","b"`.
    if (first_)
      elements.remove_prefix(1);
    first_ = false;
    out_->append(elements);
  }

 private:
  std::string* out_;
  bool first_ = true;
};

void AppendKey(std::string_view key, std::string* out) {
  AppendJsonString(key, out);
  out->push_back(':');
}

void AppendArray(const std::vector<std::string_view>& texts, std::string* out) {
  out->push_back('[');
  ArrayWriter array(out);
  for (const std::string_view text : texts)
    array.Add(text);
  out->push_back(']');
}

using TextLists = std::map<std::string_view, std::vector<std::string_view>>;

// The map holds each selector once, in ascending order, so the object never repeats a key and its
// text does not depend on the order in which rules were collected.
void AppendObjectOfLists(const TextLists& lists, std::string* out) {
  out->push_back('{');
  bool first = true;
  for (const auto& [selector, texts] : lists) {
    if (!first)
      out->push_back(',');
    first = false;
    AppendKey(selector, out);
    AppendArray(texts, out);
  }
  out->push_back('}');
}

// The builder always writes the vectors the page queries read.
const adblock::fb::CosmeticFilterCache* Checked(
    const adblock::fb::CosmeticFilterCache* table) {
  // Later code dereferences these vectors without testing them. A rule set's `procedural_rules`
  // may be absent and is tested where it is read.
  ADBLOCK_CHECK(table && table->generic_other_selectors() &&
                table->host_rule_sets() && table->host_hide_hashes() &&
                table->host_script_hashes() && table->host_rule_hashes());
  return table;
}

}  // namespace

// `table_` is declared before `host_indexes_`, so the check has run by the time the table is
// dereferenced for the indexes. Keep that member order.
PreparedCosmeticCache::PreparedCosmeticCache(
    const adblock::fb::CosmeticFilterCache* table)
    : table_(Checked(table)), host_indexes_(*table_) {
  const StoredStrings& generic = *table_->generic_other_selectors();
  // One more offset than selectors, so that the last entry has an end too. For `.a` and `.bc` the
  // text is `,".a",".bc"` and the offsets are 0, 5 and 11.
  generic_offsets_.reserve(generic.size() + 1);
  for (const flatbuffers::String* selector : generic) {
    generic_offsets_.push_back(static_cast<uint32_t>(generic_json_.size()));
    generic_json_.push_back(',');
    AppendJsonString(selector->string_view(), &generic_json_);
  }
  generic_offsets_.push_back(static_cast<uint32_t>(generic_json_.size()));

  for (const adblock::fb::HostRuleSet* set : *table_->host_rule_sets()) {
    if (const StoredStrings* texts = set->procedural_rules()) {
      for (const flatbuffers::String* text : *texts) {
        // The key is the address of the text, not its content: a string shared by several rule
        // sets is parsed once, while equal texts stored at two places get an entry each.
        if (!procedurals_.contains(text->c_str()))
          procedurals_.emplace(text->c_str(),
                               ReadProcedural(text->string_view()));
      }
    }
  }
}

// `table_` and the keys of `procedurals_` point into the table's buffer rather than into this
// object, so they still hold after a move.
PreparedCosmeticCache::PreparedCosmeticCache(PreparedCosmeticCache&&) = default;
PreparedCosmeticCache& PreparedCosmeticCache::operator=(
    PreparedCosmeticCache&&) = default;
PreparedCosmeticCache::~PreparedCosmeticCache() = default;

PreparedCosmeticCache::Procedural PreparedCosmeticCache::ReadProcedural(
    std::string_view text) const {
  Procedural out;
  std::optional<ProceduralOrActionFilter> filter =
      internal::ReadProceduralJson(text);
  // Anything but exactly one plain CSS selector returns the default record, whose kind is kKeep.
  // The caller then passes on the original text, so an unreadable rule is kept rather than
  // dropped.
  if (!filter || filter->selector.size() != 1 ||
      filter->selector[0].type != CosmeticFilterOperator::Type::kCssSelector) {
    return out;
  }
  out.selector = std::move(filter->selector[0].text);
  if (!filter->action) {
    out.kind = Procedural::Kind::kHide;
    return out;
  }
  // The kind starts as kKeep, so an action type without a case here would leave the entry as its
  // original text.
  switch (filter->action->type) {
    case CosmeticFilterAction::Type::kRemove:
      out.kind = Procedural::Kind::kRemove;
      break;
    case CosmeticFilterAction::Type::kStyle:
      out.kind = Procedural::Kind::kStyle;
      break;
    case CosmeticFilterAction::Type::kRemoveAttr:
      out.kind = Procedural::Kind::kRemoveAttr;
      break;
    case CosmeticFilterAction::Type::kRemoveClass:
      out.kind = Procedural::Kind::kRemoveClass;
      break;
  }
  out.arg = std::move(filter->action->text);
  return out;
}

UrlCosmeticResources PreparedCosmeticCache::HostnameResources(
    std::string_view host,
    HostDomainRange domain,
    bool generichide,
    const ResourceStorage& resources) const {
  // The selected lists are views; the record copies them into strings of its own and so does not
  // depend on the table afterwards.
  HostnameSelection selection =
      SelectHostnameRules(*table_, host, domain, &host_indexes_);
  UrlCosmeticResources out;
  out.generichide = generichide;
  out.injected_script = AssembleInjectedScript(selection.scriptlets, resources);
  out.hide_selectors.assign(selection.hide.begin(), selection.hide.end());
  if (!generichide) {
    for (const flatbuffers::String* selector :
         *table_->generic_other_selectors()) {
      const std::string_view text = selector->string_view();
      // Both searches need the selected lists in ascending order. A generic selector that the host
      // also hides is skipped, so it appears once. With generic `.ad`, `.pop`, `.x`, host hides
      // `.ad`, `.z` and exception `.pop`, the result is `.ad`, `.z`, `.x`.
      if (!std::binary_search(selection.exceptions.begin(),
                              selection.exceptions.end(), text) &&
          !std::binary_search(selection.hide.begin(), selection.hide.end(),
                              text)) {
        out.hide_selectors.emplace_back(text);
      }
    }
  }
  out.procedural_actions.assign(selection.procedural.begin(),
                                selection.procedural.end());
  out.exceptions.assign(selection.exceptions.begin(),
                        selection.exceptions.end());
  return out;
}

// One page's answer before it is written: views into the table, the
// prepared procedural texts and `unprepared`.
struct PreparedCosmeticCache::PageAnswer {
  // Kept whole because its exceptions are part of the answer and the JSON size estimate reads its
  // lists.
  HostnameSelection selection;
  std::string script;
  bool generichide = false;
  // Generic selectors that the host excepts, ascending.
  std::vector<size_t> excluded;
  // The host's hide selectors that the generic part does not list.
  std::vector<std::string_view> host_hide;
  // Procedural entries split by what the page does with them.
  std::vector<std::string_view> extra_hide;
  // Ends up sorted and without duplicates, whereas `kept` stays in the order of the selection.
  std::vector<std::string_view> remove;
  std::vector<std::string_view> kept;
  // In the three maps, each selector leads to its arguments in the order the rules were selected.
  TextLists style;
  TextLists remove_attrs;
  TextLists remove_classes;
  // Texts the constructor did not see (none, with the engine's own table)
  // are read here; the deque keeps their views valid.
  std::deque<Procedural> unprepared;
};

PreparedCosmeticCache::PageAnswer PreparedCosmeticCache::Assemble(
    std::string_view host,
    HostDomainRange domain,
    bool generichide,
    const ResourceStorage& resources) const {
  PageAnswer answer;
  answer.selection = SelectHostnameRules(*table_, host, domain, &host_indexes_);
  const HostnameSelection& selection = answer.selection;
  answer.script = AssembleInjectedScript(selection.scriptlets, resources);
  answer.generichide = generichide;
  const StoredStrings& generic = *table_->generic_other_selectors();

  // `exceptions` is sorted, and so is the stored vector, so the indices come
  // out ascending.
  std::vector<size_t>& excluded = answer.excluded;
  // With generichide the answer has no generic part, so `excluded` stays empty.
  if (!generichide) {
    for (const std::string_view exception : selection.exceptions) {
      size_t index;
      // Exceptions that name no generic selector add nothing here, but they are still reported
      // among the answer's exceptions.
      if (SortedStringsContain(generic, exception, &index))
        excluded.push_back(index);
    }
  }
  // Whether the generic part of the answer already lists `text`.
  auto listed_generically = [&](std::string_view text) {
    // With generic `.ad`, `.pop`, `.x` and exception `.pop`, `excluded` is {1}: `.ad` counts as
    // listed, `.pop` does not. The index is read only after a successful lookup.
    size_t index;
    return !generichide && SortedStringsContain(generic, text, &index) &&
           !std::binary_search(excluded.begin(), excluded.end(), index);
  };
  // A selector in both lists is left to the generic part, which can then be copied in long
  // prepared runs. HostnameResources does the reverse and drops the generic copy.
  for (const std::string_view text : selection.hide) {
    if (!listed_generically(text))
      answer.host_hide.push_back(text);
  }

  for (const std::string_view text : selection.procedural) {
    const Procedural* procedural;
    // Looking up by address works because the constructor used the address of the stored text as
    // the key; a copy of the text elsewhere would not be found.
    if (auto it = procedurals_.find(text.data()); it != procedurals_.end()) {
      procedural = &it->second;
    } else {
      procedural = &answer.unprepared.emplace_back(ReadProcedural(text));
    }
    switch (procedural->kind) {
      case Procedural::Kind::kKeep:
        answer.kept.push_back(text);
        break;
      case Procedural::Kind::kHide:
        // The selector may already be hidden by a host rule or by the generic part; adding it
        // again would list it twice.
        if (!std::binary_search(selection.hide.begin(), selection.hide.end(),
                                procedural->selector) &&
            !listed_generically(procedural->selector)) {
          answer.extra_hide.push_back(procedural->selector);
        }
        break;
      case Procedural::Kind::kRemove:
        answer.remove.push_back(procedural->selector);
        break;
      case Procedural::Kind::kStyle:
        // Key and argument are views into the prepared record, so the answer must not outlive this
        // cache.
        answer.style[procedural->selector].push_back(procedural->arg);
        break;
      case Procedural::Kind::kRemoveAttr:
        answer.remove_attrs[procedural->selector].push_back(procedural->arg);
        break;
      case Procedural::Kind::kRemoveClass:
        answer.remove_classes[procedural->selector].push_back(procedural->arg);
        break;
    }
  }
  // Different procedural texts can yield the same selector. Sorting comes first because
  // std::unique drops only neighbouring repeats: `.b`, `.a`, `.b` becomes `.a`, `.b`.
  for (std::vector<std::string_view>* texts :
       {&answer.extra_hide, &answer.remove}) {
    std::sort(texts->begin(), texts->end());
    texts->erase(std::unique(texts->begin(), texts->end()), texts->end());
  }
  // Moving the answer keeps the elements of `unprepared` in place, so views into them still hold.
  // A copy's views would point into the source's deque.
  return answer;
}

std::string PreparedCosmeticCache::UrlCosmeticResourcesJson(
    std::string_view host,
    HostDomainRange domain,
    bool generichide,
    const ResourceStorage& resources) const {
  const PageAnswer answer = Assemble(host, domain, generichide, resources);
  const HostnameSelection& selection = answer.selection;
  const std::string& script = answer.script;

  std::string json;
  // One allocation in the usual case: escaping rarely adds an eighth.
  size_t estimate = 256 + (generichide ? 0 : generic_json_.size()) +
                    script.size() + script.size() / 8;
  // The 3 stands for two quotes and a comma: a text of 16 bytes counts 16 + 2 + 3 = 21. Too low an
  // estimate costs only a reallocation.
  for (const auto* texts :
       {&selection.hide, &selection.procedural, &selection.exceptions}) {
    for (const std::string_view text : *texts)
      estimate += text.size() + text.size() / 8 + 3;
  }
  json.reserve(estimate);
  json.push_back('{');
  AppendKey(kHideSelectorsKey, &json);
  json.push_back('[');
  {
    // One writer serves all three sources, so the commas come out right whichever of them are
    // empty.
    ArrayWriter array(&json);
    for (const std::string_view text : answer.host_hide)
      array.Add(text);
    for (const std::string_view text : answer.extra_hide)
      array.Add(text);
    if (!generichide) {
      // Copies the prepared text in runs between the excluded entries, which must be ascending.
      // With three selectors and `excluded` {1}, the loop writes entry 0 and sets `from` to 2, and
      // the last call writes entry 2.
      size_t from = 0;
      for (const size_t skip : answer.excluded) {
        array.AddPrewritten(
            std::string_view(generic_json_)
                .substr(generic_offsets_[from],
                        generic_offsets_[skip] - generic_offsets_[from]));
        from = skip + 1;
      }
      // If the last selector is excluded, `from` equals the selector count. The extra closing
      // offset makes that a valid index, and the run is empty.
      array.AddPrewritten(
          std::string_view(generic_json_)
              .substr(generic_offsets_[from],
                      generic_offsets_.back() - generic_offsets_[from]));
    }
  }
  json.append("],");
  // From here on each key is written even when it has nothing to hold, as `{}`, `[]` or an empty
  // string.
  AppendKey(kStyleSelectorsKey, &json);
  AppendObjectOfLists(answer.style, &json);
  json.push_back(',');
  AppendKey(kRemoveSelectorsKey, &json);
  AppendArray(answer.remove, &json);
  json.push_back(',');
  AppendKey(kRemoveAttrsKey, &json);
  AppendObjectOfLists(answer.remove_attrs, &json);
  json.push_back(',');
  AppendKey(kRemoveClassesKey, &json);
  AppendObjectOfLists(answer.remove_classes, &json);
  json.push_back(',');
  AppendKey(kProceduralActionsKey, &json);
  AppendArray(answer.kept, &json);
  json.push_back(',');
  AppendKey(kExceptionsKey, &json);
  AppendArray(selection.exceptions, &json);
  json.push_back(',');
  AppendKey(kInjectedScriptKey, &json);
  AppendJsonString(script, &json);
  json.push_back(',');
  AppendKey(kGenerichideKey, &json);
  json.append(generichide ? "true" : "false");
  json.push_back('}');
  return json;
}

bool PreparedCosmeticCache::VisitUrlCosmeticResources(
    std::string_view host,
    HostDomainRange domain,
    bool generichide,
    const ResourceStorage& resources,
    const CosmeticAnswerVisitor& visitor) const {
  // Some of the visited bytes, such as the script, belong to this local answer, so a visitor must
  // copy what it wants to keep after the call returns.
  const PageAnswer answer = Assemble(host, domain, generichide, resources);
  auto visit = [&](CosmeticAnswerPart part, std::string_view selector,
                   std::string_view text) {
    // Called without a test, so the visitor must have its `text` function set.
    visitor.text(visitor.context, part,
                 ByteRange{selector.data(), selector.size()},
                 ByteRange{text.data(), text.size()});
  };
  auto visit_all = [&](CosmeticAnswerPart part,
                       const std::vector<std::string_view>& texts) {
    for (const std::string_view text : texts)
      visit(part, {}, text);
  };
  auto visit_lists = [&](CosmeticAnswerPart part, const TextLists& lists) {
    for (const auto& [selector, texts] : lists) {
      // The selector is repeated for each argument: `.a` with two styles makes two calls, both
      // naming `.a`.
      for (const std::string_view text : texts)
        visit(part, selector, text);
    }
  };
  visit_all(COSMETIC_HIDE_SELECTOR, answer.host_hide);
  visit_all(COSMETIC_HIDE_SELECTOR, answer.extra_hide);
  if (!generichide) {
    const StoredStrings& generic = *table_->generic_other_selectors();
    // One forward pass is enough because the excluded indices ascend: with {1} and three
    // selectors, 0 and 2 are visited.
    auto skip = answer.excluded.begin();
    for (size_t i = 0; i < generic.size(); ++i) {
      if (skip != answer.excluded.end() && *skip == i) {
        ++skip;
        continue;
      }
      visit(COSMETIC_HIDE_SELECTOR, {}, generic.Get(i)->string_view());
    }
  }
  visit_lists(COSMETIC_STYLE_SELECTOR, answer.style);
  visit_all(COSMETIC_REMOVE_SELECTOR, answer.remove);
  visit_lists(COSMETIC_REMOVE_ATTR, answer.remove_attrs);
  visit_lists(COSMETIC_REMOVE_CLASS, answer.remove_classes);
  visit_all(COSMETIC_PROCEDURAL_ACTION, answer.kept);
  visit_all(COSMETIC_EXCEPTION, answer.selection.exceptions);
  // Visited exactly once, even when the script is empty, whereas an empty list produces no call.
  visit(COSMETIC_INJECTED_SCRIPT, {}, answer.script);
  return generichide;
}

}  // namespace adblock::cosmetic
