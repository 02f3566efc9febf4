/*
 * Collects cosmetic rules and writes them as one FlatBuffers table. AddRule sends generic rules to
 * AddGenericRule, which files them by the class or id name that ClassOrIdKey reads, or among the
 * other selectors. Rules for hosts go to StoreHostRule, which keeps each text in values_ and its
 * index under every host hash. The slot tables mark a free slot with an empty string and find
 * their keys through ProbeSlotTable. Write comes last, since its result holds only the rules added
 * before it.
 */
#include "components/adblock_engine/builder/cosmetic_filter_cache.h"

#include <re2/re2.h>

#include <algorithm>

#include "components/adblock_engine/internal/check.h"
#include "components/adblock_engine/internal/unicode.h"

namespace adblock::cosmetic {
namespace {

using StringOffsets = std::vector<flatbuffers::Offset<flatbuffers::String>>;

constexpr size_t kInitialSlots = kMinSlotTableSize;

std::string_view BuildSlot(const std::vector<std::string>& slots, size_t i) {
  return slots[i];
}

// Grows a slot table (and its parallel value array, when there is one) to
// twice the slots once it is more than half full, re-inserting the keys in
// the order of their old slots.
template <typename Values>
void GrowIfNeeded(std::vector<std::string>* slots,
                  Values* values,
                  size_t count) {
  // Probing needs free slots, so at least half stay free: a table of 16 keeps 8 keys and doubles
  // at the ninth. Callers add one key at a time, so one doubling is enough.
  if (slots->size() >= 2 * count)
    return;
  const size_t new_size = slots->size() * 2;
  std::vector<std::string> new_slots(new_size);
  Values new_values;
  // nullptr_t stands for a set without values. These branches then vanish at compile time, so the
  // null values pointer is never followed.
  if constexpr (!std::is_same_v<Values, std::nullptr_t>)
    new_values.resize(new_size);
  for (size_t i = 0; i < slots->size(); ++i) {
    if ((*slots)[i].empty())
      continue;
    // A key's place depends on the table size, so each one is probed again. Its value moves to the
    // same index, which keeps the two arrays parallel.
    const size_t slot =
        ProbeSlotTable(new_slots, new_size, (*slots)[i], BuildSlot);
    new_slots[slot] = std::move((*slots)[i]);
    if constexpr (!std::is_same_v<Values, std::nullptr_t>)
      new_values[slot] = std::move((*values)[i]);
  }
  *slots = std::move(new_slots);
  if constexpr (!std::is_same_v<Values, std::nullptr_t>)
    *values = std::move(new_values);
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') ||
         (c >= 'A' && c <= 'F');
}

uint32_t HexValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return c - 'A' + 10;
}

// Resolves the escapes of a key that the escape-aware pattern matched: "\"
// and hex digits and one space give the character of that code point, "\"
// and any other character gives that character.
std::optional<std::string> DecodeEscapes(std::string_view text) {
  // Example: in .\31 23 the escape is the backslash, 31 and the space; 0x31 is the digit 1, so the
  // result is .123.
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    // A backslash at the very end escapes nothing and is kept.
    if (text[i] != '\\' || i + 1 >= text.size()) {
      out.push_back(text[i++]);
      continue;
    }
    size_t end = i + 1;
    while (end < text.size() && IsHexDigit(text[end]))
      ++end;
    // Hex digits count as a code point only with the closing space. Without it, \31. takes the
    // path below: the backslash goes and 31. remains.
    if (end > i + 1 && end < text.size() && text[end] == ' ') {
      uint64_t value = 0;
      for (size_t j = i + 1; j < end; ++j) {
        value = (value << 4) | HexValue(text[j]);
        // Checked after each digit, so that a long run of digits cannot overflow value.
        if (value > 0xFFFFFFFFu)
          return std::nullopt;
      }
      // Surrogates and values above 10FFFF have no UTF-8 form, so the selector gets no key.
      if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
      adblock::internal::AppendUtf8(static_cast<uint32_t>(value), &out);
      i = end + 1;
      continue;
    }
    // One escaped character, whole (it may be several bytes).
    uint32_t cp;
    const size_t len = internal::DecodeUtf8(text, i + 1, &cp);
    out.append(text.substr(i + 1, len));
    i += 1 + len;
  }
  return out;
}

