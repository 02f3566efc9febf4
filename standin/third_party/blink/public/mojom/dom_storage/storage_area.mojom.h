// One local-storage area: the key-value pairs of one storage key. Replies
// run before the call returns.
//
//   area->GetAll(base::BindOnce([](std::vector<blink::mojom::KeyValuePtr>) {}));
//
// Threading: the UI thread.
#ifndef STANDIN_THIRD_PARTY_BLINK_PUBLIC_MOJOM_DOM_STORAGE_STORAGE_AREA_MOJOM_H_
#define STANDIN_THIRD_PARTY_BLINK_PUBLIC_MOJOM_DOM_STORAGE_STORAGE_AREA_MOJOM_H_

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/functional/callback.h"

namespace blink::mojom {

struct KeyValue {
  std::string key;
  std::string value;
};
using KeyValuePtr = std::unique_ptr<KeyValue>;

class StorageArea {
 public:
  using GetAllCallback = base::OnceCallback<void(std::vector<KeyValuePtr>)>;

  StorageArea();
  StorageArea(const StorageArea&) = delete;
  StorageArea& operator=(const StorageArea&) = delete;
  ~StorageArea();

  void Put(const std::string& key, const std::string& value);
  void GetAll(GetAllCallback callback);
  void DeleteAll();
  bool empty() const { return entries_.empty(); }

 private:
  std::map<std::string, std::string> entries_;
};

}  // namespace blink::mojom

#endif  // STANDIN_THIRD_PARTY_BLINK_PUBLIC_MOJOM_DOM_STORAGE_STORAGE_AREA_MOJOM_H_
