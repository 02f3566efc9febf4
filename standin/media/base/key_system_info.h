// A content-decryption key system the renderer can offer pages, as the
// embedder lists them.
//
//   client->GetSupportedKeySystems(frame, base::BindRepeating(&Use));
//
// Threading: the renderer's main thread.

#ifndef MEDIA_BASE_KEY_SYSTEM_INFO_H_
#define MEDIA_BASE_KEY_SYSTEM_INFO_H_

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/functional/callback.h"

namespace media {

class KeySystemInfo {
 public:
  explicit KeySystemInfo(std::string base_key_system_name)
      : base_key_system_name_(std::move(base_key_system_name)) {}
  virtual ~KeySystemInfo() = default;

  // The name pages ask for, without any sub-system suffix.
  const std::string& GetBaseKeySystemName() const {
    return base_key_system_name_;
  }

 private:
  const std::string base_key_system_name_;
};

using KeySystemInfos = std::vector<std::unique_ptr<KeySystemInfo>>;
// Run with the list each time it is delivered.
using GetSupportedKeySystemsCB = base::RepeatingCallback<void(KeySystemInfos)>;

}  // namespace media

#endif  // MEDIA_BASE_KEY_SYSTEM_INFO_H_