// Where the escaped-name pattern of ClassOrIdKey ends its match on
// `selector`, read by hand: at each step the first of its alternatives that
// applies (a hex escape ended by a space, any one escaped character, a name
// character, "-"), until none does. Nothing when a non-ASCII character is met
// before the match ends; the pattern decides those.
// REQUIRES: `selector` starts with "#" or ".".
std::optional<size_t> AsciiEscapedNameEnd(std::string_view selector) {
  const size_t n = selector.size();
  size_t pos = 1;
  while (pos < n) {
    const char c = selector[pos];
    if (static_cast<unsigned char>(c) >= 0x80)
      return std::nullopt;
    if (c == '\\') {
      size_t hex_end = pos + 1;
      while (hex_end < n && IsHexDigit(selector[hex_end]))
        ++hex_end;
      // In .\31 x:hover the escape moves pos to 5, behind the space; x is read next, and the colon
      // ends the name at 6.
      if (hex_end > pos + 1 && hex_end < n && selector[hex_end] == ' ') {
        pos = hex_end + 1;
        continue;
      }
      // Any character but a line break may be escaped.
      if (pos + 1 == n || selector[pos + 1] == '\n')
        break;
      if (static_cast<unsigned char>(selector[pos + 1]) >= 0x80)
        return std::nullopt;
      pos += 2;
      continue;
    }
    if (!internal::IsAsciiWordChar(c) && c != '-')
      break;
    ++pos;
  }
  return pos;
}

// Sorting by unsigned bytes, shorter first on a common prefix: what
// std::string_view's comparison does, since char_traits<char> compares as
// unsigned char.
bool ByteLess(std::string_view a, std::string_view b) {
  return a < b;
}

}  // namespace

std::optional<std::string> ClassOrIdKey(std::string_view selector) {
  // The key is the leading class or id, prefix included and escapes resolved: .ad > p gives .ad. A
  // selector that starts otherwise, or has no usable name, gives nothing.
  if (selector.empty() || (selector[0] != '#' && selector[0] != '.'))
    return std::nullopt;
  // ASCII names, nearly every one, are read here; the patterns below take
  // the rest.
  size_t end = 1;
  bool has_escape = false;
  // The backslash counts as a name character here, as in name_pattern below. With an escape, end
  // is only a first guess: in .a\:b it stops at the colon, while the escape-aware reading goes on
  // and gives the key .a:b.
  while (end < selector.size() &&
         (internal::IsAsciiWordChar(selector[end]) || selector[end] == '-' ||
          selector[end] == '\\')) {
    has_escape |= selector[end] == '\\';
    ++end;
  }
  // A non-ASCII byte at the stop may belong to a letter, which only the Unicode patterns can tell.
  const bool ends_at_ascii = end == selector.size() ||
                             static_cast<unsigned char>(selector[end]) < 0x80;
  if (ends_at_ascii) {
    if (end == 1)
      return std::nullopt;
    if (!has_escape)
      return std::string(selector.substr(0, end));
    if (const std::optional<size_t> escaped_end =
            AsciiEscapedNameEnd(selector)) {
      if (*escaped_end == 1)
        return std::nullopt;
      return DecodeEscapes(selector.substr(0, *escaped_end));
    }
  }

  // "\w" of the key patterns is the Unicode word class: letters, marks,
  // decimal digits and connector punctuation. Compiled once per process.
  static const RE2* const name_pattern =
      new RE2("^[#.][\\pL\\pM\\p{Nd}\\p{Pc}\\\\-]+");
  // RE2 prefers the leftmost alternative, so a hex escape with its space wins over a single
  // escaped character. AsciiEscapedNameEnd follows the same order and must change together with
  // this pattern.
  static const RE2* const escaped_pattern =
      new RE2("^[#.](?:\\\\[0-9A-Fa-f]+ |\\\\.|[\\pL\\pM\\p{Nd}\\p{Pc}]|-)+");
  ADBLOCK_CHECK(name_pattern->ok() && escaped_pattern->ok());

  auto match_start =
      [selector](const RE2& pattern) -> std::optional<std::string_view> {
    re2::StringPiece match;
    if (!pattern.Match(re2::StringPiece(selector.data(), selector.size()), 0,
                       selector.size(), RE2::ANCHOR_START, &match, 1)) {
      return std::nullopt;
    }
    return std::string_view(match.data(), match.size());
  };
  const std::optional<std::string_view> name = match_start(*name_pattern);
  if (!name)
    return std::nullopt;
  if (name->find('\\') == std::string_view::npos)
    return std::string(*name);
  const std::optional<std::string_view> escaped = match_start(*escaped_pattern);
  if (!escaped)
    return std::nullopt;
  return DecodeEscapes(*escaped);
}

StringSlotSet::StringSlotSet() : slots_(kInitialSlots) {}

