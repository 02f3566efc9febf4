/*
 * Checks how cosmetic rules are keyed, filed and read back. A test makes rules with Rule(), passes
 * them to a CosmeticFilterCacheBuilder, then hands the builder to StoredCache, which writes the
 * FlatBuffers table and keeps an aligned copy. Expectations then read that copy through the
 * slot-table and hash-range lookups, so writer and reader are tested against each other. Add every
 * rule before making the StoredCache, because writing spends the builder. The key parser, the slot
 * containers and the hash index are also tested on their own, the parser and the index against a
 * second way to compute the answer.
 */
#include "components/adblock_engine/builder/cosmetic_filter_cache.h"

#include <re2/re2.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gmock/gmock.h"
#include "gtest/gtest.h"

namespace adblock::cosmetic {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using OpType = CosmeticFilterOperator::Type;
using ActionType = CosmeticFilterAction::Type;
using Hashes = std::optional<std::vector<uint64_t>>;

// Small literal hashes with A below B, so the sorted order of the hash vectors can be read
// straight from the expectations.
constexpr uint64_t kHostA = 0xA;
constexpr uint64_t kHostB = 0xB;

// Builds a rule with a single CSS selector operator. Leaving both host lists at nullopt makes it
// generic; tests set entities, action, mask or permission on the result when they need them.
CosmeticFilter Rule(std::string selector,
                    Hashes hostnames = std::nullopt,
                    Hashes not_hostnames = std::nullopt) {
  CosmeticFilter rule;
  rule.selector = {{OpType::kCssSelector, std::move(selector)}};
  rule.hostnames = std::move(hostnames);
  rule.not_hostnames = std::move(not_hostnames);
  return rule;
}

// Writes the builder's table and reads it back in place, from a buffer that
// is 8-byte aligned as the engine's is.
class StoredCache {
 public:
  // Spends `builder`, so each builder can feed only one StoredCache.
  explicit StoredCache(CosmeticFilterCacheBuilder& builder) {
    flatbuffers::FlatBufferBuilder fbb;
    fbb.Finish(builder.Write(fbb));
    // Rounds up to whole 8-byte words: 20 bytes take 3 words, and 24 take 4, one more than needed.
    // The uint64_t elements supply the alignment that in-place reads of the hash vectors need.
    storage_.resize(fbb.GetSize() / 8 + 1);
    std::memcpy(storage_.data(), fbb.GetBufferPointer(), fbb.GetSize());
    // Points into storage_, so storage_ must not be resized after this. A copied StoredCache would
    // still point at the storage of the original.
    table_ = flatbuffers::GetRoot<fb::CosmeticFilterCache>(storage_.data());
    // Gets the exact byte count, not the padded size of storage_, so an offset that leads into the
    // padding is rejected.
    flatbuffers::Verifier verifier(
        reinterpret_cast<const uint8_t*>(storage_.data()), fbb.GetSize());
    verified_ = table_->Verify(verifier);
  }
  // Lets tests write cache->field() directly; the pointers they get back live only as long as this
  // object.
  const fb::CosmeticFilterCache* operator->() const { return table_; }
  bool verified() const { return verified_; }

