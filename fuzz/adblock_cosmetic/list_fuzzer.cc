// Arbitrary filter lists built into an engine: the cosmetic table verifies,
// and pages, classes and ids drawn from the input get valid answers through
// the bridge.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "components/adblock_engine/internal/unicode.h"
#include "components/adblock_engine/matcher/hidden_class_id_selectors.h"
#include "components/pelva_palisar/browser/domain_resolver.h"
#include "fuzz/adblock_cosmetic/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool installed = pelva_palisar::InstallAdBlockDomainServices();
  (void)installed;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The bridge refuses lists that are not UTF-8 before any line is parsed.
  if (adblock::internal::ValidateUtf8(text))
    return 0;
  // The table alone, checked by the FlatBuffers verifier.
  const fuzz_support::CosmeticTable table({text});
  RuleEngine* engine = fuzz_support::BuildEngine({text});

  // Hosts, classes and ids: the input's words, so that its rules are found.
  std::vector<std::string_view> words;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || std::string_view("\n #,~.$|^/").find(text[i]) !=
                                std::string_view::npos) {
      if (i > start && words.size() < 64)
        words.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  std::vector<std::string> urls = {"https://example.com/",
                                   "https://www.example.com/", "about:blank"};
  for (size_t i = 0; i < words.size() && i < 8; ++i) {
    urls.push_back("https://" + std::string(words[i]) + "/");
    urls.push_back("https://www." + std::string(words[i]) + ".com/");
  }
  for (const std::string& url : urls)
    fuzz_support::CheckPage(engine, url);

  std::vector<ByteRange> names;
  for (const std::string_view word : words)
    names.push_back(ByteRange{word.data(), word.size()});
  SelectorList selectors = RuleEngineHiddenClassIdSelectors(
      engine, names.data(), names.size(), names.data(), names.size(),
      names.data(), names.size() / 2);
  fuzz_support::Require(selectors.error_kind == ENGINE_ERROR_NONE);
  const std::vector<std::string> direct =
      adblock::cosmetic::HiddenClassIdSelectors(
          table.table(), words, words,
          std::span<const std::string_view>(words.data(), words.size() / 2));
  fuzz_support::Require(direct.size() == selectors.count);
  DropSelectorList(&selectors);
  DropRuleEngine(engine);
  return 0;
}
