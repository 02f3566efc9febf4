#include "components/adblock_engine/resources/scriptlet_assembly.h"

#include <string>
#include <vector>

#include "components/adblock_engine/internal/base64.h"
#include "gtest/gtest.h"

namespace adblock {
namespace {

constexpr ResourceKind kTemplate = ResourceKind::Template();
constexpr ResourceKind kJs =
    ResourceKind::Mime(MimeType::kApplicationJavascript);
constexpr ResourceKind kFn = ResourceKind::Mime(MimeType::kFnJavascript);

std::string Wrapped(std::string_view call) {
  return "try {\n" + std::string(call) + "\n} catch ( e ) { }\n";
}

class ScriptletAssemblyTest : public testing::Test {
 protected:
  void Add(std::string name,
           ResourceKind kind,
           std::string_view text,
           std::vector<std::string> dependencies = {},
           uint8_t permission = 0,
           std::vector<std::string> aliases = {}) {
    std::string content;
    internal::EncodeBase64(text, &content);
    ASSERT_EQ(storage_.Add(Resource{name, std::move(aliases), kind,
                                    std::move(content), std::move(dependencies),
                                    permission}),
              std::nullopt)
        << name;
  }

  // Masks of equal call texts are joined, as the page's collection does.
  std::string Assemble(
      std::initializer_list<std::pair<std::string_view, uint8_t>> calls) {
    ScriptletCalls joined;
    for (const auto& [text, mask] : calls)
      joined[text] |= mask;
    return AssembleInjectedScript(joined, storage_);
  }