 private:
  std::vector<uint64_t> storage_;
  const fb::CosmeticFilterCache* table_ = nullptr;
  bool verified_ = false;
};

// A field that was not written reads as null and gives an empty list here, the same as a written
// empty vector. Tests that care about the difference compare the field with nullptr themselves.
std::vector<std::string> Texts(
    const flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>* v) {
  std::vector<std::string> out;
  if (v) {
    for (const flatbuffers::String* s : *v)
      out.push_back(s->str());
  }
  return out;
}

// Drops the free slots of a slot table, which are stored as empty strings. What is left is in slot
// order, which depends on the hashes, so a test with more than one key must compare without order.
std::vector<std::string> NonEmpty(
    const flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>* v) {
  std::vector<std::string> out;
  for (std::string& s : Texts(v)) {
    if (!s.empty())
      out.push_back(std::move(s));
  }
  return out;
}

std::vector<std::string> Bucket(const StoredCache& cache,
                                bool classes,
                                std::string_view key) {
  const fb::SelectorList* list =
      classes ? SlotTableFind(cache->class_bucket_keys(),
                              cache->class_bucket_selectors(), key)
              : SlotTableFind(cache->id_bucket_keys(),
                              cache->id_bucket_selectors(), key);
  if (!list)
    return {"<none>"};
  return Texts(list->selectors());
}

// Each host hash must occur once in host_rule_hashes, since the range found there is used as an
// index into the parallel host_rule_sets. Returns null for a host without a rule set.
const fb::HostRuleSet* RuleSet(const StoredCache& cache, uint64_t hash) {
  auto [first, last] = EqualHashRange(cache->host_rule_hashes(), hash);
  if (first == last)
    return nullptr;
  EXPECT_EQ(last, first + 1) << "host rule hashes repeat";
  return cache->host_rule_sets()->Get(first);
}

TEST(ClassOrIdKeyTest, Keys) {
  // A hex escape ends at its space, which is consumed: in "#top\31 0" the value 0x31 is "1" and
  // the following "0" is an ordinary character, giving "#top10". nullopt marks selectors that
  // yield no key at all.
  struct Case {
    const char* selector;
    std::optional<std::string> key;
  } const kCases[] = {
      {".ad", ".ad"},
      {".ad-banner > a", ".ad-banner"},
      {".a_B-9+x", ".a_B-9"},
      {"#-", "#-"},
      {".ab\xC3\xA9x y", ".ab\xC3\xA9x"},  // ASCII, then a non-ASCII letter
      {".ab\xE2\x80\x94x", ".ab"},         // an em dash is no name character
      {"#banner", "#banner"},
      {"#top\\31 0", "#top10"},
      {".a\\31 b", ".a1b"},
      {".a\\-b c", ".a-b"},
      {".\\31 23", ".123"},
      {".\xC3\xBC"
       "ber_x:hover",
       ".\xC3\xBC"
       "ber_x"},
      {".\\\xC3\xBC"
       "x",
       ".\xC3\xBC"
       "x"},
      {"#\\1F600 x",
       "#\xF0\x9F\x98\x80"
       "x"},
      {".a\\31", ".a31"},  // no space: the backslash escapes the "3" alone
      {"#\\110000 x", std::nullopt},     // above U+10FFFF
      {"#\\D800 x", std::nullopt},       // a surrogate
      {"#\\123456789 x", std::nullopt},  // does not fit in 32 bits
      {".[data-x]", std::nullopt},
      {"div.ad", std::nullopt},
      {".", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(ClassOrIdKey(c.selector), c.key) << c.selector;
}

// Names are read by hand when they are ASCII; the key must be what the
// Unicode patterns give. Every short selector over characters that matter to
// them: name characters, "-", escapes (hex, space-ended or not), stops, a
// line break and a non-ASCII letter.
TEST(ClassOrIdKeyTest, ReadingByHandAgreesWithThePatterns) {
  // Takes the longest run of name characters, with backslashes counted as part of it. If the run
  // holds no backslash it is already the key.
  const RE2 name_pattern("^[#.][\\pL\\pM\\p{Nd}\\p{Pc}\\\\-]+");
  // The order of the alternatives matters: RE2 prefers the leftmost, so a hex run ended by a space
  // is tried before a backslash with one character. The dot does not match a line break, so a
  // backslash before "\n" is no escape.
  const RE2 escaped_pattern(
      "^[#.](?:\\\\[0-9A-Fa-f]+ |\\\\.|[\\pL\\pM\\p{Nd}\\p{Pc}]|-)+");
  ASSERT_TRUE(name_pattern.ok() && escaped_pattern.ok());
  auto match = [](const RE2& pattern, std::string_view text) {
    // `found` points into `text`, so the result is copied into a string before it is returned.
    re2::StringPiece found;
    const bool matched =
        pattern.Match(re2::StringPiece(text.data(), text.size()), 0,
                      text.size(), RE2::ANCHOR_START, &found, 1);
    return matched ? std::optional<std::string>(std::string(found))
                   : std::nullopt;
  };
  auto expected = [&](const std::string& selector) {
    const std::optional<std::string> name = match(name_pattern, selector);
    if (!name || name->find('\\') == std::string::npos)
      return name;
    // Matches the whole selector again, not `name`: for ".a\31 b" the name run stops at the space,
    // while this pattern takes the space as the end of the escape and goes on to "b".
    const std::optional<std::string> escaped = match(escaped_pattern, selector);
    if (!escaped)
      return escaped;
    // A trailing em dash, no name character, sends the match through the
    // patterns themselves, which decode it.
    return ClassOrIdKey(*escaped + "\xE2\x80\x94");
  };
  const std::string_view kPieces[] = {"a",  "F", "1", "-",  "_",
                                      "\\", " ", "[", "\n", "\xC3\xA9"};
  // Each of the four rounds appends all ten pieces to the selectors of the round before: 2 + 20 +
  // 200 + 2000 + 20000 = 22222 selectors of up to four pieces after the "." or "#".
  std::vector<std::string> selectors = {".", "#"};
  for (size_t begin = 0, length = 0; length < 4; ++length) {
    // Fixed before the inner loop because push_back extends the same vector. Indexes are used
    // since growth would invalidate iterators.
    const size_t end = selectors.size();
    for (size_t i = begin; i < end; ++i) {
      for (std::string_view piece : kPieces)
        selectors.push_back(selectors[i] + std::string(piece));
    }
    begin = end;
  }
  for (const std::string& selector : selectors)
    EXPECT_EQ(ClassOrIdKey(selector), expected(selector))
        << testing::PrintToString(selector);
}

TEST(StringSlotTest, GrowsAtHalfFullAndKeepsEveryKey) {
  StringSlotSet set;
  StringSlotMap map;
  // Capacity after each new key, under the rule that at most half the slots are used: 2 keys fit
  // in 4 slots, the 3rd forces 8, the 5th forces 16 and the 9th forces 32.
  const size_t kSizes[] = {4, 4, 8, 8, 16, 16, 16, 16, 32};
  for (size_t i = 0; i < std::size(kSizes); ++i) {
    const std::string key = "k" + std::to_string(i);
    set.Insert(key);
    set.Insert(key);  // a duplicate changes nothing
    // The returned reference is used at once, because the next GetOrInsert may invalidate it.
    map.GetOrInsert(key).push_back("v" + std::to_string(i));
    EXPECT_EQ(set.slots().size(), kSizes[i]) << "after key " << i;
    EXPECT_EQ(map.slots().size(), kSizes[i]) << "after key " << i;
    EXPECT_EQ(set.size(), i + 1);
    // Rechecks all earlier keys, since growth gives them new slots and each list in the map has to
    // move with its key.
    for (size_t j = 0; j <= i; ++j) {
      const std::string earlier = "k" + std::to_string(j);
      EXPECT_TRUE(set.Contains(earlier)) << earlier << " after key " << i;
      ASSERT_NE(map.Find(earlier), nullptr) << earlier << " after key " << i;
      EXPECT_THAT(*map.Find(earlier), ElementsAre("v" + std::to_string(j)));
    }
  }
  EXPECT_FALSE(set.Contains("absent"));
  // Free slots hold empty strings, so a plain comparison would find "" in one of them; the lookup
  // must still say no.
  EXPECT_FALSE(set.Contains(""));
}

TEST(CosmeticFilterCacheTest, EmptyBuildWritesEveryField) {
  CosmeticFilterCacheBuilder builder;
  StoredCache cache(builder);
  ASSERT_TRUE(cache.verified());
  for (const auto* slots :
       {cache->generic_class_names(), cache->generic_id_names(),
        cache->class_bucket_keys(), cache->id_bucket_keys()}) {
    ASSERT_NE(slots, nullptr);
    // An empty table still has its smallest capacity of 4 free slots, so a probe has a free slot
    // to stop at.
    EXPECT_THAT(Texts(slots), ElementsAre("", "", "", ""));
  }
  for (const auto* lists :
       {cache->class_bucket_selectors(), cache->id_bucket_selectors()}) {
    ASSERT_NE(lists, nullptr);
    // The selector lists run parallel to the key slots, so free slots need an entry too, with an
    // empty list.
    ASSERT_EQ(lists->size(), 4u);
    for (const fb::SelectorList* list : *lists) {
      ASSERT_NE(list->selectors(), nullptr);
      EXPECT_EQ(list->selectors()->size(), 0u);
    }
  }
  for (const auto* v :
       {cache->generic_other_selectors(), cache->host_hide_selectors(),
        cache->host_script_values()}) {
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->size(), 0u);
  }
  for (const auto* v : {cache->host_hide_hashes(), cache->host_script_hashes(),
                        cache->host_rule_hashes()}) {
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->size(), 0u);
  }
  ASSERT_NE(cache->host_rule_sets(), nullptr);
  EXPECT_EQ(cache->host_rule_sets()->size(), 0u);
  EXPECT_FALSE(SlotTableContains(cache->generic_class_names(), "ad"));
  EXPECT_EQ(SlotTableFind(cache->class_bucket_keys(),
                          cache->class_bucket_selectors(), "ad"),
            nullptr);
}

TEST(CosmeticFilterCacheTest, FilesGenericRulesByClassAndId) {
  CosmeticFilterCacheBuilder builder;
  // A selector that is exactly its key goes to the name set; one that goes on after it goes to the
  // key's bucket, where duplicates stay. Those starting with neither class nor id go to the sorted
  // list, where "div.ad" appears once. ".[data-x]" has no key and is dropped.
  for (const char* selector :
       {".ad", ".ad > img", ".ad > img", "#banner", "#banner div", "div.ad",
        "div.ad", ".a\\31 b", ".[data-x]", "a[href]", "a", "\xC3\xA9", "b"}) {
    builder.AddRule(Rule(selector));
  }
  CosmeticFilter procedural = Rule("div");
  procedural.selector.push_back({OpType::kHasText, "Ad"});
  builder.AddRule(procedural);  // not plain: dropped
  StoredCache cache(builder);

  EXPECT_THAT(NonEmpty(cache->generic_class_names()), ElementsAre("ad"));
  EXPECT_TRUE(SlotTableContains(cache->generic_class_names(), "ad"));
  EXPECT_FALSE(SlotTableContains(cache->generic_class_names(), "AD"));
  // The selector ".a\31 b" differs from its decoded key ".a1b", so it is filed in the bucket with
  // its original text, not in the name set.
  EXPECT_FALSE(SlotTableContains(cache->generic_class_names(), "a1b"));
  EXPECT_THAT(Bucket(cache, true, "ad"), ElementsAre(".ad > img", ".ad > img"));
  EXPECT_THAT(Bucket(cache, true, "a1b"), ElementsAre(".a\\31 b"));
  EXPECT_THAT(NonEmpty(cache->generic_id_names()), ElementsAre("banner"));
  EXPECT_THAT(Bucket(cache, false, "banner"), ElementsAre("#banner div"));
  EXPECT_THAT(Bucket(cache, false, "ad"), ElementsAre("<none>"));
  // Sorted by unsigned bytes, a prefix first, each once.
  EXPECT_THAT(Texts(cache->generic_other_selectors()),
              ElementsAre("a", "a[href]", "b", "div.ad", "\xC3\xA9"));
  EXPECT_THAT(NonEmpty(cache->class_bucket_keys()),
              UnorderedElementsAre("ad", "a1b"));
}

TEST(CosmeticFilterCacheTest, BucketGrowthKeepsTheSelectorThatCausedIt) {
  CosmeticFilterCacheBuilder builder;
  for (int i = 0; i < 5; ++i)
    builder.AddRule(Rule(".k" + std::to_string(i) + " > a"));
  StoredCache cache(builder);
  // Five keys are more than half of 8 slots, so the fifth insertion grows the table to 16. Its
  // selector must land in the list as it stands after that growth.
  EXPECT_EQ(cache->class_bucket_keys()->size(), 16u);
  EXPECT_EQ(cache->class_bucket_selectors()->size(), 16u);
  for (int i = 0; i < 5; ++i) {
    const std::string key = "k" + std::to_string(i);
    EXPECT_THAT(Bucket(cache, true, key), ElementsAre("." + key + " > a"));
  }
}

TEST(CosmeticFilterCacheTest, HideRulesShareOneStringPerRule) {
  CosmeticFilterCacheBuilder builder;
  builder.AddRule(Rule(".one", std::vector<uint64_t>{kHostA}));
  builder.AddRule(Rule(".two", std::vector<uint64_t>{kHostA, kHostB}));
  builder.AddRule(Rule(".three", std::vector<uint64_t>{kHostB}));
  StoredCache cache(builder);
  ASSERT_TRUE(cache.verified());

  const auto* hashes = cache->host_hide_hashes();
  const auto* selectors = cache->host_hide_selectors();
  ASSERT_EQ(hashes->size(), 4u);
  ASSERT_EQ(selectors->size(), 4u);
  EXPECT_THAT(std::vector<uint64_t>(hashes->begin(), hashes->end()),
              ElementsAre(kHostA, kHostA, kHostB, kHostB));
  // Equal hashes keep rule order.
  EXPECT_THAT(Texts(selectors), ElementsAre(".one", ".two", ".two", ".three"));
  // Compares pointers, not text: both entries must refer to the same string in the buffer.
  EXPECT_EQ(selectors->Get(1), selectors->Get(2));
  // Ranges are half-open index pairs. A hash that is not there gives an empty range at the place
  // where it would be inserted, 0 for 0x5 and 4 for 0xF.
  EXPECT_EQ(EqualHashRange(hashes, kHostB), std::make_pair(2u, 4u));
  EXPECT_EQ(EqualHashRange(hashes, 0x5), std::make_pair(0u, 0u));
  EXPECT_EQ(EqualHashRange(hashes, 0xF), std::make_pair(4u, 4u));
  EXPECT_THAT(NonEmpty(cache->generic_class_names()), IsEmpty());
}

TEST(CosmeticFilterCacheTest, NegatedHostsGetTheOppositeKind) {
  CosmeticFilterCacheBuilder builder;
  // For A, but not B: nothing generic.
  builder.AddRule(
      Rule(".x", std::vector<uint64_t>{kHostA}, std::vector<uint64_t>{kHostB}));
  // Everywhere but A: generic, and excepted on A.
  builder.AddRule(Rule(".y", std::nullopt, std::vector<uint64_t>{kHostA}));
  // The same with an action has no generic form.
  CosmeticFilter removed =
      Rule(".z", std::nullopt, std::vector<uint64_t>{kHostA});
  // With an action the rule is no longer a plain hide, so its exception on A is stored as JSON
  // among the procedural exceptions instead of as a bare selector.
  removed.action = CosmeticFilterAction{ActionType::kRemove, ""};
  builder.AddRule(removed);
  StoredCache cache(builder);

  EXPECT_THAT(Texts(cache->host_hide_selectors()), ElementsAre(".x"));
  EXPECT_THAT(NonEmpty(cache->generic_class_names()), ElementsAre("y"));
  const fb::HostRuleSet* b = RuleSet(cache, kHostB);
  ASSERT_NE(b, nullptr);
  EXPECT_THAT(Texts(b->unhide_selectors()), ElementsAre(".x"));
  const fb::HostRuleSet* a = RuleSet(cache, kHostA);
  ASSERT_NE(a, nullptr);
  EXPECT_THAT(Texts(a->unhide_selectors()), ElementsAre(".y"));
  EXPECT_THAT(Texts(a->procedural_exceptions()),
              ElementsAre(R"({"selector":[{"type":"css-selector","arg":".z"}],)"
                          R"("action":{"type":"remove"}})"));
  // Lists with nothing in them are not written.
  EXPECT_EQ(a->script_exceptions(), nullptr);
  EXPECT_EQ(a->procedural_rules(), nullptr);
}

// The permission follows the call text as two hex digits: 0 turns "set-x, a, 1" into "set-x, a,
// 100", and 0x1f turns "set-y" into "set-y1f". An exception keeps the bare call text, even with
// permission 0x1f.
TEST(CosmeticFilterCacheTest, ScriptletsCarryTheirListPermission) {
  auto script = [](std::string call, uint8_t mask, uint8_t permission) {
    CosmeticFilter rule = Rule(std::move(call), std::vector<uint64_t>{kHostA});
    rule.mask = CosmeticFilterMask::SCRIPT_INJECT | mask;
    rule.permission = permission;
    return rule;
  };
  CosmeticFilterCacheBuilder builder;
  builder.AddRule(script("set-x, a, 1", 0, 0));
  builder.AddRule(script("set-y", 0, 0x1f));
  builder.AddRule(script("set-x, a, 1", CosmeticFilterMask::UNHIDE, 0x1f));
  CosmeticFilter with_action = script("set-z", 0, 0);
  with_action.action = CosmeticFilterAction{ActionType::kRemove, ""};
  builder.AddRule(with_action);  // dropped
  StoredCache cache(builder);

  EXPECT_THAT(Texts(cache->host_script_values()),
              ElementsAre("set-x, a, 100", "set-y1f"));
  const fb::HostRuleSet* a = RuleSet(cache, kHostA);
  ASSERT_NE(a, nullptr);
  EXPECT_THAT(Texts(a->script_exceptions()), ElementsAre("set-x, a, 1"));
  // The scriptlet with an action must not turn up as a procedural rule either.
  EXPECT_EQ(a->procedural_rules(), nullptr);
}

TEST(CosmeticFilterCacheTest, ProceduralRulesAreStoredAsJson) {
  CosmeticFilterCacheBuilder builder;
  CosmeticFilter styled = Rule(".ad", std::vector<uint64_t>{kHostA});
  // An action alone makes a rule procedural, even with a plain CSS selector, so it is missing from
  // the hide selectors checked at the end.
  styled.action = CosmeticFilterAction{ActionType::kStyle, "color: red"};
  builder.AddRule(styled);
  CosmeticFilter has_text = Rule("div", std::vector<uint64_t>{kHostA});
  has_text.selector.push_back({OpType::kHasText, "\"Ad\""});
  builder.AddRule(has_text);
  // Differs from the rule only in mask and host, neither of which is part of the JSON, so rule and
  // exception have identical text.
  CosmeticFilter excepted = has_text;
  excepted.mask = CosmeticFilterMask::UNHIDE;
  excepted.hostnames = std::vector<uint64_t>{kHostB};
  builder.AddRule(excepted);
  StoredCache cache(builder);

  const fb::HostRuleSet* a = RuleSet(cache, kHostA);
  ASSERT_NE(a, nullptr);
  const std::string has_text_json =
      R"({"selector":[{"type":"css-selector","arg":"div"},)"
      R"({"type":"has-text","arg":"\"Ad\""}]})";
  EXPECT_THAT(
      Texts(a->procedural_rules()),
      ElementsAre(R"({"selector":[{"type":"css-selector","arg":".ad"}],)"
                  R"("action":{"type":"style","arg":"color: red"}})",
                  has_text_json));
  const fb::HostRuleSet* b = RuleSet(cache, kHostB);
  ASSERT_NE(b, nullptr);
  EXPECT_THAT(Texts(b->procedural_exceptions()), ElementsAre(has_text_json));
  EXPECT_THAT(Texts(cache->host_hide_selectors()), IsEmpty());
}

