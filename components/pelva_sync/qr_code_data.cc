/*
 * Builds the JSON text of a QR code from the seed's hex digits and an expiry, and zeroes the
 * digits when the object ends.
 */
#include "components/pelva_sync/qr_code_data.h"

#include <openssl/crypto.h>

#include <optional>
#include <utility>

#include "base/json/json_writer.h"
#include "base/logging.h"
#include "base/strings/string_number_conversions.h"
#include "base/values.h"

namespace pelva_sync {

namespace {

// Whole seconds, the rest cut off: 1652142600999 ms gives 1652142600. The null time needs its own
// case, as its internal zero lies far before 1970.
int64_t SecondsSinceUnixEpoch(base::Time time) {
  if (time.is_null()) {
    return 0;
  }
  return time.InMillisecondsSinceUnixEpoch() / 1000;
}

}  // namespace

QrCodeData::QrCodeData(std::string sync_code_hex, base::Time not_after)
    : sync_code_hex(std::move(sync_code_hex)), not_after(not_after) {}

QrCodeData::~QrCodeData() {
  OPENSSL_cleanse(sync_code_hex.data(), sync_code_hex.size());
}

std::string QrCodeData::ToJson() const {
  base::Value::Dict dict;
  dict.Set("version", base::NumberToString(version));
  dict.Set("sync_code_hex", sync_code_hex);
  // Written as text because base::Value has no 64-bit integer.
  dict.Set("not_after", base::NumberToString(SecondsSinceUnixEpoch(not_after)));
  std::optional<std::string> json = base::WriteJson(dict);
  if (!json) {
    LOG(ERROR) << "Writing QR data to JSON failed";
    return std::string();
  }
  return std::move(*json);
}

}  // namespace pelva_sync
