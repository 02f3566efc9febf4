/*
 * Reads and writes resource packs held as one block of bytes. Loading checks the header, then the
 * whole table, and builds a map from id to a view into `data_`; lookups copy nothing. The views
 * depend on `data_` staying unchanged, so both are replaced together and a failed load leaves both
 * empty. Serialize() produces the layout that LoadFromBytes() accepts.
 */
#include "ui/base/resource/data_pack.h"

#include <cstring>
#include <utility>

#include "base/files/file_util.h"

namespace ui {
namespace {

constexpr char kMagic[4] = {'T', 'P', 'A', 'K'};
constexpr uint32_t kVersion = 1;
constexpr size_t kHeaderSize = 12;
constexpr size_t kEntrySize = 6;

// Goes through unsigned char so that bytes of 0x80 and up are not sign-extended. The top byte is
// widened to uint32_t first, because shifting it by 24 as an int could reach the sign bit.
uint32_t ReadU32(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return b[0] | (b[1] << 8) | (b[2] << 16) | (uint32_t{b[3]} << 24);
}

uint16_t ReadU16(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

void AppendU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) {
    out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  }
}

void AppendU16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

}  // namespace

DataPack::DataPack(ResourceScaleFactor scale_factor)
    : scale_factor_(scale_factor) {}

DataPack::~DataPack() = default;

bool DataPack::LoadFromPath(const base::FilePath& path) {
  std::string bytes;
  if (!base::ReadFileToString(path, &bytes)) {
    return false;
  }
  return LoadFromBytes(std::move(bytes));
}

bool DataPack::LoadFromBytes(std::string bytes) {
  // The old views point into `data_`, so they go before it is replaced.
  entries_.clear();
  data_ = std::move(bytes);
  const size_t size = data_.size();
  if (size < kHeaderSize || std::memcmp(data_.data(), kMagic, 4) != 0 ||
      ReadU32(data_.data() + 4) != kVersion) {
    data_.clear();
    return false;
  }
  const uint64_t count = ReadU32(data_.data() + 8);
  // The extra entry is the end marker. 64-bit arithmetic keeps a huge count from wrapping round to
  // a small table size that would pass the check below.
  const uint64_t table_end = kHeaderSize + (count + 1) * kEntrySize;
  if (table_end > size) {
    data_.clear();
    return false;
  }
  std::map<uint16_t, std::string_view> entries;
  const char* table = data_.data() + kHeaderSize;
  for (uint64_t i = 0; i < count; ++i) {
    const uint16_t id = ReadU16(table + i * kEntrySize);
    const uint32_t begin = ReadU32(table + i * kEntrySize + 2);
    // Reading entry i + 1 stays inside the table even for the last resource, thanks to the end
    // marker.
    const uint32_t end = ReadU32(table + (i + 1) * kEntrySize + 2);
    const bool ids_ascend =
        i == 0 || id > ReadU16(table + (i - 1) * kEntrySize);
    // Equal offsets are accepted and give a zero-length resource. Requiring ascending ids also
    // rules out duplicates.
    if (!ids_ascend || begin < table_end || begin > end || end > size) {
      data_.clear();
      return false;
    }
    entries.emplace(id, std::string_view(data_.data() + begin, end - begin));
  }
  entries_ = std::move(entries);
  return true;
}

std::optional<std::string_view> DataPack::GetStringPiece(
    uint16_t resource_id) const {
  auto it = entries_.find(resource_id);
  if (it == entries_.end()) {
    return std::nullopt;
  }
  return it->second;
}

std::string DataPack::Serialize(
    const std::map<uint16_t, std::string>& resources) {
  std::string out(kMagic, 4);
  AppendU32(out, kVersion);
  AppendU32(out, static_cast<uint32_t>(resources.size()));
  // For {1: "abc", 2: "de"} the table ends at 12 + 3 * 6 = 30, so the offsets are 30 and 33 and
  // the end marker holds 35. The map's order supplies the ascending ids the loader demands.
  uint32_t offset = static_cast<uint32_t>(
      kHeaderSize + (resources.size() + 1) * kEntrySize);
  for (const auto& [id, bytes] : resources) {
    AppendU16(out, id);
    AppendU32(out, offset);
    offset += static_cast<uint32_t>(bytes.size());
  }
  AppendU16(out, 0);
  AppendU32(out, offset);
  for (const auto& [id, bytes] : resources) {
    out += bytes;
  }
  return out;
}

bool DataPack::WritePack(const base::FilePath& path,
                         const std::map<uint16_t, std::string>& resources) {
  return base::WriteFile(path, Serialize(resources));
}

}  // namespace ui
