// A resource pack: a file of numbered resources (strings, images, page
// resources) read whole at load. Format, all integers little-endian:
//
//   "TPAK" | u32 version (1) | u32 count |
//   count x { u16 id | u32 offset } | { u16 0 | u32 end } | resource bytes
//
// Offsets are from the start of the file and ascend; entry i's bytes run to
// entry i+1's offset. Ids ascend and are unique.
//
// Immutable after Load(); safe to read from any thread.
#ifndef STANDIN_UI_BASE_RESOURCE_DATA_PACK_H_
#define STANDIN_UI_BASE_RESOURCE_DATA_PACK_H_

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/files/file_path.h"
#include "ui/base/resource/resource_scale_factor.h"

namespace ui {

class DataPack {
 public:
  explicit DataPack(ResourceScaleFactor scale_factor);
  DataPack(const DataPack&) = delete;
  DataPack& operator=(const DataPack&) = delete;
  ~DataPack();

  // False when the file is missing or malformed; the pack is then empty.
  [[nodiscard]] bool LoadFromPath(const base::FilePath& path);
  [[nodiscard]] bool LoadFromBytes(std::string bytes);

  // The resource's bytes; valid while the pack lives.
  std::optional<std::string_view> GetStringPiece(uint16_t resource_id) const;
  size_t size() const { return entries_.size(); }
  ResourceScaleFactor scale_factor() const { return scale_factor_; }

  // Writes a pack holding `resources`; false on an I/O failure.
  [[nodiscard]] static bool WritePack(
      const base::FilePath& path,
      const std::map<uint16_t, std::string>& resources);
  static std::string Serialize(const std::map<uint16_t, std::string>& resources);

 private:
  ResourceScaleFactor scale_factor_;
  std::string data_;
  std::map<uint16_t, std::string_view> entries_;
};

}  // namespace ui

#endif  // STANDIN_UI_BASE_RESOURCE_DATA_PACK_H_
