// Arbitrary page URLs against a table built once (EasyList and EasyPrivacy
// when the shared data is there, a small list otherwise): every URL that
// parses gets a valid answer, in JSON and record form.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "components/adblock_engine/cosmetic/page_url.h"
#include "components/adblock_engine/internal/unicode.h"
#include "components/adblock_engine/test/test_data.h"
#include "components/pelva_palisar/browser/domain_resolver.h"
#include "fuzz/adblock_cosmetic/fuzz_support.h"

namespace {

constexpr std::string_view kSmallList =
    "example.com##.ad\n"
    "example.com#@#.keep\n"
    "##.banner\n"
    "##div.x\n"
    "~example.org##div.y\n"
    "example.*##.entity\n"
    "example.com##.s:style(color: red)\n"
    "example.com##div:has-text(\"Ad\")\n"
    "example.com##.r:remove()\n"
    "example.com##+js(set-x, a, 1)\n"
    "www.example.com#@#+js()\n";

const fuzz_support::CosmeticTable& Table() {
  static const fuzz_support::CosmeticTable* table = [] {
    pelva_palisar::InstallAdBlockDomainServices();
    auto easylist = adblock::test::ReadTestData("lists/easylist.txt");
    auto easyprivacy = adblock::test::ReadTestData("lists/easyprivacy.txt");
    if (easylist && easyprivacy) {
      return new fuzz_support::CosmeticTable(
          {*easylist, *easyprivacy, kSmallList});
    }
    return new fuzz_support::CosmeticTable({kSmallList});
  }();
  return *table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz_support::CosmeticTable& table = Table();
  const std::string_view url(reinterpret_cast<const char*>(data), size);
  // Page URLs are valid UTF-8 by contract.
  if (adblock::internal::ValidateUtf8(url))
    return 0;
  std::optional<adblock::cosmetic::PageUrl> page =
      adblock::cosmetic::ParsePageUrl(url);
  if (!page)
    return 0;
  static const adblock::ResourceStorage resources;
  const bool generichide = size % 2;
  fuzz_support::CheckAnswer(
      table.prepared().UrlCosmeticResourcesJson(page->host(), page->domain,
                                                generichide, resources),
      generichide);
  adblock::cosmetic::UrlCosmeticResources record =
      table.prepared().HostnameResources(page->host(), page->domain,
                                         generichide, resources);
  fuzz_support::Require(record.generichide == generichide);
  return 0;
}
