// The shared request corpus (annotated-dev.jsonl) as the predictor sees it:
// one page per "sourceUrl", in the file's order, each request a block (a
// line listing a rule that is no "@@" exception) or a load of the kind its
// "type" names.
//
//   std::vector<CorpusPage> pages = ReadCorpusPages(TESSAL_TEST_DATA_DIR);
//
// For tests and benchmarks only. Threading: any.

#ifndef COMPONENTS_PELVA_PERF_PREDICTOR_BROWSER_TEST_CORPUS_PAGES_H_
#define COMPONENTS_PELVA_PERF_PREDICTOR_BROWSER_TEST_CORPUS_PAGES_H_

#include <string>
#include <vector>

#include "third_party/blink/public/mojom/loader/resource_load_info.mojom.h"
#include "url/gurl.h"

namespace pelva_perf_predictor::test {

// The corpus has no sizes: every load is this small, fixed one.
inline constexpr int64_t kCorpusBodyBytes = 4000;
inline constexpr int64_t kCorpusReceivedBytes = 4500;

struct CorpusRequest {
  bool blocked = false;
  std::string url;
  // The load's record, with its destination and the fixed sizes.
  blink::mojom::ResourceLoadInfo load;
};

struct CorpusPage {
  GURL url;
  std::vector<CorpusRequest> requests;
};

// The pages of `data_dir`/requests/annotated-dev.jsonl; empty when the file
// is absent.
std::vector<CorpusPage> ReadCorpusPages(const std::string& data_dir);

// Makes the shared resource bundle with the framework's pelva_resources.pak
// at `framework_dir`; false when the pack did not load.
// REQUIRES: no shared bundle yet.
bool LoadShippedResources(const std::string& framework_dir);

}  // namespace pelva_perf_predictor::test

#endif  // COMPONENTS_PELVA_PERF_PREDICTOR_BROWSER_TEST_CORPUS_PAGES_H_
