/*
 * Exercises the value tree through its public calls: typed lookup, ordered iteration, dotted
 * paths, merging, cloning, moving contents out and the handling of non-finite doubles. Each test
 * builds its own trees, so nothing carries over between them. Lookups that return an optional are
 * compared directly with plain values, while most pointer results are dereferenced on the spot, so
 * a missing entry there crashes the test instead of failing one expectation.
 */
#include "base/values.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "base/json/json_writer.h"
#include "base/logging.h"
#include "base/test/scoped_log_capture.h"

namespace base {
namespace {

TEST(ValuesTest, DictSetFindAndTypes) {
  Value::Dict dict;
  dict.Set("bool", true);
  dict.Set("int", 7);
  dict.Set("double", 2.5);
  dict.Set("string", "text");
  dict.Set("u16", u"wide");
  // The list is a temporary, so each Append returns an rvalue and the finished chain can be moved
  // into the move-only tree.
  dict.Set("list", Value::List().Append(1).Append("two"));
  EXPECT_EQ(dict.size(), 6u);
  EXPECT_EQ(dict.FindBool("bool"), true);
  EXPECT_EQ(dict.FindInt("int"), 7);
  EXPECT_EQ(dict.FindDouble("int"), 7.0);  // Ints read as doubles.
  EXPECT_EQ(dict.FindInt("double"), std::nullopt);
  EXPECT_EQ(*dict.FindString("u16"), "wide");
  EXPECT_EQ(dict.FindString("int"), nullptr);
  EXPECT_EQ(dict.FindList("list")->size(), 2u);
  EXPECT_EQ(dict.Find("missing"), nullptr);

  // The map holds each Value through a unique_ptr, so this address must survive the hundred
  // inserts below.
  const Value* stable = dict.Find("int");
  for (int i = 0; i < 100; ++i) {
    dict.Set("k" + std::to_string(i), i);
  }
  EXPECT_EQ(stable, dict.Find("int"));  // Entries do not move.

  EXPECT_TRUE(dict.Remove("int"));
  EXPECT_FALSE(dict.Remove("int"));
  std::optional<Value> extracted = dict.Extract("string");
  ASSERT_TRUE(extracted);
  EXPECT_EQ(*extracted, "text");
}

TEST(ValuesTest, KeysIterateInOrderAndBindAsReferences) {
  Value::Dict dict = Value::Dict().Set("b", 2).Set("a", 1).Set("c", 3);
  std::string keys;
  int sum = 0;
  // The iterator yields a pair of references by value, so plain `auto` copies only the pair and
  // not the move-only Value.
  for (const auto [key, value] : dict) {
    keys += key;
    sum += value.GetInt();
  }
  EXPECT_EQ(keys, "abc");
  EXPECT_EQ(sum, 6);
  // `auto&` would not compile here, as the pair is a temporary; its second member still refers to
  // the stored element.
  for (auto [key, value] : dict) {
    value = Value(0);  // Writes through.
  }
  EXPECT_EQ(dict.FindInt("b"), 0);
}

TEST(ValuesTest, DottedPaths) {
  Value::Dict dict;
  ASSERT_TRUE(dict.SetByDottedPath("a.b.c", 5));
  EXPECT_EQ(dict.FindIntByDottedPath("a.b.c"), 5);
  EXPECT_NE(dict.FindDictByDottedPath("a.b"), nullptr);
  dict.Set("x", 1);
  // "x" holds the int 1, so the walk has to swap it for a dictionary before "y" can be added.
  ASSERT_TRUE(dict.SetByDottedPath("x.y", "replaces the int"));
  EXPECT_EQ(*dict.FindStringByDottedPath("x.y"), "replaces the int");
  EXPECT_EQ(dict.SetByDottedPath("", 1), nullptr);
  EXPECT_EQ(dict.SetByDottedPath("a..b", 1), nullptr);
  EXPECT_EQ(dict.FindByDottedPath("a.missing.c"), nullptr);
  EXPECT_TRUE(dict.RemoveByDottedPath("a.b.c"));
  EXPECT_FALSE(dict.RemoveByDottedPath("a.b.c"));
  // Dictionaries left empty by a removal go with it.
  EXPECT_EQ(dict.FindDictByDottedPath("a"), nullptr);
  ASSERT_TRUE(dict.SetByDottedPath("p.q", 1));
  ASSERT_TRUE(dict.SetByDottedPath("p.r", 2));
  // "p" still holds "r" after this, so the clean-up of empty dictionaries must stop short of it.
  EXPECT_TRUE(dict.RemoveByDottedPath("p.q"));
  EXPECT_EQ(dict.FindIntByDottedPath("p.r"), 2);
}

TEST(ValuesTest, MergeIsRecursiveForDictionaries) {
  Value::Dict base_dict;
  base_dict.SetByDottedPath("prefs.a", 1);
  base_dict.SetByDottedPath("prefs.b", 2);
  base_dict.Set("list", Value::List().Append(1));
  Value::Dict overlay;
  overlay.SetByDottedPath("prefs.b", 20);
  overlay.SetByDottedPath("prefs.c", 30);
  overlay.Set("list", Value::List().Append(9));
  // "prefs" is a dictionary on both sides and merges key by key: a stays 1, b turns from 2 to 20,
  // c arrives as 30. "list" is replaced, giving [9] and not [1, 9].
  base_dict.Merge(std::move(overlay));
  EXPECT_EQ(base_dict.FindIntByDottedPath("prefs.a"), 1);
  EXPECT_EQ(base_dict.FindIntByDottedPath("prefs.b"), 20);
  EXPECT_EQ(base_dict.FindIntByDottedPath("prefs.c"), 30);
  EXPECT_EQ(*base_dict.FindList("list"), Value::List().Append(9));
}

TEST(ValuesTest, EqualityAndCloning) {
  EXPECT_NE(Value(1), Value(1.0));  // Type matters.
  EXPECT_EQ(Value(1), 1);
  EXPECT_NE(Value(true), 1);
  EXPECT_EQ(Value("a"), "a");
  Value::Dict a;
  a.SetByDottedPath("x.y", Value::List().Append(1.5).Append(Value()));
  Value::Dict b = a.Clone();
  EXPECT_EQ(a, b);
  // Changes a list two levels down, which a shallow copy would share with `a`.
  b.FindListByDottedPath("x.y")->Append(false);
  EXPECT_NE(a, b);  // The clone is deep.
  EXPECT_EQ(a.FindListByDottedPath("x.y")->size(), 2u);

  Value::List list = Value::List().Append(1).Append(2).Append(1);
  EXPECT_TRUE(list.contains(2));
  // Both 1s go in one call, leaving [2].
  EXPECT_EQ(list.EraseValue(Value(1)), 2u);
  EXPECT_EQ(list, Value::List().Append(2));
  EXPECT_EQ(Value(Value::Type::LIST), Value(Value::List()));
  EXPECT_LT(Value(false), Value(0));  // Ordered by type first.
}

TEST(ValuesTest, TakeAndEnsure) {
  Value v(Value::Dict().Set("k", "v"));
  Value::Dict* d = v.GetIfDict();
  ASSERT_TRUE(d);
  // The first call creates the list and the second must find it again; replacing it would leave
  // one element, not two.
  d->EnsureList("items")->Append(3);
  d->EnsureList("items")->Append(4);
  EXPECT_EQ(d->FindList("items")->size(), 2u);
  // TakeDict() needs an rvalue. `d` points into `v`, whose contents have now moved, so the checks
  // go through `taken`.
  Value::Dict taken = std::move(v).TakeDict();
  EXPECT_EQ(*taken.FindString("k"), "v");
  EXPECT_EQ(Value(std::string("s")).TakeString(), "s");
}

// Every way a double enters a tree stores a non-finite one as 0.0, so a
// tree always writes as JSON.
TEST(ValuesTest, NonFiniteDoublesAreStoredAsZero) {
  const double kNonFinite[] = {std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()};
  for (double bad : kNonFinite) {
    // A capture made for each value means every one of them must log its own error.
    test::ScopedLogCapture log;
    EXPECT_EQ(Value(bad), 0.0) << bad;
    EXPECT_TRUE(log.Contains("Non-finite", logging::LOGGING_ERROR)) << bad;
    Value::Dict dict;
    dict.Set("d", bad);
    dict.SetByDottedPath("a.b", bad);
    Value::List list;
    list.Append(bad);
    dict.Set("l", std::move(list));
    // Keys come out sorted as a, d, l although "d" was set first.
    EXPECT_EQ(WriteJson(dict), R"({"a":{"b":0.0},"d":0.0,"l":[0.0]})") << bad;
  }
}

TEST(ValuesDeathTest, WrongTypeAccessDies) {
  Value v(3);
  EXPECT_DEATH(v.GetString(), "not a string");
  // The list is empty, so even index 0 is out of range.
  EXPECT_DEATH(Value::List()[0], "Check failed");
}

}  // namespace
}  // namespace base
