#include "components/adblock_engine/matcher/internal/procedural_json_reader.h"

#include "gtest/gtest.h"

namespace adblock::cosmetic::internal {
namespace {

using OpType = CosmeticFilterOperator::Type;
using ActionType = CosmeticFilterAction::Type;

TEST(ProceduralJsonReaderTest, ReadsWhatTheCacheWrites) {
  const ProceduralOrActionFilter kFilters[] = {
      {{{OpType::kCssSelector, "div"}, {OpType::kHasText, "\"Ad\"\\\n\x01"}}},
      {{{OpType::kCssSelector, ".a"}},
       CosmeticFilterAction{ActionType::kRemove, ""}},
      {{{OpType::kXpath, "//div"}},
       CosmeticFilterAction{ActionType::kStyle, "color: red"}},
      {{{OpType::kMatchesCssAfter, "x"}, {OpType::kUpward, "2"}},
       CosmeticFilterAction{ActionType::kRemoveClass, "\xC3\xA9"}},
      {{{OpType::kMinTextLength, "3"}},
       CosmeticFilterAction{ActionType::kRemoveAttr, "onclick"}},
  };
  for (const ProceduralOrActionFilter& filter : kFilters) {
    const std::string json = filter.ToJson();
    EXPECT_EQ(ReadProceduralJson(json), filter) << json;
  }
}

TEST(ProceduralJsonReaderTest, LenientForms) {
  const ProceduralOrActionFilter expected{
      {{OpType::kCssSelector, "a\xF0\x9F\x98\x80/"}},
      CosmeticFilterAction{ActionType::kStyle, "x"}};
  for (
      const char* text : {
          R"({"selector":[{"type":"css-selector","arg":"a\ud83d\ude00\/"}],"action":{"type":"style","arg":"x"}})",
          " {\n\"action\" : {\"arg\":\"x\",\"type\":\"style\"} ,"
          " \"selector\":[ "
          "{\"arg\":\"a\xF0\x9F\x98\x80/\",\"type\":\"css-selector\"}]}\t\r\n",
      }) {
    EXPECT_EQ(ReadProceduralJson(text), expected) << text;
  }
}

TEST(ProceduralJsonReaderTest, Refuses) {
  for (
      const char* text : {
          "",
          "not json",
          "{}",
          R"({"selector":[]})",
          R"({"selector":[{"type":"css-selector","arg":"a"}]} x)",
          R"({"selector":[{"type":"css-selector","arg":"a"}],"extra":"1"})",
          R"({"selector":[{"type":"css-selector","arg":"a"}],"selector":[{"type":"css-selector","arg":"a"}]})",
          R"({"selector":[{"type":"unknown","arg":"a"}]})",
          R"({"selector":[{"type":"css-selector"}]})",
          R"({"selector":[{"type":"css-selector","arg":"a","x":"y"}]})",
          R"({"selector":[{"type":"css-selector","arg":1}]})",
          R"({"selector":[{"type":"css-selector","arg":"\ud800"}]})",
          R"({"selector":[{"type":"css-selector","arg":"\q"}]})",
          "{\"selector\":[{\"type\":\"css-selector\",\"arg\":\"\x01\"}]}",
          R"({"selector":[{"type":"css-selector","arg":"a"}],"action":{"type":"remove","arg":"x"}})",
          R"({"selector":[{"type":"css-selector","arg":"a"}],"action":{"type":"style"}})",
          R"({"selector":[{"type":"css-selector","arg":"a"}],"action":{"type":"hide"}})",
          R"({"selector":[{"type":"css-selector","arg":"a"})",
      }) {
    EXPECT_EQ(ReadProceduralJson(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace adblock::cosmetic::internal