TEST(CosmeticFilterCacheTest, EntitiesAndHostsAreFiledAlike) {
  CosmeticFilterCacheBuilder builder;
  CosmeticFilter rule = Rule(".e", std::vector<uint64_t>{kHostB});
  // Host and entity hashes end up in one sorted vector, so the entity's 0xA comes before the
  // host's 0xB. The negated entity gets an unhide entry, just as a negated host does.
  rule.entities = std::vector<uint64_t>{kHostA};
  rule.not_entities = std::vector<uint64_t>{0xC};
  builder.AddRule(rule);
  StoredCache cache(builder);
  const auto* hashes = cache->host_hide_hashes();
  EXPECT_THAT(std::vector<uint64_t>(hashes->begin(), hashes->end()),
              ElementsAre(kHostA, kHostB));
  ASSERT_NE(RuleSet(cache, 0xC), nullptr);
  EXPECT_THAT(Texts(RuleSet(cache, 0xC)->unhide_selectors()),
              ElementsAre(".e"));
}

// The per-engine index finds exactly what a binary search over the whole
// vector finds, for sizes below and above the one that gets buckets, with
// repeated hashes and at both ends of the hash range.
TEST(HashRangeIndexTest, AgreesWithBinarySearch) {
  for (const size_t size : {0, 1, 7, 40, 1000}) {
    std::vector<uint64_t> hashes;
    for (size_t i = 0; i < size; ++i)
      hashes.push_back(SlotHash(std::to_string(i / 3)));  // each thrice
    // Plants both ends of the hash range, which needs at least two elements. The sort must come
    // after this, as both lookups rely on ascending order.
    if (size > 2) {
      hashes[0] = 0;
      hashes[1] = ~uint64_t{0};
    }
    std::sort(hashes.begin(), hashes.end());
    flatbuffers::FlatBufferBuilder fbb;
    // The vector itself is the root of this buffer, with no table around it, which is why GetRoot
    // is asked for a Vector.
    fbb.Finish(fbb.CreateVector(hashes));
    std::vector<uint64_t> storage(fbb.GetSize() / 8 + 1);
    std::memcpy(storage.data(), fbb.GetBufferPointer(), fbb.GetSize());
    const auto* stored =
        flatbuffers::GetRoot<flatbuffers::Vector<uint64_t>>(storage.data());
    const HashRangeIndex index(stored);
    // Probes every stored hash, then 200 others and both extremes, which the sizes 0 and 1 do not
    // contain. The pairs must be equal even for absent hashes, so an empty range has to sit at the
    // same position too.
    std::vector<uint64_t> probes = hashes;
    for (size_t i = 0; i < 200; ++i)
      probes.push_back(SlotHash("absent" + std::to_string(i)));
    probes.push_back(0);
    probes.push_back(~uint64_t{0});
    for (const uint64_t probe : probes)
      EXPECT_EQ(index.EqualRange(probe), EqualHashRange(stored, probe))
          << "size " << size << " probe " << probe;
  }
  // An index made without a vector answers with an empty range.
  EXPECT_EQ(HashRangeIndex().EqualRange(5), std::make_pair(0u, 0u));
}

}  // namespace
}  // namespace adblock::cosmetic
