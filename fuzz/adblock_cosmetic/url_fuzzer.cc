// Arbitrary page URLs against an engine built once (EasyList and EasyPrivacy
// when the shared data is there, plus a small list of every rule kind):
// every URL gets a valid answer through the bridge.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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
    "www.example.com#@#+js()\n"
    "@@||generichide.example^$generichide\n"
    "@@/gen[a-z]+hide/$generichide\n";

RuleEngine* Engine() {
  static RuleEngine* engine = [] {
    pelva_palisar::InstallAdBlockDomainServices();
    auto easylist = adblock::test::ReadTestData("lists/easylist.txt");
    auto easyprivacy = adblock::test::ReadTestData("lists/easyprivacy.txt");
    if (easylist && easyprivacy)
      return fuzz_support::BuildEngine({*easylist, *easyprivacy, kSmallList});
    return fuzz_support::BuildEngine({kSmallList});
  }();
  return engine;
}

}  // namespace

// The engine over the real lists takes seconds to build under the
// sanitizers; built here, it is not timed as the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RuleEngine* engine = Engine();
  const std::string_view url(reinterpret_cast<const char*>(data), size);
  // Page URLs are valid UTF-8 by contract.
  if (adblock::internal::ValidateUtf8(url))
    return 0;
  fuzz_support::CheckPage(engine, url);
  return 0;
}