void StringSlotSet::Insert(std::string_view text) {
  // An empty text is the mark of a free slot and cannot be a key.
  ADBLOCK_CHECK(!text.empty());
  const size_t slot = ProbeSlotTable(slots_, slots_.size(), text, BuildSlot);
  if (!slots_[slot].empty())
    return;
  slots_[slot] = std::string(text);
  ++count_;
  GrowIfNeeded(&slots_, static_cast<std::nullptr_t*>(nullptr), count_);
}

bool StringSlotSet::Contains(std::string_view text) const {
  if (text.empty())
    return false;
  return !slots_[ProbeSlotTable(slots_, slots_.size(), text, BuildSlot)]
              .empty();
}

StringSlotMap::StringSlotMap()
    : slots_(kInitialSlots), values_(kInitialSlots) {}

std::vector<std::string>& StringSlotMap::GetOrInsert(std::string_view key) {
  ADBLOCK_CHECK(!key.empty());
  size_t slot = ProbeSlotTable(slots_, slots_.size(), key, BuildSlot);
  if (!slots_[slot].empty())
    return values_[slot];
  slots_[slot] = std::string(key);
  ++count_;
  // The same test as in GrowIfNeeded, made here because growth moves the key and its slot must
  // then be found again. The returned reference holds until a later insertion makes the table
  // grow.
  if (slots_.size() < 2 * count_) {
    GrowIfNeeded(&slots_, &values_, count_);
    slot = ProbeSlotTable(slots_, slots_.size(), key, BuildSlot);
  }
  return values_[slot];
}

const std::vector<std::string>* StringSlotMap::Find(
    std::string_view key) const {
  if (key.empty())
    return nullptr;
  const size_t slot = ProbeSlotTable(slots_, slots_.size(), key, BuildSlot);
  return slots_[slot].empty() ? nullptr : &values_[slot];
}

CosmeticFilterCacheBuilder::CosmeticFilterCacheBuilder() = default;
CosmeticFilterCacheBuilder::~CosmeticFilterCacheBuilder() = default;

void CosmeticFilterCacheBuilder::AddRule(CosmeticFilter rule) {
  if (rule.is_generic()) {
    AddGenericRule(rule);
    return;
  }
  const bool unhide = rule.mask & CosmeticFilterMask::UNHIDE;
  const bool script = rule.mask & CosmeticFilterMask::SCRIPT_INJECT;
  const std::optional<std::string_view> plain = rule.plain_selector();

  // Hidden everywhere but on the negated hosts: a generic copy here, the
  // exceptions for those hosts below.
  if (!rule.hostnames && !rule.entities && !rule.action && !script) {
    CosmeticFilter generic;
    // Copied, not moved, because the host part below still needs the selector.
    generic.selector = rule.selector;
    generic.permission = rule.permission;
    AddGenericRule(generic);
  }

  HostRuleKind kind;
  std::string value;
  if (script) {
    // A script rule that has no plain selector, or that has an action, is dropped silently.
    if (!plain || rule.action)
      return;
    kind = unhide ? HostRuleKind::kScriptException : HostRuleKind::kScript;
    value = std::string(*plain);
  } else if (plain && !rule.action) {
    kind = unhide ? HostRuleKind::kUnhide : HostRuleKind::kHide;
    value = std::string(*plain);
  } else {
    kind =
        unhide ? HostRuleKind::kProceduralException : HostRuleKind::kProcedural;
    // Rules with an action or without a plain selector are stored as JSON text. The move empties
    // the rule, so plain must not be read from here on.
    ProceduralOrActionFilter procedural{std::move(rule.selector),
                                        std::move(rule.action)};
    value = procedural.ToJson();
  }

  auto concat = [](const std::optional<std::vector<uint64_t>>& a,
                   const std::optional<std::vector<uint64_t>>& b) {
    std::vector<uint64_t> hashes;
    if (a)
      hashes.insert(hashes.end(), a->begin(), a->end());
    if (b)
      hashes.insert(hashes.end(), b->begin(), b->end());
    return hashes;
  };
  const std::vector<uint64_t> positive = concat(rule.hostnames, rule.entities);
  const std::vector<uint64_t> negative =
      concat(rule.not_hostnames, rule.not_entities);
  if (negative.empty()) {
    StoreHostRule(positive, kind, std::move(value), rule.permission);
    return;
  }
  // Two entries need the text, so the first call copies it and the second takes it. On negated
  // hosts the rule has the opposite effect: example.com,~sub.example.com##.ad hides on the first
  // and unhides on the second. An empty positive list stores nothing.
  StoreHostRule(positive, kind, value, rule.permission);
  StoreHostRule(negative, OppositeKind(kind), std::move(value),
                rule.permission);
}

