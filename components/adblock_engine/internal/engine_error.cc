/*
 * Turns a UTF-8 validation failure into an EngineError of kind kUtf8, whose message is the fixed
 * prefix followed by the validator's description.
 */
#include "components/adblock_engine/internal/engine_error.h"

#include "components/adblock_engine/internal/unicode.h"

namespace adblock {

std::optional<EngineError> CheckUtf8(std::string_view text) {
  const std::optional<internal::Utf8Error> error = internal::ValidateUtf8(text);
  if (!error)
    return std::nullopt;
  return EngineError{
      EngineErrorKind::kUtf8,
      std::string(kUtf8ErrorPrefix) + internal::Utf8ErrorDescription(*error)};
}

}  // namespace adblock
