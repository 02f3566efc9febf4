// Feeds the list-subscription records of a local-state file to
// SubscriptionInfoFromDict: the input is the file's JSON, read as the
// preference store reads it. Whatever the records hold, a record read back
// from what it writes must be the same record.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/check.h"
#include "base/json/json_reader.h"
#include "base/logging.h"
#include "components/pelva_palisar/browser/ad_block_subscription_info.h"
#include "url/gurl.h"

namespace {

bool SameRecord(const pelva_palisar::SubscriptionInfo& a,
                const pelva_palisar::SubscriptionInfo& b) {
  return a.subscription_url == b.subscription_url &&
         a.last_update_attempt == b.last_update_attempt &&
         a.last_successful_update_attempt ==
             b.last_successful_update_attempt &&
         a.enabled == b.enabled && a.homepage == b.homepage &&
         a.title == b.title && a.expires == b.expires;
}

void ReadRecords(const base::Value::Dict& subscriptions) {
  for (const auto [spec, value] : subscriptions) {
    if (!value.is_dict()) {
      continue;
    }
    const GURL url(spec);
    const pelva_palisar::SubscriptionInfo info =
        pelva_palisar::SubscriptionInfoFromDict(url, value.GetDict());
    CHECK_LE(info.expires, pelva_palisar::kSubscriptionMaxExpiresHours);
    const pelva_palisar::SubscriptionInfo again =
        pelva_palisar::SubscriptionInfoFromDict(
            url, pelva_palisar::SubscriptionInfoToDict(info));
    CHECK(SameRecord(info, again));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    logging::SetMinLogLevel(logging::LOGGING_FATAL);
    return true;
  }();
  (void)quiet;
  std::optional<base::Value> file = base::JSONReader::Read(
      std::string_view(reinterpret_cast<const char*>(data), size));
  if (!file || !file->is_dict()) {
    return 0;
  }
  // The key where local state keeps them, and the top level, so that short
  // inputs reach the converter too.
  if (const base::Value::Dict* subscriptions =
          file->GetDict().FindDictByDottedPath(
              "pelva.ad_block.list_subscriptions")) {
    ReadRecords(*subscriptions);
  }
  ReadRecords(file->GetDict());
  return 0;
}