void CosmeticFilterCacheBuilder::AddGenericRule(const CosmeticFilter& rule) {
  const std::optional<std::string_view> plain = rule.plain_selector();
  if (!plain)
    return;
  const std::string_view selector = *plain;
  // Selectors that start with neither mark have no class or id name to be found by, so they are
  // kept whole in one group.
  if (selector.empty() || (selector[0] != '.' && selector[0] != '#')) {
    generic_other_selectors_.emplace(selector);
    return;
  }
  const std::optional<std::string> key = ClassOrIdKey(selector);
  // A class or id selector without a readable key, for instance with an escaped surrogate, is left
  // out.
  if (!key)
    return;
  const std::string_view name = std::string_view(*key).substr(1);
  const bool is_class = selector[0] == '.';
  // Key and selector are equal only for a bare name: .ad goes to the name set, .ad > p to the
  // bucket ad as a full selector. An escaped name such as .a\:b differs from its key .a:b as well
  // and lands in the bucket a:b, which keeps its escaped spelling.
  if (*key == selector) {
    (is_class ? generic_class_names_ : generic_id_names_).Insert(name);
  } else {
    (is_class ? class_buckets_ : id_buckets_)
        .GetOrInsert(name)
        .emplace_back(selector);
  }
}

void CosmeticFilterCacheBuilder::StoreHostRule(std::span<const uint64_t> hashes,
                                               HostRuleKind kind,
                                               std::string value,
                                               uint8_t permission) {
  // Leaving before the push keeps values_ free of texts that no host uses.
  if (hashes.empty())
    return;
  // The permission travels as two hex digits at the end of the script text: 3 becomes 03, 31
  // becomes 1f. Readers must cut them off; script exceptions carry no such suffix.
  if (kind == HostRuleKind::kScript) {
    static constexpr char kHex[] = "0123456789abcdef";
    value.push_back(kHex[permission >> 4]);
    value.push_back(kHex[permission & 0xF]);
  }
  const auto index = static_cast<uint32_t>(values_.size());
  values_.push_back(std::move(value));
  for (const uint64_t hash : hashes) {
    // Plain hides and scripts go to flat pair lists; the other four kinds are gathered in one rule
    // set for each host hash.
    switch (kind) {
      case HostRuleKind::kHide:
        host_hide_pairs_.emplace_back(hash, index);
        break;
      case HostRuleKind::kScript:
        host_script_pairs_.emplace_back(hash, index);
        break;
      case HostRuleKind::kUnhide:
        host_rule_sets_[hash].unhide_selectors.push_back(index);
        break;
      case HostRuleKind::kScriptException:
        host_rule_sets_[hash].script_exceptions.push_back(index);
        break;
      case HostRuleKind::kProcedural:
        host_rule_sets_[hash].procedural_rules.push_back(index);
        break;
      case HostRuleKind::kProceduralException:
        host_rule_sets_[hash].procedural_exceptions.push_back(index);
        break;
    }
  }
}

