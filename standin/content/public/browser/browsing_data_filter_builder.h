// Which origins a removal reaches: those listed (delete mode) or all but
// those listed (preserve mode), by origin or by registrable domain, in one
// storage partition or every one.
//
//   auto filter = content::BrowsingDataFilterBuilder::Create(
//       content::BrowsingDataFilterBuilder::Mode::kDelete);
//   filter->AddRegisterableDomain("example.com");
//   filter->MatchesURL(GURL("https://www.example.com/"));  // true
//
// Threading: built and read on the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_BROWSING_DATA_FILTER_BUILDER_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_BROWSING_DATA_FILTER_BUILDER_H_

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "content/public/browser/storage_partition_config.h"
#include "url/origin.h"

class GURL;

namespace content {

class BrowsingDataFilterBuilder {
 public:
  enum class Mode {
    // Only the listed origins and domains.
    kDelete,
    // Everything but the listed origins and domains.
    kPreserve,
  };
  // Whether an origin's data embedded under other sites counts as its own.
  enum class OriginMatchingMode {
    kThirdPartiesIncluded,
    kOriginInAllContexts,
    kThirdPartiesOnly,
  };

  static std::unique_ptr<BrowsingDataFilterBuilder> Create(Mode mode);
  BrowsingDataFilterBuilder(const BrowsingDataFilterBuilder&) = delete;
  BrowsingDataFilterBuilder& operator=(const BrowsingDataFilterBuilder&) =
      delete;
  ~BrowsingDataFilterBuilder();

  void AddOrigin(const url::Origin& origin);
  void AddRegisterableDomain(const std::string& domain);
  void SetStoragePartitionConfig(
      const StoragePartitionConfig& storage_partition_config);
  void SetOriginMatchingMode(OriginMatchingMode mode) { matching_mode_ = mode; }

  Mode GetMode() const { return mode_; }
  OriginMatchingMode GetOriginMatchingMode() const { return matching_mode_; }
  const std::set<url::Origin>& GetOrigins() const { return origins_; }
  const std::set<std::string>& GetRegisterableDomains() const {
    return domains_;
  }
  // Null: every partition.
  const std::optional<StoragePartitionConfig>& GetStoragePartitionConfig()
      const {
    return storage_partition_config_;
  }
  // A preserve-mode filter with nothing listed: the removal reaches all.
  bool MatchesAllOriginsAndDomains() const;
  // Whether data of `url` is removed.
  bool MatchesURL(const GURL& url) const;

 private:
  explicit BrowsingDataFilterBuilder(Mode mode);

  const Mode mode_;
  OriginMatchingMode matching_mode_ = OriginMatchingMode::kThirdPartiesIncluded;
  std::set<url::Origin> origins_;
  std::set<std::string> domains_;
  std::optional<StoragePartitionConfig> storage_partition_config_;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_BROWSING_DATA_FILTER_BUILDER_H_
