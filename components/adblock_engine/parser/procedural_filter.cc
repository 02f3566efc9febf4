/*
 * Turns a procedural rule into compact JSON and holds the names used in it. ToJson walks the steps
 * in order, looks up each type's name and passes it with the text to AppendTypedObject, which
 * appends to the one output string; the action takes the same path. The name tables are indexed by
 * tag value, so their order must match the enums.
 */
#include "components/adblock_engine/parser/procedural_filter.h"

#include "components/adblock_engine/internal/json_string.h"

namespace adblock::cosmetic {
namespace {

// A surplus name does not compile, but a forgotten one leaves an empty name at the end.
constexpr std::string_view kOperatorNames[CosmeticFilterOperator::kTypeCount] =
    {
        "css-selector", "has-text",           "matches-attr",
        "matches-css",  "matches-css-before", "matches-css-after",
        "matches-path", "min-text-length",    "upward",
        "xpath",
};

constexpr std::string_view kActionNames[] = {
    "remove",
    "style",
    "remove-attr",
    "remove-class",
};

constexpr std::string_view kTypeKey = "type";
constexpr std::string_view kArgKey = "arg";
constexpr std::string_view kSelectorKey = "selector";
constexpr std::string_view kActionKey = "action";

// {"type":NAME,"arg":TEXT}, or {"type":NAME} when `text` is null.
void AppendTypedObject(std::string_view name,
                       const std::string* text,
                       std::string* out) {
  out->push_back('{');
  AppendJsonString(kTypeKey, out);
  out->push_back(':');
  AppendJsonString(name, out);
  if (text) {
    out->push_back(',');
    AppendJsonString(kArgKey, out);
    out->push_back(':');
    AppendJsonString(*text, out);
  }
  out->push_back('}');
}

}  // namespace

// static
std::string_view CosmeticFilterOperator::Name(Type type) {
  // REQUIRES: `type` is one of the named values; the index is not checked.
  return kOperatorNames[static_cast<uint8_t>(type)];
}

// static
std::string_view CosmeticFilterAction::Name(Type type) {
  return kActionNames[static_cast<uint8_t>(type)];
}

std::string ProceduralOrActionFilter::ToJson() const {
  std::string out;
  out.push_back('{');
  AppendJsonString(kSelectorKey, &out);
  out.append(":[");
  for (size_t i = 0; i < selector.size(); ++i) {
    if (i > 0) {
      out.push_back(',');
    }
    AppendTypedObject(CosmeticFilterOperator::Name(selector[i].type),
                      &selector[i].text, &out);
  }
  out.push_back(']');
  if (action) {
    out.push_back(',');
    AppendJsonString(kActionKey, &out);
    out.push_back(':');
    // Only kRemove passes null and so gets no "arg". Other actions write theirs even when empty,
    // as in {"type":"remove-attr","arg":""}.
    AppendTypedObject(CosmeticFilterAction::Name(action->type),
                      action->type == CosmeticFilterAction::Type::kRemove
                          ? nullptr
                          : &action->text,
                      &out);
  }
  out.push_back('}');
  return out;
}

}  // namespace adblock::cosmetic
