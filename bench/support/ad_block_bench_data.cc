/*
 * Loads two filter lists and a JSON-lines request corpus into one in-memory value, and picks
 * quantiles out of measured samples. Reading is all or nothing for the three files but lenient for
 * single corpus lines. Each line's type text goes through a fixed name table on its way into a
 * request.
 */
#include "bench/support/ad_block_bench_data.h"

#include <algorithm>
#include <utility>

#include "base/files/file_util.h"
#include "base/json/json_reader.h"
#include "base/strings/string_split.h"
#include "base/values.h"

namespace pelva::bench {

using blink::mojom::ResourceType;

ResourceType ResourceTypeOf(std::string_view corpus_type) {
  static constexpr std::pair<std::string_view, ResourceType> kTypes[] = {
      {"document", ResourceType::kMainFrame},
      {"sub_frame", ResourceType::kSubFrame},
      {"stylesheet", ResourceType::kStylesheet},
      {"script", ResourceType::kScript},
      {"image", ResourceType::kImage},
      {"font", ResourceType::kFontResource},
      {"object", ResourceType::kObject},
      {"media", ResourceType::kMedia},
      {"xhr", ResourceType::kXhr},
      {"fetch", ResourceType::kXhr},
      {"ping", ResourceType::kPing},
  };
  for (const auto& [name, type] : kTypes) {
    if (corpus_type == name) {
      return type;
    }
  }
  return ResourceType::kSubResource;
}

std::optional<AdBlockBenchData> ReadAdBlockBenchData(
    const base::FilePath& data_dir) {
  std::string easylist, easyprivacy, corpus;
  if (!base::ReadFileToString(data_dir.AppendASCII("lists/easylist.txt"),
                              &easylist) ||
      !base::ReadFileToString(data_dir.AppendASCII("lists/easyprivacy.txt"),
                              &easyprivacy) ||
      !base::ReadFileToString(
          data_dir.AppendASCII("requests/annotated-dev.jsonl"), &corpus)) {
    return std::nullopt;
  }
  AdBlockBenchData data;
  // The line break keeps the last rule of the first list from running into the first rule of the
  // second when the first file has no final newline.
  data.lists = easylist + "\n" + easyprivacy;
  for (std::string_view line : base::SplitStringPiece(
           corpus, "\n", base::TRIM_WHITESPACE, base::SPLIT_WANT_NONEMPTY)) {
    std::optional<base::Value::Dict> record = base::JSONReader::ReadDict(line);
    const std::string* url = record ? record->FindString("url") : nullptr;
    const std::string* source =
        record ? record->FindString("sourceUrl") : nullptr;
    const std::string* type = record ? record->FindString("type") : nullptr;
    // A line that fails to parse leaves all three pointers null and is skipped like one that lacks
    // a field, so there can be fewer requests than lines.
    if (!url || !source || !type) {
      continue;
    }
    data.requests.push_back({GURL(*url), *source, ResourceTypeOf(*type)});
  }
  return data;
}

double Quantile(std::vector<double>& values, double q) {
  if (values.empty()) {
    return 0;
  }
  // The index is truncated: 10 values with q = 0.95 give 9.5, so index 9, the largest. With q = 1
  // it would be end(), which has no value to read.
  auto at = values.begin() + static_cast<size_t>(q * values.size());
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

}  // namespace pelva::bench
