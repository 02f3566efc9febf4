/*
 * Writes a base::Value tree into a message and reads it back through a validation context.
 * WriteUnion and ReadUnion handle one value by its tag and recurse through the array and
 * dictionary helpers. The public functions attach a tree to a pointer field of the caller's struct
 * and, when reading, start the depth count at zero. Reading visits wrappers, maps, keys and values
 * in the order in which writing allocated them, so the two halves must be changed together.
 */
#include "mojo/public/cpp/base/values_serialization.h"

#include <string.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mojo/public/cpp/bindings/lib/serialization.h"

namespace mojo::internal {

namespace {

// Offsets from the start of a union, whose first four bytes hold its size.
constexpr size_t kUnionTag = 4;
constexpr size_t kUnionData = 8;
// An 8-byte header and one pointer, to a list's array or a dictionary's map.
constexpr uint32_t kWrapperSize = 16;
// An 8-byte header, then the pointer to the keys at 8 and the pointer to the values at 16.
constexpr uint32_t kMapSize = 24;
// Bounds the recursion of the readers, whose depth would otherwise be set by the message.
constexpr int kMaxDepth = 100;

// These numbers travel in the message, so renumbering them would break a peer that uses the old
// ones.
enum Tag : uint32_t {
  kNone = 0,
  kBool = 1,
  kInt = 2,
  kDouble = 3,
  kString = 4,
  kBinary = 5,
  kDict = 6,
  kList = 7,
};

// Declared ahead because unions, arrays and dictionaries write one another recursively.
void WriteUnion(MessageBuilder* builder, size_t at, const base::Value& value);
void WriteDictAt(MessageBuilder* builder,
                 size_t pointer_offset,
                 const base::Value::Dict& dict);

// An array of inline unions for `values`, each one's data after the array
// in order; returns the array's offset.
template <typename Values>
size_t WriteUnionArray(MessageBuilder* builder, const Values& values) {
  // The array must be sized before its items are written, so pointers to them are collected first.
  // They point into the caller's container, which must stay unchanged meanwhile.
  std::vector<const base::Value*> items;
  for (const auto& item : values) {
    // Dictionary entries are pairs of which only the value goes here; WriteDictAt writes the keys.
    if constexpr (requires { item.second; }) {
      items.push_back(&item.second);
    } else {
      items.push_back(&item);
    }
  }
  // The whole array is allocated before the data of any item, which keeps the unions side by side:
  // item 2 starts 32 bytes after the array header.
  const size_t array =
      builder->AllocateArray(kUnionSize, static_cast<uint32_t>(items.size()));
  for (size_t i = 0; i < items.size(); ++i) {
    WriteUnion(builder, array + kArrayHeaderSize + i * kUnionSize, *items[i]);
  }
  return array;
}

void WriteUnion(MessageBuilder* builder, size_t at, const base::Value& value) {
  builder->WriteUint32(at, kUnionSize);
  const size_t data = at + kUnionData;
  switch (value.type()) {
    case base::Value::Type::NONE:
      builder->WriteUint32(at + kUnionTag, kNone);
      return;
    case base::Value::Type::BOOLEAN:
      builder->WriteUint32(at + kUnionTag, kBool);
      builder->data()[data] = value.GetBool() ? 1 : 0;
      return;
    case base::Value::Type::INTEGER:
      builder->WriteUint32(at + kUnionTag, kInt);
      // The cast keeps the bit pattern: -7 travels as 0xFFFFFFF9, and ReadUnion's cast back to int
      // restores it.
      builder->WriteUint32(data, static_cast<uint32_t>(value.GetInt()));
      return;
    case base::Value::Type::DOUBLE: {
      builder->WriteUint32(at + kUnionTag, kDouble);
      const double number = value.GetDouble();
      uint64_t bits = 0;
      // Copies the bits of the double; a cast to an integer would drop the fraction, making 2.5
      // into 2.
      memcpy(&bits, &number, sizeof(bits));
      builder->WriteUint64(data, bits);
      return;
    }
    case base::Value::Type::STRING:
      builder->WriteUint32(at + kUnionTag, kString);
      WriteString(builder, data, value.GetString());
      return;
    case base::Value::Type::BINARY:
      builder->WriteUint32(at + kUnionTag, kBinary);
      WriteBytes(builder, data, value.GetBlob());
      return;
    case base::Value::Type::DICT:
      builder->WriteUint32(at + kUnionTag, kDict);
      WriteDictAt(builder, data, value.GetDict());
      return;
    case base::Value::Type::LIST: {
      builder->WriteUint32(at + kUnionTag, kList);
      const size_t wrapper = builder->AllocateStruct(kWrapperSize);
      builder->SetPointer(data, wrapper);
      builder->SetPointer(wrapper + 8,
                          WriteUnionArray(builder, value.GetList()));
      return;
    }
  }
}

std::optional<base::Value> ReadUnion(ValidationContext* context,
                                     size_t at,
                                     int depth);
std::optional<base::Value::Dict> ReadDictAt(ValidationContext* context,
                                            size_t pointer_offset,
                                            int depth);

// The inline unions of the array the pointer at `pointer_offset` points to.
std::optional<std::vector<base::Value>> ReadUnionArray(
    ValidationContext* context,
    size_t pointer_offset,
    int depth) {
  size_t array = 0;
  uint32_t count = 0;
  // A zero offset stands for a null pointer, which is refused even where ReadPointer accepts it.
  // An empty list or dictionary still has an array, with a count of 0.
  if (!context->ReadPointer(pointer_offset, &array) || array == 0 ||
      !context->ClaimArray(array, kUnionSize, &count)) {
    return std::nullopt;
  }
  std::vector<base::Value> values;
  for (uint32_t i = 0; i < count; ++i) {
    // Widening the index first keeps the product out of 32-bit arithmetic where size_t is larger.
    // The depth goes on unchanged because the callers have already added one for this level.
    std::optional<base::Value> value = ReadUnion(
        context, array + kArrayHeaderSize + size_t{i} * kUnionSize, depth);
    if (!value) {
      return std::nullopt;
    }
    values.push_back(std::move(*value));
  }
  return values;
}

std::optional<base::Value> ReadUnion(ValidationContext* context,
                                     size_t at,
                                     int depth) {
  // The outermost value has depth 0 and each enclosing list or dictionary adds one, so depth 100
  // is still read and 101 is refused. The size is tested here because claiming an array does not
  // look into its unions.
  if (depth > kMaxDepth || context->ReadUint32(at) != kUnionSize) {
    return std::nullopt;
  }
  const size_t data = at + kUnionData;
  switch (context->ReadUint32(at + kUnionTag)) {
    case kNone:
      return base::Value();
    case kBool:
      // Only bit 0 counts: a byte of 3 reads as true and 2 as false.
      return base::Value((context->ReadByte(data) & 1) != 0);
    case kInt:
      return base::Value(static_cast<int>(context->ReadUint32(data)));
    case kDouble: {
      const uint64_t bits = context->ReadUint64(data);
      double number = 0;
      memcpy(&number, &bits, sizeof(number));
      return base::Value(number);
    }
    case kString: {
      std::string text;
      if (!ReadString(context, data, &text)) {
        return std::nullopt;
      }
      return base::Value(std::move(text));
    }
    case kBinary: {
      std::vector<uint8_t> bytes;
      if (!ReadBytes(context, data, &bytes)) {
        return std::nullopt;
      }
      return base::Value(std::move(bytes));
    }
    case kDict: {
      // The depth is passed on as it is, since ReadDictAt adds the one for its values; the list
      // case below adds it itself.
      std::optional<base::Value::Dict> dict = ReadDictAt(context, data, depth);
      if (!dict) {
        return std::nullopt;
      }
      return base::Value(std::move(*dict));
    }
    case kList: {
      const size_t wrapper = ClaimPointedStruct(context, data, kWrapperSize);
      std::optional<std::vector<base::Value>> values =
          wrapper ? ReadUnionArray(context, wrapper + 8, depth + 1)
                  : std::nullopt;
      if (!values) {
        return std::nullopt;
      }
      base::Value::List list;
      for (base::Value& value : *values) {
        list.Append(std::move(value));
      }
      return base::Value(std::move(list));
    }
    default:
      return std::nullopt;
  }
}

void WriteDictAt(MessageBuilder* builder,
                 size_t pointer_offset,
                 const base::Value::Dict& dict) {
  const size_t wrapper = builder->AllocateStruct(kWrapperSize);
  builder->SetPointer(pointer_offset, wrapper);
  const size_t map = builder->AllocateStruct(kMapSize);
  builder->SetPointer(wrapper + 8, map);
  // Keys and values go into separate arrays matched by index. Both are filled by walking the same
  // unchanged dictionary, so key i belongs to value i.
  std::vector<std::string> keys;
  for (const auto [key, item] : dict) {
    keys.push_back(key);
  }
  WriteStringArray(builder, map + 8, keys);
  builder->SetPointer(map + 16, WriteUnionArray(builder, dict));
}

std::optional<base::Value::Dict> ReadDictAt(ValidationContext* context,
                                            size_t pointer_offset,
                                            int depth) {
  const size_t wrapper =
      ClaimPointedStruct(context, pointer_offset, kWrapperSize);
  // A wrapper of 0 means the claim failed, and the map is then not looked for.
  const size_t map =
      wrapper ? ClaimPointedStruct(context, wrapper + 8, kMapSize) : 0;
  std::vector<std::string> keys;
  if (depth > kMaxDepth || !map ||
      !ReadStringArray(context, map + 8, &keys)) {
    return std::nullopt;
  }
  std::optional<std::vector<base::Value>> values =
      ReadUnionArray(context, map + 16, depth + 1);
  // The loop below pairs the arrays by index, so with fewer values than keys it would run past the
  // end of the values.
  if (!values || values->size() != keys.size()) {
    return std::nullopt;
  }
  base::Value::Dict dict;
  for (size_t i = 0; i < keys.size(); ++i) {
    // Set() would replace the earlier value without a sign, so a repeated key is caught before it.
    if (dict.contains(keys[i])) {
      return std::nullopt;
    }
    dict.Set(keys[i], std::move((*values)[i]));
  }
  return dict;
}

}  // namespace

void WriteDict(MessageBuilder* builder,
               size_t pointer_offset,
               const base::Value::Dict& dict) {
  WriteDictAt(builder, pointer_offset, dict);
}

bool ReadDict(ValidationContext* context,
              size_t pointer_offset,
              base::Value::Dict* out) {
  // The result is built apart from the caller's dictionary and moved there only after everything
  // has been read.
  std::optional<base::Value::Dict> dict =
      ReadDictAt(context, pointer_offset, 0);
  if (!dict) {
    return false;
  }
  *out = std::move(*dict);
  return true;
}

void WriteValue(MessageBuilder* builder,
                size_t pointer_offset,
                const base::Value& value) {
  // A union standing alone is allocated as a 16-byte struct, whose first eight bytes WriteUnion
  // then fills with the size and tag.
  const size_t at = builder->AllocateStruct(kUnionSize);
  builder->SetPointer(pointer_offset, at);
  WriteUnion(builder, at, value);
}

bool ReadValue(ValidationContext* context,
               size_t pointer_offset,
               base::Value* out) {
  const size_t at = ClaimPointedStruct(context, pointer_offset, kUnionSize);
  if (!at) {
    return false;
  }
  std::optional<base::Value> value = ReadUnion(context, at, 0);
  if (!value) {
    return false;
  }
  *out = std::move(*value);
  return true;
}

}  // namespace mojo::internal
