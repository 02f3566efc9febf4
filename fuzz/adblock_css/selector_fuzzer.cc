// Feeds arbitrary bytes to selector validation, with and without the
// extended-syntax flag, and checks what must hold for every result: an
// operator list is never empty, its JSON form can be written, and a plain
// normalised selector validates to itself again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "components/adblock_engine/parser/procedural_filter.h"
#include "components/adblock_engine/parser/selector_validation.h"

namespace {

using adblock::cosmetic::CosmeticFilterOperator;
using adblock::cosmetic::ProceduralOrActionFilter;
using adblock::cosmetic::SelectorResult;
using adblock::cosmetic::ValidateCssSelector;

void Check(std::string_view selector, bool extended) {
  const SelectorResult result = ValidateCssSelector(selector, extended);
  const auto* ops = std::get_if<std::vector<CosmeticFilterOperator>>(&result);
  if (!ops) {
    return;
  }
  if (ops->empty()) {
    std::abort();
  }
  ProceduralOrActionFilter filter{*ops, std::nullopt};
  if (filter.ToJson().empty()) {
    std::abort();
  }
  if (ops->size() != 1 ||
      (*ops)[0].type != CosmeticFilterOperator::Type::kCssSelector) {
    return;
  }
  const std::string& normalized = (*ops)[0].text;
  const SelectorResult again = ValidateCssSelector(normalized, extended);
  const auto* again_ops =
      std::get_if<std::vector<CosmeticFilterOperator>>(&again);
  if (!again_ops || again_ops->size() != 1 ||
      (*again_ops)[0].text != normalized) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view selector(reinterpret_cast<const char*>(data), size);
  Check(selector, /*extended=*/false);
  Check(selector, /*extended=*/true);
  return 0;
}
