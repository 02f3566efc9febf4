// JsonObject: a parsed JSON object for tests that check the engine's JSON
// answers (the per-page cosmetic answer, corpus lines). RapidJSON underneath,
// with just the lookups those checks make; a member of the wrong type reads
// as absent.
//
//   std::optional<JsonObject> page = JsonObject::Parse(json);
//   EXPECT_EQ(page->FindBool("generichide"), false);
//   page->FindStrings("hide_selectors");  // {".ad", ...}
//
// Copyable; copies and the objects found in one share the parsed document.
// Used on one thread.

#ifndef COMPONENTS_ADBLOCK_ENGINE_TEST_JSON_OBJECT_H_
#define COMPONENTS_ADBLOCK_ENGINE_TEST_JSON_OBJECT_H_

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace adblock::test {

class JsonObject {
 public:
  // Nothing unless `text` is one JSON object (white space around it allowed).
  static std::optional<JsonObject> Parse(std::string_view text);

  size_t size() const;
  bool empty() const { return size() == 0; }

  std::optional<bool> FindBool(std::string_view key) const;
  std::optional<std::string> FindString(std::string_view key) const;
  std::optional<JsonObject> FindObject(std::string_view key) const;
  // An array of strings; nothing when absent, not an array, or when one of
  // its elements is not a string.
  std::optional<std::vector<std::string>> FindStrings(
      std::string_view key) const;

 private:
  struct Document;
  JsonObject(std::shared_ptr<const Document> document, const void* value)
      : document_(std::move(document)), value_(value) {}

  std::shared_ptr<const Document> document_;
  const void* value_;  // a rapidjson::Value of `document_`
};

// The distinct "sourceUrl" values of a JSON-lines request corpus: the pages
// its requests come from. Lines that are not objects are skipped.
std::set<std::string> CorpusPageUrls(std::string_view corpus);

}  // namespace adblock::test

#endif  // COMPONENTS_ADBLOCK_ENGINE_TEST_JSON_OBJECT_H_