flatbuffers::Offset<adblock::fb::CosmeticFilterCache>
CosmeticFilterCacheBuilder::Write(flatbuffers::FlatBufferBuilder& fbb) {
  // Free slots share one empty string; each host value is written once, the
  // first time an entry needs it, and shared by every entry of its call.
  std::optional<flatbuffers::Offset<flatbuffers::String>> empty;
  auto empty_string = [&] {
    if (!empty)
      empty = fbb.CreateString("");
    return *empty;
  };
  std::vector<flatbuffers::Offset<flatbuffers::String>> written(values_.size());
  std::vector<bool> is_written(values_.size());
  auto value_string = [&](uint32_t index) {
    if (!is_written[index]) {
      written[index] = fbb.CreateString(values_[index]);
      is_written[index] = true;
    }
    return written[index];
  };
  auto slot_strings = [&](const std::vector<std::string>& slots) {
    // The strings are created first and their offsets collected, because FlatBuffers allows no
    // string to be created while a vector is being built.
    StringOffsets offsets;
    offsets.reserve(slots.size());
    // Free slots are written too: the written vector can be probed like this table only if each
    // key keeps its index and the length stays the same.
    for (const std::string& slot : slots)
      offsets.push_back(slot.empty() ? empty_string() : fbb.CreateString(slot));
    return fbb.CreateVector(offsets);
  };
  auto buckets = [&](const StringSlotMap& map) {
    auto keys = slot_strings(map.slots());
    std::vector<flatbuffers::Offset<adblock::fb::SelectorList>> lists;
    lists.reserve(map.values().size());
    for (const std::vector<std::string>& selectors : map.values()) {
      StringOffsets offsets;
      offsets.reserve(selectors.size());
      for (const std::string& selector : selectors)
        offsets.push_back(fbb.CreateString(selector));
      lists.push_back(
          adblock::fb::CreateSelectorList(fbb, fbb.CreateVector(offsets)));
    }
    return std::make_pair(keys, fbb.CreateVector(lists));
  };
  auto pairs = [&](std::vector<HashAndValue>* list) {
    // Sorting brings the entries of one host together and permits a binary search. It is stable to
    // keep rule order within a host: (9,0), (4,1), (9,2) becomes (4,1), (9,0), (9,2). Hashes and
    // texts are then written as parallel vectors.
    std::stable_sort(list->begin(), list->end(),
                     [](const HashAndValue& a, const HashAndValue& b) {
                       return a.first < b.first;
                     });
    std::vector<uint64_t> hashes;
    StringOffsets texts;
    hashes.reserve(list->size());
    texts.reserve(list->size());
    for (const auto& [hash, index] : *list) {
      hashes.push_back(hash);
      texts.push_back(value_string(index));
    }
    return std::make_pair(fbb.CreateVector(hashes), fbb.CreateVector(texts));
  };

  const auto [class_keys, class_lists] = buckets(class_buckets_);
  const auto [id_keys, id_lists] = buckets(id_buckets_);
  const auto [hide_hashes, hide_selectors] = pairs(&host_hide_pairs_);
  const auto [script_hashes, script_values] = pairs(&host_script_pairs_);

  std::vector<std::pair<uint64_t, const HostRules*>> sets;
  sets.reserve(host_rule_sets_.size());
  for (const auto& [hash, rules] : host_rule_sets_)
    sets.emplace_back(hash, &rules);
  // The hashes are map keys and thus distinct, so a plain sort gives one fixed order however the
  // map is walked.
  std::sort(sets.begin(), sets.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<uint64_t> rule_hashes;
  std::vector<flatbuffers::Offset<adblock::fb::HostRuleSet>> rule_sets;
  rule_hashes.reserve(sets.size());
  rule_sets.reserve(sets.size());
  auto list = [&](const std::vector<uint32_t>& indices)
      -> flatbuffers::Offset<
          flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>> {
    // A zero offset leaves the field out of the table, so readers get a null vector and not an
    // empty one.
    if (indices.empty())
      return 0;
    StringOffsets offsets;
    offsets.reserve(indices.size());
    for (const uint32_t index : indices)
      offsets.push_back(value_string(index));
    return fbb.CreateVector(offsets);
  };
  for (const auto& [hash, rules] : sets) {
    rule_hashes.push_back(hash);
    const auto unhide = list(rules->unhide_selectors);
    const auto script_exceptions = list(rules->script_exceptions);
    const auto procedural = list(rules->procedural_rules);
    const auto procedural_exceptions = list(rules->procedural_exceptions);
    rule_sets.push_back(adblock::fb::CreateHostRuleSet(
        fbb, unhide, script_exceptions, procedural, procedural_exceptions));
  }
  const auto rule_hash_vector = fbb.CreateVector(rule_hashes);
  const auto rule_set_vector = fbb.CreateVector(rule_sets);

  const auto class_names = slot_strings(generic_class_names_.slots());
  const auto id_names = slot_strings(generic_id_names_.slots());

  // The views point into the set, which must not change until the strings are written. Sorting
  // makes the output independent of the set's own order.
  std::vector<std::string_view> other(generic_other_selectors_.begin(),
                                      generic_other_selectors_.end());
  std::sort(other.begin(), other.end(), ByteLess);
  StringOffsets other_offsets;
  other_offsets.reserve(other.size());
  for (const std::string_view selector : other)
    other_offsets.push_back(fbb.CreateString(selector));
  const auto other_vector = fbb.CreateVector(other_offsets);

  // FlatBuffers cannot nest objects under construction, so each vector is finished before this
  // call.
  return adblock::fb::CreateCosmeticFilterCache(
      fbb, class_names, id_names, other_vector, class_keys, class_lists,
      id_keys, id_lists, hide_hashes, hide_selectors, script_hashes,
      script_values, rule_hash_vector, rule_set_vector);
}

}  // namespace adblock::cosmetic
