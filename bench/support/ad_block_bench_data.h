// What the ad-block benchmarks run on, from the shared data directory
// (TESSAL_TEST_DATA_DIR): EasyList and EasyPrivacy as one list text, and
// each request of the shared corpus with its page and the resource type the
// browser gives a request of its corpus type. Also the quantile the
// benchmarks report.
//
//   std::optional<AdBlockBenchData> data =
//       ReadAdBlockBenchData(base::FilePath(TESSAL_TEST_DATA_DIR));
//   if (!data) state.SkipWithError("shared lists or corpus absent");
//
// Plain data; no threading concerns.

#ifndef BENCH_SUPPORT_AD_BLOCK_BENCH_DATA_H_
#define BENCH_SUPPORT_AD_BLOCK_BENCH_DATA_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "third_party/blink/public/mojom/loader/resource_load_info.mojom-shared.h"
#include "url/gurl.h"

namespace pelva::bench {

struct CorpusRequest {
  GURL url;
  // The page's URL as the corpus gives it.
  std::string source_url;
  blink::mojom::ResourceType type;
};

struct AdBlockBenchData {
  // EasyList, a line break, EasyPrivacy.
  std::string lists;
  // In the corpus's order; lines that are no object with "url", "sourceUrl"
  // and "type" texts are left out.
  std::vector<CorpusRequest> requests;
};

// The resource type of a corpus type (the filter-list vocabulary): fetches
// are the platform's XHR type; a type the browser has no own type for is a
// generic sub-resource.
blink::mojom::ResourceType ResourceTypeOf(std::string_view corpus_type);

// None when a list or the corpus is absent from `data_dir`.
std::optional<AdBlockBenchData> ReadAdBlockBenchData(
    const base::FilePath& data_dir);

// The q-quantile (0 <= q < 1) of `values`, reordering them; 0 when empty.
double Quantile(std::vector<double>& values, double q);

}  // namespace pelva::bench

#endif  // BENCH_SUPPORT_AD_BLOCK_BENCH_DATA_H_
