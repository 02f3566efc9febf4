// Temporary stand-in of base::JSONReader for the preference system; see
// README.md. Strict RFC 8259 JSON, nesting at most 200 deep.
#ifndef PREFS_BASE_SHIM_BASE_JSON_JSON_READER_H_
#define PREFS_BASE_SHIM_BASE_JSON_JSON_READER_H_

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "base/values.h"

namespace base {

class JSONReader {
 public:
  struct Error {
    std::string message;
    int line = 0;
    int column = 0;
  };

  // The subset of base::expected<Value, Error> that callers use.
  class Result {
   public:
    explicit Result(Value value) : data_(std::move(value)) {}
    explicit Result(Error error) : data_(std::move(error)) {}
    bool has_value() const { return data_.index() == 0; }
    Value& operator*() & { return std::get<0>(data_); }
    Value&& operator*() && { return std::move(std::get<0>(data_)); }
    Value* operator->() { return &std::get<0>(data_); }
    const Error& error() const { return std::get<1>(data_); }

   private:
    std::variant<Value, Error> data_;
  };

  static std::optional<Value> Read(std::string_view json);
  static Result ReadAndReturnValueWithError(std::string_view json);
};

}  // namespace base

#endif  // PREFS_BASE_SHIM_BASE_JSON_JSON_READER_H_
