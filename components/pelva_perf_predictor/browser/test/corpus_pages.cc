/*
 * Turns a JSON-lines file of annotated requests into pages, each holding the requests that share
 * its source URL, in file order. Every request gets the same fixed body and received sizes, so
 * only its URL, type and filters vary. A separate function adds the resource pack to the shared
 * ResourceBundle.
 */
#include "components/pelva_perf_predictor/browser/test/corpus_pages.h"

#include <fstream>
#include <map>

#include "base/files/file_path.h"
#include "base/json/json_reader.h"
#include "base/values.h"
#include "ui/base/resource/resource_bundle.h"

namespace pelva_perf_predictor::test {

namespace {

using network::mojom::RequestDestination;

RequestDestination DestinationOf(const std::string& type) {
  if (type == "script")
    return RequestDestination::kScript;
  if (type == "image")
    return RequestDestination::kImage;
  if (type == "stylesheet")
    return RequestDestination::kStyle;
  if (type == "font")
    return RequestDestination::kFont;
  if (type == "media")
    return RequestDestination::kVideo;
  if (type == "document")
    return RequestDestination::kIframe;
  // Also reached when a record has no type, because the caller then passes an empty string.
  return RequestDestination::kEmpty;
}

}  // namespace

std::vector<CorpusPage> ReadCorpusPages(const std::string& data_dir) {
  std::vector<CorpusPage> pages;
  std::map<std::string, size_t> index;
  std::ifstream file(data_dir + "/requests/annotated-dev.jsonl");
  std::string line;
  // A file that cannot be opened ends the loop at once, giving an empty result.
  while (std::getline(file, line)) {
    std::optional<base::Value::Dict> record = base::JSONReader::ReadDict(line);
    if (!record) {
      continue;
    }
    const std::string* source = record->FindString("sourceUrl");
    const std::string* url = record->FindString("url");
    const std::string* type = record->FindString("type");
    if (!source || !url) {
      continue;
    }
    // The map stores positions, not pointers, since growing `pages` may move its elements. The
    // size taken before the push is the new page's index.
    auto [it, added] = index.try_emplace(*source, pages.size());
    if (added) {
      pages.push_back({GURL(*source), {}});
    }
    CorpusRequest request;
    request.url = *url;
    if (const base::Value::List* filters = record->FindList("filters")) {
      for (const base::Value& filter : *filters) {
        // One string filter without the "@@" exception prefix is enough to mark the request
        // blocked, even if exceptions are listed beside it.
        request.blocked |=
            filter.is_string() && !filter.GetString().starts_with("@@");
      }
    }
    request.load.final_url = GURL(*url);
    request.load.request_destination = DestinationOf(type ? *type : "");
    request.load.raw_body_bytes = kCorpusBodyBytes;
    request.load.total_received_bytes = kCorpusReceivedBytes;
    pages[it->second].requests.push_back(std::move(request));
  }
  return pages;
}

bool LoadShippedResources(const std::string& framework_dir) {
  ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
  ui::ResourceBundle::GetSharedInstance().AddDataPackFromPath(
      base::FilePath(framework_dir)
          .Append("Resources")
          .Append("pelva_resources.pak"),
      ui::kScaleFactorNone);
  return !ui::ResourceBundle::GetSharedInstance().loaded_packs().empty();
}

}  // namespace pelva_perf_predictor::test
