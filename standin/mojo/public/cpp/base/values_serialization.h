// base::Value in the message layout of mojo/public/cpp/bindings/message.h,
// as the platform's "mojo_base.mojom.Value" union. A union is 16 bytes: its
// size (16, uint32), its tag (uint32), then 8 bytes of data:
//
//   tag 0 none      nothing
//   tag 1 bool      bit 0 of the first byte
//   tag 2 int       int32
//   tag 3 double    IEEE 754 binary64
//   tag 4 string    pointer to a UTF-8 string
//   tag 5 binary    pointer to a byte array
//   tag 6 dict      pointer to a struct {size 16; 8 pointer to a map of
//                   string keys to inline unions}
//   tag 7 list      pointer to a struct {size 16; 8 pointer to an array of
//                   inline unions}
//
// A dictionary standing alone is a pointer to the dict struct above
// ("mojo_base.mojom.DictionaryValue"); a value standing alone (a method's parameter or reply) is a pointer to an
// out-of-line union. Reading refuses an unknown tag, a union whose size is
// not 16, a dictionary key given twice and nesting deeper than 100.
//
// Threading: as MessageBuilder and ValidationContext.

#ifndef STANDIN_MOJO_PUBLIC_CPP_BASE_VALUES_SERIALIZATION_H_
#define STANDIN_MOJO_PUBLIC_CPP_BASE_VALUES_SERIALIZATION_H_

#include <stddef.h>

#include "base/values.h"
#include "mojo/public/cpp/bindings/message.h"

namespace mojo::internal {

// Appends `value` after what is built and points the pointer at
// `pointer_offset` to it.
void WriteValue(MessageBuilder* builder,
                size_t pointer_offset,
                const base::Value& value);

// A required value: a null pointer fails. `*out` is left as it was on
// failure.
[[nodiscard]] bool ReadValue(ValidationContext* context,
                             size_t pointer_offset,
                             base::Value* out);

// The same for a dictionary standing alone.
void WriteDict(MessageBuilder* builder,
               size_t pointer_offset,
               const base::Value::Dict& dict);
[[nodiscard]] bool ReadDict(ValidationContext* context,
                            size_t pointer_offset,
                            base::Value::Dict* out);

}  // namespace mojo::internal

#endif  // STANDIN_MOJO_PUBLIC_CPP_BASE_VALUES_SERIALIZATION_H_
