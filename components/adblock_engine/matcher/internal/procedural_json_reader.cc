/*
 * Parses the JSON text of one procedural filter by recursive descent over a single forward cursor.
 * The outer function reads the keys of the record, a shared helper reads each operator and the
 * action as type and argument, and two lookups turn type names into enum values. Any failure
 * returns at once with nothing, so a partly filled filter is not handed out and the cursor needs
 * no rewinding.
 */
#include "components/adblock_engine/matcher/internal/procedural_json_reader.h"
#include "components/adblock_engine/internal/unicode.h"

#include <cstdint>
#include <string>

namespace adblock::cosmetic::internal {
namespace {

// A cursor over text it does not own, so the text must outlive it. After a failed String() the
// position is somewhere inside the bad token, and reading should not go on.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  void SkipSpace() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' ||
            text_[pos_] == '\r')) {
      ++pos_;
    }
  }

  // On a mismatch just the white space is skipped, so the caller can try another character at the
  // same place.
  bool Consume(char c) {
    SkipSpace();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  bool AtEnd() {
    SkipSpace();
    return pos_ == text_.size();
  }

  std::optional<std::string> String() {
    if (!Consume('"'))
      return std::nullopt;
    std::string out;
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == '"')
        return out;
      // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and be
      // refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20)
        return std::nullopt;
      if (c != '\\') {
        out.push_back(c);
        continue;
      }
      if (pos_ >= text_.size())
        return std::nullopt;
      switch (text_[pos_++]) {
        case '"':
          out.push_back('"');
          break;
        case '\\':
          out.push_back('\\');
          break;
        case '/':
          out.push_back('/');
          break;
        case 'b':
          out.push_back('\b');
          break;
        case 'f':
          out.push_back('\f');
          break;
        case 'n':
          out.push_back('\n');
          break;
        case 'r':
          out.push_back('\r');
          break;
        case 't':
          out.push_back('\t');
          break;
        case 'u': {
          std::optional<uint32_t> cp = Hex4();
          if (!cp)
            return std::nullopt;
          // Characters past U+FFFF come as two escapes, a high and then a low surrogate. D83D and
          // DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
          if (*cp >= 0xD800 && *cp <= 0xDBFF) {
            if (pos_ + 1 >= text_.size() || text_[pos_] != '\\' ||
                text_[pos_ + 1] != 'u') {
              return std::nullopt;
            }
            pos_ += 2;
            std::optional<uint32_t> low = Hex4();
            if (!low || *low < 0xDC00 || *low > 0xDFFF)
              return std::nullopt;
            *cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
          } else if (*cp >= 0xDC00 && *cp <= 0xDFFF) {
            // A low surrogate with no high one before it is no character and has no valid UTF-8
            // form.
            return std::nullopt;
          }
          adblock::internal::AppendUtf8(*cp, &out);
          break;
        }
        default:
          return std::nullopt;
      }
    }
    return std::nullopt;
  }

 private:
  std::optional<uint32_t> Hex4() {
    // The subtraction cannot wrap, because pos_ does not pass the end of the text. Four digits are
    // required: "00e9" gives 0xE9.
    if (text_.size() - pos_ < 4)
      return std::nullopt;
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[pos_++];
      value <<= 4;
      if (c >= '0' && c <= '9')
        value |= c - '0';
      else if (c >= 'a' && c <= 'f')
        value |= c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        value |= c - 'A' + 10;
      else
        return std::nullopt;
    }
    return value;
  }

  std::string_view text_;
  size_t pos_ = 0;
};

// Reads an object of string-valued "type" and "arg" keys (the shape of an
// operator and of an action). `arg` stays empty when the key is absent.
bool ReadTypeAndArg(Reader& r,
                    std::string* type,
                    std::optional<std::string>* arg) {
  if (!r.Consume('{'))
    return false;
  bool has_type = false;
  if (r.Consume('}'))
    return false;
  // A comma commits to another pair, so one left before the closing brace fails when String()
  // finds no quote.
  do {
    std::optional<std::string> key = r.String();
    if (!key || !r.Consume(':'))
      return false;
    std::optional<std::string> value = r.String();
    if (!value)
      return false;
    // A repeated key finds its value already set and falls through to the refusal below. For "arg"
    // this relies on the caller passing an empty optional.
    if (*key == "type" && !has_type) {
      *type = std::move(*value);
      has_type = true;
    } else if (*key == "arg" && !*arg) {
      *arg = std::move(*value);
    } else {
      return false;
    }
  } while (r.Consume(','));
  return has_type && r.Consume('}');
}

std::optional<CosmeticFilterOperator::Type> OperatorType(
    std::string_view name) {
  // Relies on the enum values running from 0 to kTypeCount - 1 without gaps.
  for (uint8_t i = 0; i < CosmeticFilterOperator::kTypeCount; ++i) {
    const auto type = static_cast<CosmeticFilterOperator::Type>(i);
    if (CosmeticFilterOperator::Name(type) == name)
      return type;
  }
  return std::nullopt;
}

std::optional<CosmeticFilterAction::Type> ActionType(std::string_view name) {
  using Type = CosmeticFilterAction::Type;
  // The types are listed by hand, so a new action type must be added here, or filters that use it
  // will be refused.
  for (Type type :
       {Type::kRemove, Type::kStyle, Type::kRemoveAttr, Type::kRemoveClass}) {
    if (CosmeticFilterAction::Name(type) == name)
      return type;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ProceduralOrActionFilter> ReadProceduralJson(
    std::string_view text) {
  Reader r(text);
  ProceduralOrActionFilter filter;
  bool has_selector = false;
  // Serves just to refuse a second "action" key; a filter without an action is accepted.
  bool has_action = false;
  if (!r.Consume('{') || r.Consume('}'))
    return std::nullopt;
  do {
    std::optional<std::string> key = r.String();
    if (!key || !r.Consume(':'))
      return std::nullopt;
    if (*key == "selector" && !has_selector) {
      has_selector = true;
      if (!r.Consume('['))
        return std::nullopt;
      if (r.Consume(']'))
        return std::nullopt;  // a stored rule has at least one step
      do {
        std::string type;
        std::optional<std::string> arg;
        // An operator needs its "arg" key, but an empty string is a valid value for it.
        if (!ReadTypeAndArg(r, &type, &arg) || !arg)
          return std::nullopt;
        std::optional<CosmeticFilterOperator::Type> op = OperatorType(type);
        if (!op)
          return std::nullopt;
        // Steps are kept in the order of the text.
        filter.selector.push_back({*op, std::move(*arg)});
      } while (r.Consume(','));
      if (!r.Consume(']'))
        return std::nullopt;
    } else if (*key == "action" && !has_action) {
      has_action = true;
      std::string type;
      std::optional<std::string> arg;
      if (!ReadTypeAndArg(r, &type, &arg))
        return std::nullopt;
      std::optional<CosmeticFilterAction::Type> action = ActionType(type);
      if (!action)
        return std::nullopt;
      // "remove" carries no argument; the others need one.
      if ((*action == CosmeticFilterAction::Type::kRemove) != !arg)
        return std::nullopt;
      // The fallback to "" is reached for "remove" alone, as the test above has refused the other
      // types without an argument.
      filter.action = CosmeticFilterAction{*action, arg.value_or("")};
    } else {
      return std::nullopt;
    }
  } while (r.Consume(','));
  if (!r.Consume('}') || !has_selector || !r.AtEnd())
    return std::nullopt;
  return filter;
}

}  // namespace adblock::cosmetic::internal
