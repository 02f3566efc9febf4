// The QR payload of a sync code: the seed in hexadecimal, an expiry, and the
// format version, written as one line of JSON that the settings page draws.
//
//   QrCodeData data(seed_hex, base::Time::Now() + base::Minutes(30));
//   std::string json = data.ToJson();
//   // {"not_after":"1652141600","sync_code_hex":"4A…","version":"2"}
//
// The hex text is the seed itself: never log it.
// Threading: a plain value.

#ifndef COMPONENTS_PELVA_SYNC_QR_CODE_DATA_H_
#define COMPONENTS_PELVA_SYNC_QR_CODE_DATA_H_

#include <string>

#include "base/time/time.h"

namespace pelva_sync {

struct QrCodeData {
  static constexpr int kCurrentVersion = 2;

  QrCodeData(std::string sync_code_hex, base::Time not_after);
  QrCodeData(const QrCodeData&) = delete;
  QrCodeData& operator=(const QrCodeData&) = delete;
  ~QrCodeData();

  // Every member a string, in key order, not_after in whole seconds since
  // the Unix epoch (0 for the null time); empty text if writing fails.
  std::string ToJson() const;

  int version = kCurrentVersion;
  // 64 upper-case hexadecimal digits.
  std::string sync_code_hex;
  base::Time not_after;
};

}  // namespace pelva_sync

#endif  // COMPONENTS_PELVA_SYNC_QR_CODE_DATA_H_
