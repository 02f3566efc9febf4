// A favicon an importer found: its URL, its image as PNG and the pages that
// use it.

#ifndef STANDIN_COMPONENTS_FAVICON_BASE_FAVICON_USAGE_DATA_H_
#define STANDIN_COMPONENTS_FAVICON_BASE_FAVICON_USAGE_DATA_H_

#include <stdint.h>

#include <set>
#include <vector>

#include "url/gurl.h"

namespace favicon_base {

struct FaviconUsageData {
  GURL favicon_url;
  std::vector<uint8_t> png_data;
  std::set<GURL> urls;

  bool operator==(const FaviconUsageData&) const = default;
};

using FaviconUsageDataList = std::vector<FaviconUsageData>;

}  // namespace favicon_base

#endif  // STANDIN_COMPONENTS_FAVICON_BASE_FAVICON_USAGE_DATA_H_
