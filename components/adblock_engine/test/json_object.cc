/*
 * Wraps a RapidJSON document so that tests can look up typed members. Parse puts the document on
 * the heap, and each JsonObject pairs shared ownership of it with a pointer to one value inside.
 * The typed finders go through Member and then test the type, so a missing member and a mistyped
 * one give the same empty result.
 */
#include "components/adblock_engine/test/json_object.h"

#include <rapidjson/document.h>

#include <utility>

#include "components/adblock_engine/parser/list_lines.h"

namespace adblock::test {

// Defined here so that the header needs no RapidJSON include.
struct JsonObject::Document {
  rapidjson::Document dom;
};

namespace {

const rapidjson::Value* Member(const void* object, std::string_view key) {
  const auto& value = *static_cast<const rapidjson::Value*>(object);
  // StringRef borrows the key with its length, so the key needs no terminator and is not copied.
  const auto found = value.FindMember(
      rapidjson::Value(rapidjson::StringRef(key.data(), key.size())));
  return found == value.MemberEnd() ? nullptr : &found->value;
}

}  // namespace

std::optional<JsonObject> JsonObject::Parse(std::string_view text) {
  auto document = std::make_shared<Document>();
  document->dom.Parse(text.data(), text.size());
  if (document->dom.HasParseError() || !document->dom.IsObject())
    return std::nullopt;
  // Taken before the move below, which hands over the pointer but leaves the Document where it is,
  // so root stays valid.
  const void* root = &document->dom;
  return JsonObject(std::move(document), root);
}

size_t JsonObject::size() const {
  return static_cast<const rapidjson::Value*>(value_)->MemberCount();
}

std::optional<bool> JsonObject::FindBool(std::string_view key) const {
  const rapidjson::Value* v = Member(value_, key);
  if (!v || !v->IsBool())
    return std::nullopt;
  return v->GetBool();
}

std::optional<std::string> JsonObject::FindString(std::string_view key) const {
  const rapidjson::Value* v = Member(value_, key);
  if (!v || !v->IsString())
    return std::nullopt;
  // Passing the length keeps NUL characters inside the string.
  return std::string(v->GetString(), v->GetStringLength());
}

std::optional<JsonObject> JsonObject::FindObject(std::string_view key) const {
  const rapidjson::Value* v = Member(value_, key);
  if (!v || !v->IsObject())
    return std::nullopt;
  // The child shares the whole document, so it may outlive the object it was found in.
  return JsonObject(document_, v);
}

std::optional<std::vector<std::string>> JsonObject::FindStrings(
    std::string_view key) const {
  const rapidjson::Value* v = Member(value_, key);
  if (!v || !v->IsArray())
    return std::nullopt;
  std::vector<std::string> out;
  for (const rapidjson::Value& element : v->GetArray()) {
    if (!element.IsString())
      return std::nullopt;
    out.emplace_back(element.GetString(), element.GetStringLength());
  }
  // An empty array gives an empty vector, not nullopt.
  return out;
}

std::set<std::string> CorpusPageUrls(std::string_view corpus) {
  std::set<std::string> pages;
  ForEachListLine(corpus, [&](std::string_view line) {
    const std::optional<JsonObject> request = JsonObject::Parse(line);
    // Objects without a string "sourceUrl" are passed over too.
    if (std::optional<std::string> page =
            request ? request->FindString("sourceUrl") : std::nullopt)
      pages.insert(std::move(*page));
    return true;
  });
  return pages;
}

}  // namespace adblock::test
