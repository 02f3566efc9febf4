// Arbitrary filter lists filed into the cosmetic table: the table verifies,
// and pages, classes and ids drawn from the input get valid answers.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "components/adblock_engine/cosmetic/hidden_class_id_selectors.h"
#include "components/adblock_engine/engine/domain_services.h"
#include "components/adblock_engine/internal/unicode.h"
#include "components/pelva_palisar/browser/domain_resolver.h"
#include "fuzz/adblock_cosmetic/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool installed = pelva_palisar::InstallAdBlockDomainServices();
  (void)installed;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The bridge refuses lists that are not UTF-8 before any line is parsed.
  if (adblock::internal::ValidateUtf8(text))
    return 0;
  const fuzz_support::CosmeticTable table({text});

  // Hosts, classes and ids: the input's words, so that rules of the input
  // are found.
  std::vector<std::string_view> words;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() ||
        std::string_view("\n #,~.$").find(text[i]) != std::string_view::npos) {
      if (i > start && words.size() < 64)
        words.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  std::vector<std::string_view> hosts = {"example.com", "www.example.com", ""};
  for (size_t i = 0; i < words.size() && i < 8; ++i)
    hosts.push_back(words[i]);
  static const adblock::ResourceStorage resources;
  for (const std::string_view host : hosts) {
    for (const bool generichide : {false, true}) {
      fuzz_support::CheckAnswer(
          table.prepared().UrlCosmeticResourcesJson(
              host, adblock::GetHostDomain(host), generichide, resources),
          generichide);
    }
  }
  const std::vector<std::string> selectors =
      adblock::cosmetic::HiddenClassIdSelectors(table.table(), words, words,
                                                {});
  for (const std::string& selector : selectors)
    fuzz_support::Require(!selector.empty());
  return 0;
}
