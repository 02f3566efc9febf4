// Test helpers of the cosmetic answers: a stored cosmetic table built from
// filter-list lines, and the process-wide domain services the page queries
// need (test/test_domain_services.h).

#ifndef COMPONENTS_ADBLOCK_ENGINE_TEST_COSMETIC_TEST_CACHE_H_
#define COMPONENTS_ADBLOCK_ENGINE_TEST_COSMETIC_TEST_CACHE_H_

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "components/adblock_engine/builder/cosmetic_filter_cache.h"
#include "components/adblock_engine/internal/domain_services.h"
#include "components/adblock_engine/parser/filter_line_parser.h"
#include "components/adblock_engine/parser/list_lines.h"
#include "components/adblock_engine/test/test_domain_services.h"

namespace adblock::cosmetic::test {

using adblock::test::InstallTestDomainServices;
using adblock::test::kNonSuffixHost;

// Files the cosmetic rules among the lines of `list` (network lines are
// ignored), parsed without permissions; returns how many it filed.
inline size_t AddCosmeticRulesOfList(std::string_view list,
                                     CosmeticFilterCacheBuilder& builder) {
  size_t added = 0;
  ForEachListLine(list, [&](std::string_view line) {
    auto parsed = ParseFilterLine(line, false, {});
    if (parsed) {
      if (auto* rule = std::get_if<CosmeticFilter>(&parsed.value())) {
        builder.AddRule(std::move(*rule));
        ++added;
      }
    }
    return true;
  });
  return added;
}

// The table `builder` writes, in an 8-byte aligned buffer as the engine keeps
// it; `*size` (when given) is its length in bytes.
inline std::vector<uint64_t> WriteAlignedTable(
    CosmeticFilterCacheBuilder& builder,
    size_t* size = nullptr) {
  flatbuffers::FlatBufferBuilder fbb;
  fbb.Finish(builder.Write(fbb));
  std::vector<uint64_t> storage(fbb.GetSize() / 8 + 1);
  std::memcpy(storage.data(), fbb.GetBufferPointer(), fbb.GetSize());
  if (size)
    *size = fbb.GetSize();
  return storage;
}

struct TestLine {
  TestLine(const char* text) : text(text) {}  // NOLINT: implicit
  TestLine(const char* text, uint8_t permission)
      : text(text), permission(permission) {}
  std::string_view text;
  uint8_t permission = 0;
};

// The cosmetic table of `lines` (network lines are ignored), in an 8-byte
// aligned buffer as the engine keeps it.
class TestCosmeticCache {
 public:
  // `extra` may file values that no list line gives.
  explicit TestCosmeticCache(
      std::vector<TestLine> lines,
      std::function<void(CosmeticFilterCacheBuilder&)> extra = {}) {
    CosmeticFilterCacheBuilder builder;
    if (extra)
      extra(builder);
    for (const TestLine& line : lines) {
      ListParseOptions options;
      options.permissions = line.permission;
      ParseResult<ParsedLine> parsed =
          ParseFilterLine(line.text, false, options);
      if (!parsed)
        continue;
      if (auto* rule = std::get_if<CosmeticFilter>(&parsed.value()))
        builder.AddRule(std::move(*rule));
    }
    storage_ = WriteAlignedTable(builder);
  }
  const adblock::fb::CosmeticFilterCache& table() const {
    return *flatbuffers::GetRoot<adblock::fb::CosmeticFilterCache>(
        storage_.data());
  }

 private:
  std::vector<uint64_t> storage_;
};

}  // namespace adblock::cosmetic::test

#endif  // COMPONENTS_ADBLOCK_ENGINE_TEST_COSMETIC_TEST_CACHE_H_