  ResourceStorage storage_;
};

TEST_F(ScriptletAssemblyTest, NothingAppliesGivesAnEmptyScript) {
  Add("set.js", kTemplate, "set({{1}})");
  EXPECT_EQ(Assemble({}), "");
  EXPECT_EQ(Assemble({{"", 0}}), "");
  EXPECT_EQ(Assemble({{" \t", 0}}), "");
  // Texts the rule parser would have refused do not split.
  EXPECT_EQ(Assemble({{"set, 'open", 0}}), "");
  EXPECT_EQ(Assemble({{"'set' x", 0}}), "");
  EXPECT_EQ(Assemble({{"unknown", 0xFF}}), "");
}

TEST_F(ScriptletAssemblyTest, FillsTemplatePlaceholders) {
  Add("t.js", kTemplate, "f('{{1}}', '{{2}}', '{{1}}')");
  Add("ten.js", kTemplate,
      "{{1}}{{2}}{{3}}{{4}}{{5}}{{6}}{{7}}{{8}}{{9}}|{{10}}");
  Add("chain.js", kTemplate, "{{1}}|{{2}}");
  Add("dollar.js", kTemplate, "v = \"{{1}}\"");
  struct {
    std::string_view text;
    std::string_view call;
  } const cases[] = {
      {"t, x, y", "f('x', 'y', 'x')"},
      {"t.js, x, y", "f('x', 'y', 'x')"},
      {"t, 'x, y', \"z\"", "f('x, y', 'z', 'x, y')"},
      // A placeholder without a value stays as written.
      {"t, x", "f('x', '{{2}}', 'x')"},
      {"t", "f('{{1}}', '{{2}}', '{{1}}')"},
      {"t,,,", "f('', '', '')"},
      // Only nine values are used; "{{10}}" is no placeholder.
      {"ten, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10", "123456789|{{10}}"},
      // Each number is filled in the result of the one before.
      {"chain, {{2}}, two", "two|two"},
      // A quotation mark gets a backslash and no quotes around it.
      {"dollar, a\"b", "v = \"a\\\"b\""},
      // Replacement is literal: "$1" and "$&" mean nothing ("$" is escaped).
      {"dollar, $1 $&", "v = \"\\u00241 \\u0024&\""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Assemble({{c.text, 0}}), Wrapped(c.call)) << c.text;
}

// Values holding later placeholders are filled again; a chain of them must not
// grow a call without bound.
TEST_F(ScriptletAssemblyTest, SkipsCallsThatFillingWouldMakeTooLong) {
  Add("t.js", kTemplate, "{{1}}");
  // Value n holds 200 placeholders of number n + 1: 200^8 copies of "x".
  std::string bomb = "t";
  for (int n = 2; n <= 9; ++n) {
    bomb += ", ";
    for (int i = 0; i < 200; ++i)
      bomb += "{{" + std::to_string(n) + "}}";
  }
  bomb += ", x";
  const std::string at_limit(kMaxScriptletCallBytes, 'a');
  EXPECT_EQ(Assemble({{bomb, 0}, {"t, fine", 0}}), Wrapped("fine"));
  EXPECT_EQ(Assemble({{"t, " + at_limit, 0}}), Wrapped(at_limit));
  EXPECT_EQ(Assemble({{"t, " + at_limit + "a", 0}}), "");
  // Escaping counts: each U+0001 is written as six characters.
  EXPECT_EQ(
      Assemble(
          {{"t, " + std::string(kMaxScriptletCallBytes / 6 + 1, '\x01'), 0}}),
      "");
}

TEST_F(ScriptletAssemblyTest, CallsFunctionStyleScriptletsAndEmitsThemOnce) {
  const std::string_view kSetX =
      "function setX(name, value) {\n  window[name] = value;\n}";
  Add("set-x.js", kJs, kSetX);
  const std::string script =
      Assemble({{"set-x, a, b", 0}, {"set-x.js, c\"d", 0}, {"set-x", 0}});
  // The calls come in the order of their texts.
  EXPECT_EQ(script, std::string(kSetX) + "\n" + Wrapped("setX()") +
                        Wrapped(R"(setX("a", "b"))") +
                        Wrapped(R"(setX("c\"d"))"));
}

TEST_F(ScriptletAssemblyTest, RecognisesFunctionStyleOnlyAtTheVeryStart) {
  struct {
    std::string_view text;
    bool function_style;
    std::string_view call;  // for the values "a" and "b"
  } const cases[] = {
      {"function f(x) {}", true, R"(f("a", "b"))"},
      {"function\t\n  long_name$1  (x) {}", true, R"(long_name$1("a", "b"))"},
      {"function f\xC3\xA9(x) {}", true, "f\xC3\xA9(\"a\", \"b\")"},
      // Template-style: the text itself is the call, filled in place.
      {" function f(x) {}", false, " function f(x) {}"},
      {"/* c */ function f(x) {}", false, "/* c */ function f(x) {}"},
      {"function(x) {} // {{1}}", false, "function(x) {} // a"},
      {"functionf(x) {{{1}}}", false, "functionf(x) {a}"},
      {"function f {{{2}}}", false, "function f {b}"},
      {"function f{}(x)", false, "function f{}(x)"},
      {"function f", false, "function f"},
  };
  for (const auto& c : cases) {
    ResourceStorage storage;
    std::string content;
    internal::EncodeBase64(c.text, &content);
    ASSERT_EQ(storage.Add(Resource{"s.js", {}, kJs, content, {}, 0}),
              std::nullopt);
    const std::string expected =
        c.function_style ? std::string(c.text) + "\n" + Wrapped(c.call)
                         : Wrapped(c.call);
    EXPECT_EQ(AssembleInjectedScript({{"s, a, b", 0}}, storage), expected)
        << c.text;
  }
}

TEST_F(ScriptletAssemblyTest, ChecksKindsAndTheLoneObjectValue) {
  Add("tpl.js", kTemplate, "t({{1}})");
  Add("js.js", kJs, "j({{1}})");
  Add("lib.js", kFn, "function lib() {}");
  Add("style.js", ResourceKind::Mime(MimeType::kTextCss), "a {}");
  EXPECT_EQ(Assemble({{"tpl, 1", 0}}), Wrapped("t(1)"));
  EXPECT_EQ(Assemble({{"js, 1", 0}}), Wrapped("j(1)"));
  EXPECT_EQ(Assemble({{"lib", 0}}), "");
  EXPECT_EQ(Assemble({{"style", 0}}), "");
  // One value in braces is an options object: skipped; with a second value
  // it is an ordinary value.
  EXPECT_EQ(Assemble({{"tpl, {a: 1}", 0}}), "");
  EXPECT_EQ(Assemble({{"tpl, {}", 0}}), "");
  EXPECT_EQ(Assemble({{"tpl, {a: 1}, x", 0}}), Wrapped("t({a: 1})"));
  EXPECT_EQ(Assemble({{"tpl, {", 0}}), Wrapped("t({)"));
  EXPECT_EQ(Assemble({{"tpl, x}", 0}}), Wrapped("t(x})"));
}

TEST_F(ScriptletAssemblyTest, EmitsDependenciesDepthFirstBeforeTheCalls) {
  Add("main.js", kTemplate, "main()", {"b.fn", "c.fn"});
  Add("b.fn", kFn, "function b() {}", {"d.css"});
  Add("c.fn", kFn, "function c() {}", {"b.fn", "e.png"});
  Add("d.css", ResourceKind::Mime(MimeType::kTextCss), "d {}");
  Add("e.png", ResourceKind::Mime(MimeType::kImagePng), "\x89PNG");
  Add("other.js", kJs, "function other() {}", {"c.fn"});
  EXPECT_EQ(Assemble({{"main", 0}, {"other, x", 0}}),
            "function b() {}\n"
            "d {}\n"
            "function c() {}\n"
            "function other() {}\n" +
                Wrapped("main()") + Wrapped(R"(other("x"))"));
}

TEST_F(ScriptletAssemblyTest,
       MissingDependencySkipsTheCallButKeepsWhatWasFound) {
  Add("broken.js", kTemplate, "broken()", {"ok.fn", "missing.fn", "late.fn"});
  Add("ok.fn", kFn, "function ok() {}");
  Add("late.fn", kFn, "function late() {}");
  Add("fine.js", kTemplate, "fine()");
  EXPECT_EQ(Assemble({{"broken", 0}, {"fine", 0}}),
            "function ok() {}\n" + Wrapped("fine()"));
}

TEST_F(ScriptletAssemblyTest, PermissionOfScriptletAndDependencies) {
  Add("trusted.js", kTemplate, "trusted()", {}, /*permission=*/1);
  Add("uses-trusted-lib.js", kTemplate, "user()", {"trusted.fn"});
  Add("trusted.fn", kFn, "function trustedLib() {}", {}, /*permission=*/1);
  EXPECT_EQ(Assemble({{"trusted", 0}}), "");
  EXPECT_EQ(Assemble({{"trusted", 2}}), "");
  EXPECT_EQ(Assemble({{"trusted", 1}}), Wrapped("trusted()"));
  EXPECT_EQ(Assemble({{"trusted", 3}}), Wrapped("trusted()"));
  // Two rules with one call text, one of them from a list granted bit 1.
  EXPECT_EQ(Assemble({{"trusted", 0}, {"trusted", 1}}), Wrapped("trusted()"));
  EXPECT_EQ(Assemble({{"uses-trusted-lib", 0}}), "");
  EXPECT_EQ(Assemble({{"uses-trusted-lib", 1}}),
            "function trustedLib() {}\n" + Wrapped("user()"));
}

TEST_F(ScriptletAssemblyTest, DependencyCyclesEnd) {
  // Written with canonical names.
  Add("a.fn", kFn, "function a() {}", {"b.fn"});
  Add("b.fn", kFn, "function b() {}", {"a.fn"});
  // Written with aliases only: each names the other by an alias.
  Add("x.fn", kFn, "function x() {}", {"why"}, 0, {"ex"});
  Add("y.fn", kFn, "function y() {}", {"ex"}, 0, {"why"});
  // A resource that depends on itself by alias.
  Add("self.fn", kFn, "function self() {}", {"me"}, 0, {"me"});
  Add("start.js", kTemplate, "start()", {"a.fn", "ex", "me", "x.fn"});
  EXPECT_EQ(Assemble({{"start", 0}}),
            "function a() {}\n"
            "function b() {}\n"
            "function x() {}\n"
            "function y() {}\n"
            "function self() {}\n" +
                Wrapped("start()"));
}

TEST_F(ScriptletAssemblyTest, AliasOfACollectedResourceIsNotEmittedTwice) {
  Add("lib.fn", kFn, "function lib() {}", {}, 0, {"library"});
  Add("one.js", kTemplate, "one()", {"lib.fn"});
  Add("two.js", kTemplate, "two()", {"library"});
  EXPECT_EQ(Assemble({{"one", 0}, {"two", 0}}),
            "function lib() {}\n" + Wrapped("one()") + Wrapped("two()"));
}

TEST_F(ScriptletAssemblyTest, LongDependencyChainNeedsNoDeepStack) {
  constexpr int kLength = 200000;
  for (int i = 0; i < kLength; ++i) {
    std::vector<std::string> next;
    if (i + 1 < kLength)
      next.push_back("r" + std::to_string(i + 1));
    Add("r" + std::to_string(i), kFn, "", std::move(next));
  }
  Add("go.js", kTemplate, "go()", {"r0"});
  const std::string script = Assemble({{"go", 0}});
  EXPECT_EQ(script, std::string(kLength, '\n') + Wrapped("go()"));
}

// Values come from filter lists; whatever quote the template puts around a
// placeholder, the value stays inside it and cannot close the script.
TEST_F(ScriptletAssemblyTest, ValuesCannotLeaveTheirLiterals) {
  Add("single.js", kTemplate, "a = '{{1}}';");
  Add("double.js", kTemplate, "a = \"{{1}}\";");
  Add("tick.js", kTemplate, "a = `{{1}}`;");
  Add("fn.js", kJs, "function fn(v) {}");
  // No comma and no quote at its start: the splitter keeps it whole.
  const std::string kValue = "x'\"`;\n${alert(1)}\\</script><script>x()";
  const std::string kEscaped =
      "x\\u0027\\\"\\u0060;\\n\\u0024{alert(1)}\\\\\\u003c/script>"
      "\\u003cscript>x()";
  EXPECT_EQ(Assemble({{"single, " + kValue, 0}}),
            Wrapped("a = '" + kEscaped + "';"));
  EXPECT_EQ(Assemble({{"double, " + kValue, 0}}),
            Wrapped("a = \"" + kEscaped + "\";"));
  EXPECT_EQ(Assemble({{"tick, " + kValue, 0}}),
            Wrapped("a = `" + kEscaped + "`;"));
  EXPECT_EQ(Assemble({{"fn, " + kValue, 0}}),
            "function fn(v) {}\n" + Wrapped("fn(\"" + kEscaped + "\")"));
}

}  // namespace
}  // namespace adblock
