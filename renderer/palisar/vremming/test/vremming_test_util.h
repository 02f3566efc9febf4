// Caches for tests: a content-settings client with fixed levels and a cache
// made for a site with it.

#ifndef RENDERER_PALISAR_VREMMING_TEST_VREMMING_TEST_UTIL_H_
#define RENDERER_PALISAR_VREMMING_TEST_VREMMING_TEST_UTIL_H_

#include <stdint.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "renderer/palisar/vremming/pelva_session_cache.h"
#include "url/gurl.h"

namespace pelva_palisar {

// Answers `levels` for the types it lists and `default_level` for others.
class FixedLevelSource : public VremmingLevelSource {
 public:
  explicit FixedLevelSource(
      VremmingLevel default_level,
      std::map<ContentSettingsType, VremmingLevel> levels = {})
      : default_level_(default_level), levels_(std::move(levels)) {}

  VremmingLevel GetPelvaVremmingLevel(ContentSettingsType type) override {
    ++calls_;
    auto it = levels_.find(type);
    return it != levels_.end() ? it->second : default_level_;
  }

  int calls() const { return calls_; }

 private:
  VremmingLevel default_level_;
  std::map<ContentSettingsType, VremmingLevel> levels_;
  int calls_ = 0;
};

// The cache of a page on https://`site`/.
inline std::unique_ptr<PelvaSessionCache> MakeCacheForTesting(
    VremmingLevel default_level,
    std::map<ContentSettingsType, VremmingLevel> levels = {},
    const std::string& site = "a.com",
    uint64_t token = 1) {
  FixedLevelSource client(default_level, std::move(levels));
  return std::make_unique<PelvaSessionCache>(PelvaSessionCache::Inputs{
      .top_origin = url::Origin::Create(GURL("https://" + site + "/")),
      .session_key = token,
      .client = &client});
}

}  // namespace pelva_palisar

#endif  // RENDERER_PALISAR_VREMMING_TEST_VREMMING_TEST_UTIL_H_
