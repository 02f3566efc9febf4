// The error part of the engine's interface results: a kind and a message.
// Plain values; thread-safe.

#ifndef COMPONENTS_ADBLOCK_ENGINE_INTERNAL_ENGINE_ERROR_H_
#define COMPONENTS_ADBLOCK_ENGINE_INTERNAL_ENGINE_ERROR_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace adblock {

// Values cross the bridge as one byte and must not change.
enum class EngineErrorKind : uint8_t {
  kNone = 0,
  kJson = 1,
  kUtf8 = 2,
  kResource = 3,
};

inline constexpr std::string_view kJsonErrorPrefix = "json error: ";
inline constexpr std::string_view kUtf8ErrorPrefix = "utf-8 encoding error: ";

struct EngineError {
  EngineErrorKind kind = EngineErrorKind::kNone;
  std::string message;  // empty when `kind` is kNone

  bool ok() const { return kind == EngineErrorKind::kNone; }
};

// Nothing when `text` is valid UTF-8; otherwise kUtf8 with its message.
std::optional<EngineError> CheckUtf8(std::string_view text);

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_INTERNAL_ENGINE_ERROR_H_
