// Shared pieces of the cosmetic fuzz targets: a table built from list texts,
// and the checks every answer must pass.

#ifndef FUZZ_ADBLOCK_COSMETIC_FUZZ_SUPPORT_H_
#define FUZZ_ADBLOCK_COSMETIC_FUZZ_SUPPORT_H_

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/json/json_reader.h"
#include "base/values.h"
#include "components/adblock_engine/adblock_engine.h"
#include "components/adblock_engine/builder/cosmetic_filter_cache.h"
#include "components/adblock_engine/matcher/url_cosmetic_resources.h"
#include "components/adblock_engine/test/cosmetic_test_cache.h"

namespace fuzz_support {

inline void Require(bool condition) {
  if (!condition)
    __builtin_trap();
}

// The cosmetic table of the lists' cosmetic lines, in an 8-byte aligned
// buffer, checked by the FlatBuffers verifier.
class CosmeticTable {
 public:
  explicit CosmeticTable(std::initializer_list<std::string_view> lists) {
    adblock::cosmetic::CosmeticFilterCacheBuilder builder;
    for (const std::string_view list : lists)
      adblock::cosmetic::test::AddCosmeticRulesOfList(list, builder);
    size_t size = 0;
    storage_ = adblock::cosmetic::test::WriteAlignedTable(builder, &size);
    flatbuffers::Verifier verifier(
        reinterpret_cast<const uint8_t*>(storage_.data()), size);
    Require(table().Verify(verifier));
    prepared_ =
        std::make_unique<adblock::cosmetic::PreparedCosmeticCache>(&table());
  }

  const adblock::fb::CosmeticFilterCache& table() const {
    return *flatbuffers::GetRoot<adblock::fb::CosmeticFilterCache>(
        storage_.data());
  }
  const adblock::cosmetic::PreparedCosmeticCache& prepared() const {
    return *prepared_;
  }

 private:
  std::vector<uint64_t> storage_;
  std::unique_ptr<adblock::cosmetic::PreparedCosmeticCache> prepared_;
};

// A page answer is one JSON object with the nine keys, strings and arrays of
// strings where the browser expects them.
inline void CheckAnswer(std::string_view json, bool generichide) {
  std::optional<base::Value::Dict> answer = base::JSONReader::ReadDict(json);
  Require(answer.has_value() && answer->size() == 9);
  Require(answer->FindBool("generichide") == generichide);
  Require(answer->FindString("injected_script") != nullptr);
  for (const char* key : {"hide_selectors", "remove_selectors",
                          "procedural_actions", "exceptions"}) {
    const base::Value::List* list = answer->FindList(key);
    Require(list != nullptr);
    for (const base::Value& v : *list)
      Require(v.is_string());
  }
  for (const char* key : {"style_selectors", "remove_attrs", "remove_classes"})
    Require(answer->FindDict(key) != nullptr);
}

// An engine built through the bridge from list texts, serving one template
// scriptlet ("set-x.js") so that scriptlet rules are assembled.
inline RuleEngine* BuildEngine(std::initializer_list<std::string_view> lists) {
  FilterSet* set = NewFilterSet();
  for (const std::string_view list : lists) {
    FilterListMetadata meta =
        FilterSetAddFilterList(set, list.data(), list.size(), 0);
    DropFilterListMetadata(&meta);
  }
  RuleEngineResult built = RuleEngineFromFilterSet(set);
  DropOwnedText(&built.error_message);
  // "set('{{1}}', '{{2}}');" in base64.
  constexpr std::string_view kResources =
      R"([{"name":"set-x.js","kind":"template",)"
      R"("content":"c2V0KCd7ezF9fScsICd7ezJ9fScpOw=="}])";
  Require(RuleEngineUseResources(built.engine, kResources.data(),
                                 kResources.size()));
  return built.engine;
}

inline std::string_view View(const OwnedText& text) {
  return text.len == 0 ? std::string_view()
                       : std::string_view(text.data, text.len);
}

// The engine's answer for `url`, checked.
inline void CheckPage(RuleEngine* engine, std::string_view url) {
  OwnedText answer =
      RuleEngineUrlCosmeticResources(engine, ByteRange{url.data(), url.size()});
  std::optional<base::Value::Dict> dict =
      base::JSONReader::ReadDict(View(answer));
  Require(dict.has_value());
  const std::optional<bool> generichide = dict->FindBool("generichide");
  Require(generichide.has_value());
  CheckAnswer(View(answer), *generichide);
  DropOwnedText(&answer);
}

}  // namespace fuzz_support

#endif  // FUZZ_ADBLOCK_COSMETIC_FUZZ_SUPPORT_H_
