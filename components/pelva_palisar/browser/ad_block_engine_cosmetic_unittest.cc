// The engine wrapper builds the page's cosmetic answer from the engine's
// texts without JSON; it must be exactly what reading the engine's JSON
// answer gives, on small lists of every kind of rule and on the real lists.

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/base64.h"
#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/json/json_reader.h"
#include "base/strings/string_split.h"
#include "components/pelva_palisar/browser/ad_block_engine.h"
#include "components/pelva_palisar/browser/domain_resolver.h"
#include "components/pelva_palisar/browser/engine_handles.h"
#include "gtest/gtest.h"

namespace pelva_palisar {
namespace {

// The wrapper and a bare engine of the same list and resources.
class CosmeticAnswerTest : public testing::Test {
 protected:
  // False once installed for the process, which is all the engine needs.
  void SetUp() override { InstallAdBlockDomainServices(); }

  void Build(const std::string& list, const std::string& resources) {
    FilterSetBuilder for_wrapper;
    for_wrapper.AddFilterList(list, 0xFF);
    wrapper_.OnFilterSetLoaded(std::move(for_wrapper), resources);
    FilterSetBuilder for_bare;
    for_bare.AddFilterList(list, 0xFF);
    std::string error;
    bare_ = BuildRuleEngine(std::move(for_bare), &error);
    ASSERT_TRUE(bare_) << error;
    RuleEngineUseResources(bare_.get(), resources.data(), resources.size());
  }

  // What the JSON answer reads as; an unreadable one as an empty dictionary.
  base::Value::Dict FromJson(const std::string& url) {
    OwnedText text =
        RuleEngineUrlCosmeticResources(bare_.get(), AsByteRange(url));
    std::optional<base::Value::Dict> parsed =
        base::JSONReader::ReadDict(TakeOwnedText(text));
    return parsed ? std::move(*parsed) : base::Value::Dict();
  }

  AdBlockEngine wrapper_{/*is_default_engine=*/true};
  RuleEnginePtr bare_;
};

std::string Template(const std::string& name, std::string_view code) {
  return R"({"name":")" + name + R"(","kind":"template","content":")" +
         base::Base64Encode(code) + R"("})";
}

TEST_F(CosmeticAnswerTest, SameAnswerAsTheJsonText) {
  const std::string kResources =
      "[" + Template("set-x.js", "set('{{1}}', \"{{2}}\");\n\t") + "," +
      Template("bad.js", "\xFF\xFE") + "]";
  struct Case {
    const char* list;
    const char* url;
  } const kCases[] = {
      // Host rules, generic rules, exceptions of generic ones (attribute
      // selectors are in the answer, class and id ones are not).
      {"example.com##.host\n##.generic\n##.other\nexample.com#@#.other\n"
       "##a[href^=\"http://x\"]\n##[data-ad]\nexample.com#@#[data-ad]\n"
       "##[data-keep]\nexample.com##[data-keep]\n",
       "https://www.example.com/page"},
      {"example.com##.host\n##.generic\n", "https://elsewhere.org/"},
      // A page without generic hiding.
      {"##.generic\nexample.com##.host\n@@||example.com^$generichide\n",
       "https://example.com/"},
      // Procedural entries of every action, two styles on one selector, a
      // procedural hide that is also listed generically.
      {"example.com##.s:style(color: red)\n"
       "example.com##.s:style(display: none !important)\n"
       "example.com##.t:style(margin: 0)\n"
       "example.com##.r:remove()\nexample.com##.a:remove-attr(onclick)\n"
       "example.com##.c:remove-class(sticky)\n"
       "example.com##div:has-text(Ad)\nexample.com##.g:remove()\n##.g\n",
       "https://example.com/"},
      // Scriptlets: quotes, a line break and a tab in the script.
      {"example.com##+js(set-x, a, 1)\nexample.com##+js(set-x, \"q\", b)\n",
       "https://example.com/"},
      // A template that is not UTF-8 is not used.
      {"example.com##+js(bad)\n##.generic\n", "https://example.com/"},
      // Texts beyond ASCII, quotes and backslashes, ":has(" selectors.
      {"example.com##.caf\xC3\xA9\n##[title=\"\xE2\x9C\x93\"]\n"
       "##.a\\:b\n##div:has(> .ad)\nexample.com#@#.nothing\n",
       "https://example.com/"},
      // URLs without a host get the empty answer.
      {"##.generic\n", "about:blank"},
      {"##.generic\n", "not a url"},
  };
  for (const Case& c : kCases) {
    Build(c.list, kResources);
    const base::Value::Dict answer = wrapper_.UrlCosmeticResources(c.url);
    EXPECT_EQ(answer, FromJson(c.url)) << c.list << " at " << c.url;
    EXPECT_EQ(answer.size(), 9u) << c.list << " at " << c.url;
  }
}

TEST_F(CosmeticAnswerTest, SameAnswerOnEveryCorpusPage) {
  const base::FilePath data(TESSAL_TEST_DATA_DIR);
  std::string easylist, easyprivacy, corpus;
  if (!base::ReadFileToString(data.AppendASCII("lists/easylist.txt"),
                              &easylist) ||
      !base::ReadFileToString(data.AppendASCII("lists/easyprivacy.txt"),
                              &easyprivacy) ||
      !base::ReadFileToString(data.AppendASCII("requests/annotated-dev.jsonl"),
                              &corpus)) {
    GTEST_SKIP() << "shared lists or request corpus not in "
                 << TESSAL_TEST_DATA_DIR;
  }
  Build(easylist + "\n" + easyprivacy, "[]");
  std::set<std::string> pages;
  for (std::string_view line : base::SplitStringPiece(
           corpus, "\n", base::TRIM_WHITESPACE, base::SPLIT_WANT_NONEMPTY)) {
    std::optional<base::Value::Dict> record = base::JSONReader::ReadDict(line);
    if (const std::string* source =
            record ? record->FindString("sourceUrl") : nullptr) {
      pages.insert(*source);
    }
  }
  ASSERT_GT(pages.size(), 100u);
  for (const std::string& page : pages) {
    base::Value::Dict answer = wrapper_.UrlCosmeticResources(page);
    ASSERT_EQ(answer, FromJson(page)) << page;
    ASSERT_FALSE(answer.empty()) << page;
  }
}

}  // namespace
}  // namespace pelva_palisar
