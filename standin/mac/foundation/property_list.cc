/*
 * Parses property list bytes with libplist and converts the resulting node tree into base values
 * by recursion. Reading from a file only loads the bytes and passes them to the in-memory path, so
 * both entry points share the size limit and root check. ToValue and ToDict call each other for
 * nested containers and carry the depth along. One node that cannot be converted fails the whole
 * conversion, so callers get a complete dictionary or nullopt.
 */
#include "mac/foundation/property_list.h"

#include <plist/plist.h>

#include <memory>
#include <string>

#include "base/files/file_util.h"

namespace mac {
namespace {

// Nesting beyond this is refused rather than followed: no real bundle
// nests deeper than a handful of levels.
constexpr int kMaxDepth = 64;

struct PlistFree {
  void operator()(plist_t node) const { plist_free(node); }
};
using ScopedPlist = std::unique_ptr<void, PlistFree>;

struct FreeString {
  void operator()(char* text) const { free(text); }
};
using ScopedString = std::unique_ptr<char, FreeString>;

// Declared ahead because ToDict and ToValue are mutually recursive.
std::optional<base::Value> ToValue(plist_t node, int depth);

std::optional<base::Value::Dict> ToDict(plist_t node, int depth) {
  base::Value::Dict dict;
  plist_dict_iter iter = nullptr;
  plist_dict_new_iter(node, &iter);
  if (!iter) {
    return dict;
  }
  while (true) {
    char* raw_key = nullptr;
    plist_t item = nullptr;
    plist_dict_next_item(node, iter, &raw_key, &item);
    // libplist allocates the key for the caller, so it is owned here before any exit from the
    // loop; the item stays part of the tree and is not freed.
    ScopedString key(raw_key);
    // A null item marks the end of the dictionary.
    if (!item) {
      break;
    }
    std::optional<base::Value> value = ToValue(item, depth + 1);
    if (!value || !key) {
      // The iterator is a plain allocation without an owner, so each way out after its creation
      // must free it.
      free(iter);
      return std::nullopt;
    }
    dict.Set(key.get(), std::move(*value));
  }
  free(iter);
  return dict;
}

std::optional<base::Value> ToValue(plist_t node, int depth) {
  // The root's values start at depth 1; a value at depth 64 is still converted and one at 65 fails
  // the whole list, which bounds the recursion on the stack.
  if (depth > kMaxDepth) {
    return std::nullopt;
  }
  switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
      uint8_t value = 0;
      plist_get_bool_val(node, &value);
      return base::Value(value != 0);
    }
    case PLIST_UINT: {
      uint64_t value = 0;
      plist_get_uint_val(node, &value);
      // libplist keeps negative integers as their two's-complement bits.
      const int64_t signed_value = static_cast<int64_t>(value);
      // base::Value integers are 32-bit, so a larger number becomes a double: 3000000000 exceeds
      // 2147483647 and is returned as 3000000000.0.
      if (signed_value >= INT32_MIN && signed_value <= INT32_MAX) {
        return base::Value(static_cast<int>(signed_value));
      }
      return base::Value(static_cast<double>(signed_value));
    }
    case PLIST_REAL: {
      double value = 0;
      plist_get_real_val(node, &value);
      return base::Value(value);
    }
    case PLIST_STRING: {
      char* raw = nullptr;
      plist_get_string_val(node, &raw);
      ScopedString text(raw);
      return base::Value(std::string(text ? text.get() : ""));
    }
    case PLIST_DATE: {
      int32_t sec = 0;
      int32_t usec = 0;
      plist_get_date_val(node, &sec, &usec);
      // Joins seconds and microseconds: 10 and 500000 give 10.5.
      return base::Value(sec + usec / 1e6);
    }
    case PLIST_DATA: {
      char* raw = nullptr;
      uint64_t length = 0;
      plist_get_data_val(node, &raw, &length);
      ScopedString data(raw);
      base::Value::BlobStorage blob;
      // Without a buffer the blob stays empty, which is a valid value and not a failure.
      if (data) {
        blob.assign(data.get(), data.get() + length);
      }
      return base::Value(std::move(blob));
    }
    case PLIST_ARRAY: {
      base::Value::List list;
      const uint32_t size = plist_array_get_size(node);
      for (uint32_t i = 0; i < size; ++i) {
        std::optional<base::Value> item =
            ToValue(plist_array_get_item(node, i), depth + 1);
        if (!item) {
          return std::nullopt;
        }
        list.Append(std::move(*item));
      }
      return base::Value(std::move(list));
    }
    case PLIST_DICT: {
      // Depth is passed unchanged because ToDict adds the level for its items.
      std::optional<base::Value::Dict> dict = ToDict(node, depth);
      if (!dict) {
        return std::nullopt;
      }
      return base::Value(std::move(*dict));
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<base::Value::Dict> DictionaryWithPropertyListBytes(
    std::string_view bytes) {
  if (bytes.empty() || bytes.size() > kMaxPropertyListBytes) {
    return std::nullopt;
  }
  plist_t raw = nullptr;
  // The size check above keeps the length within 1048576 bytes, so the narrowing cast loses
  // nothing.
  plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &raw);
  ScopedPlist root(raw);
  // A failed parse leaves the root null, which must be tested before its type is read.
  if (!root || plist_get_node_type(root.get()) != PLIST_DICT) {
    return std::nullopt;
  }
  return ToDict(root.get(), 0);
}

std::optional<base::Value::Dict> DictionaryWithContentsOfFile(
    const base::FilePath& path) {
  std::string bytes;
  if (!base::ReadFileToStringWithMaxSize(path, &bytes, kMaxPropertyListBytes)) {
    return std::nullopt;
  }
  return DictionaryWithPropertyListBytes(bytes);
}

}  // namespace mac
