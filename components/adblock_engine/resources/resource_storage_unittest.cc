/*
 * Tests the resource storage from list text to data URL. Tables of accepted and refused JSON go
 * through FromJson, single records go through Add, and a fixture with several kinds and
 * permissions serves the lookup cases. The last tests load a shared list from the test data,
 * compare the storage with a separate parse of the same text, and run its scripts through the
 * scriptlet assembly; they are skipped when that file is absent.
 */
#include "components/adblock_engine/resources/resource_storage.h"

#include <string>
#include <vector>

#include "components/adblock_engine/internal/base64.h"
#include "components/adblock_engine/resources/scriptlet_assembly.h"
#include "components/adblock_engine/test/test_data.h"
#include "gtest/gtest.h"
#include "rapidjson/document.h"

namespace adblock {
namespace {

using ListErrorKind = ResourceListError::Kind;

// EncodeBase64 appends to its output, so the string has to start empty.
std::string Base64(std::string_view bytes) {
  std::string out;
  internal::EncodeBase64(bytes, &out);
  return out;
}

// Takes the decoded bytes and encodes them itself, so a record built here passes the base64 check
// and a test can aim at the rules around it. Cases about the base64 form fill a Resource by hand
// instead.
Resource MakeResource(std::string name,
                      ResourceKind kind,
                      std::string_view bytes,
                      std::vector<std::string> aliases = {},
                      std::vector<std::string> dependencies = {},
                      uint8_t permission = 0) {
  // The values follow the field order of Resource, where the content stands between the kind and
  // the dependencies.
  return Resource{std::move(name), std::move(aliases),      kind,
                  Base64(bytes),   std::move(dependencies), permission};
}

// These three cover the combinations that Add tells apart among MIME types: text that may have
// dependencies, text that may not, and raw bytes that may not.
constexpr ResourceKind kJs =
    ResourceKind::Mime(MimeType::kApplicationJavascript);
constexpr ResourceKind kPlain = ResourceKind::Mime(MimeType::kTextPlain);
constexpr ResourceKind kPng = ResourceKind::Mime(MimeType::kImagePng);

// ---- Reading the list ----

// "QQ==" is the base64 form of the letter "A".
struct AcceptedList {
  std::string_view json;
  std::string_view name;  // found after reading; empty for none
  // Counts canonical entries only: the record with the aliases "b" and "c" still makes 1.
  size_t size;
};

// Key order is free, and a template is written either as the string "template" or as an object
// whose "template" is null. A MIME text the engine does not know, such as "x", is no reason to
// refuse a list. In the last row the unpadded "QQ" costs only its own record, so the size is 1 and
// "b" is found.
constexpr AcceptedList kAccepted[] = {
    {"[]", "", 0},
    {" \t\r\n[ ] \n", "", 0},
    {R"([{"name":"a","kind":{"mime":"text/plain"},"content":"QQ=="}])", "a", 1},
    {R"([{"content":"QQ==","kind":"template","name":"a"}])", "a", 1},
    {R"([{"name":"a","kind":{"template":null},"content":"QQ=="}])", "a", 1},
    {R"([{"name":"a","aliases":["b","c"],"kind":{"mime":"text/plain"},
         "content":"QQ==","dependencies":[],"permission":255}])",
     "c", 1},
    // Unknown keys are skipped with values of any shape, repeated or not.
    {R"([{"name":"a","x":{"y":[1,{"z":null}]},"x":2,"kind":{"mime":"x"},
         "content":"QQ==","note":"n"}])",
     "a", 1},
    // The array form, trailing defaults left out.
    {R"([["a",[],{"mime":"text/plain"},"QQ=="]])", "a", 1},
    {R"([["a",["b"],"template","QQ==",["c"]]])", "b", 1},
    {R"([["a",[],"template","QQ==",[],7]])", "a", 1},
    {R"([{"name":"\u00e9\ud83d\ude00","kind":"template","content":"QQ=="}])",
     "\xC3\xA9\xF0\x9F\x98\x80", 1},
    // A record that Add rejects does not make the list unacceptable.
    {R"([{"name":"a","kind":"template","content":"QQ"},
         {"name":"b","kind":"template","content":"QQ=="}])",
     "b", 1},
};

TEST(ResourceListTest, AcceptsWellFormedLists) {
  for (const AcceptedList& c : kAccepted) {
    ResourceStorageResult storage = ResourceStorage::FromJson(c.json);
    // error() may only be called on a refused list. The streamed text is evaluated only when the
    // assertion fails, so a good storage never gets there.
    ASSERT_TRUE(storage) << c.json << ": " << storage.error().message;
    EXPECT_EQ(storage->size(), c.size) << c.json;
    if (!c.name.empty()) {
      // GetResource does not look at permissions, so the record with permission 255 is found here
      // by its alias "c".
      EXPECT_TRUE(storage->GetResource(c.name)) << c.json;
    }
  }
}

struct RefusedList {
  std::string_view json;
  ListErrorKind kind;
};

constexpr std::string_view kRecordTail =
    R"("kind":"template","content":"QQ=="})";

// The rows go from faults of the whole text to faults of one record, and the kind tells how far
// reading got: bytes that are not UTF-8, text that is not one JSON value, a value that is not an
// array, a record that breaks a rule. The rows with a zero byte give their length, since a view
// made from the literal alone would end at the zero. A lone surrogate escape in a name counts as a
// record fault, and a permission of 1.0 is refused although its value is whole.
const RefusedList kRefused[] = {
    {"\xFF", ListErrorKind::kInvalidUtf8},
    {"[\"\xC3\"]", ListErrorKind::kInvalidUtf8},
    {"", ListErrorKind::kInvalidJson},
    {"[", ListErrorKind::kInvalidJson},
    {"[] x", ListErrorKind::kInvalidJson},
    {"[] []", ListErrorKind::kInvalidJson},
    {std::string_view("[]\0", 3), ListErrorKind::kInvalidJson},
    {std::string_view("[\0]", 3), ListErrorKind::kInvalidJson},
    {"[1,]", ListErrorKind::kInvalidJson},
    {"[/* c */]", ListErrorKind::kInvalidJson},
    {"\xEF\xBB\xBF[]", ListErrorKind::kInvalidJson},
    {"{}", ListErrorKind::kNotAnArray},
    {"null", ListErrorKind::kNotAnArray},
    {"\"[]\"", ListErrorKind::kNotAnArray},
    {"[1]", ListErrorKind::kInvalidRecord},
    {"[null]", ListErrorKind::kInvalidRecord},
    {R"([{"name":"a","name":"b",)"
     "\"kind\":\"template\",\"content\":\"QQ==\"}]",
     ListErrorKind::kInvalidRecord},
    {R"([{"name":"a","kind":"template","content":"QQ==","content":"QQ=="}])",
     ListErrorKind::kInvalidRecord},
    {R"([{"name":"a","aliases":null,"kind":"template","content":"QQ=="}])",
     ListErrorKind::kInvalidRecord},
    {R"([{"name":"a","aliases":"b","kind":"template","content":"QQ=="}])",
     ListErrorKind::kInvalidRecord},
    {R"([{"name":"a","aliases":[1],"kind":"template","content":"QQ=="}])",
     ListErrorKind::kInvalidRecord},
    {R"([{"name":"a","dependencies":{},"kind":"template","content":"QQ=="}])",
     ListErrorKind::kInvalidRecord},
    {R"([{"name":1,"kind":"template","content":"QQ=="}])",
     ListErrorKind::kInvalidRecord},
    {R"([{"name":"a","kind":"template","content":null}])",
     ListErrorKind::kInvalidRecord},
    {R"([{"name":"\udc00","kind":"template","content":"QQ=="}])",
     ListErrorKind::kInvalidRecord},
    {R"([{"name":"a","kind":"template","content":"QQ==","permission":256}])",
     ListErrorKind::kInvalidRecord},
    {R"([{"name":"a","kind":"template","content":"QQ==","permission":-1}])",
     ListErrorKind::kInvalidRecord},
    {R"([{"name":"a","kind":"template","content":"QQ==","permission":1.0}])",
     ListErrorKind::kInvalidRecord},
    {R"([{"name":"a","kind":"template","content":"QQ==","permission":"1"}])",
     ListErrorKind::kInvalidRecord},
    {R"([{"name":"a","kind":"mime","content":"QQ=="}])",
     ListErrorKind::kInvalidRecord},
    {R"([{"name":"a","kind":"text/plain","content":"QQ=="}])",
     ListErrorKind::kInvalidRecord},
    {R"([{"name":"a","kind":{"template":1},"content":"QQ=="}])",
     ListErrorKind::kInvalidRecord},
    {R"([{"name":"a","kind":{"mime":null},"content":"QQ=="}])",
     ListErrorKind::kInvalidRecord},
    {R"([{"name":"a","kind":{"mime":"text/plain","template":null},)"
     R"("content":"QQ=="}])",
     ListErrorKind::kInvalidRecord},
    {R"([{"name":"a","kind":{"mime":"a","mime":"a"},"content":"QQ=="}])",
     ListErrorKind::kInvalidRecord},
    {R"([{"name":"a","kind":{"other":"a"},"content":"QQ=="}])",
     ListErrorKind::kInvalidRecord},
    {R"([{"name":"a","kind":{},"content":"QQ=="}])",
     ListErrorKind::kInvalidRecord},
    {R"([{"name":"a","kind":["template"],"content":"QQ=="}])",
     ListErrorKind::kInvalidRecord},
    {R"([{"kind":"template","content":"QQ=="}])",
     ListErrorKind::kInvalidRecord},
    {R"([{"name":"a","content":"QQ=="}])", ListErrorKind::kInvalidRecord},
    {R"([{"name":"a","kind":"template"}])", ListErrorKind::kInvalidRecord},
    {R"([["a",[],"template"]])", ListErrorKind::kInvalidRecord},
    {R"([["a",[],"template","QQ==",[],0,0]])", ListErrorKind::kInvalidRecord},
    {R"([["a",null,"template","QQ=="]])", ListErrorKind::kInvalidRecord},
    // One bad record refuses the list, good records around it included.
    {R"([{"name":"good","kind":"template","content":"QQ=="},)"
     R"({"name":"bad","kind":"template","content":"QQ==","permission":300}])",
     ListErrorKind::kInvalidRecord},
};

TEST(ResourceListTest, RefusesMalformedListsWhole) {
  for (const RefusedList& c : kRefused) {
    ResourceStorageResult storage = ResourceStorage::FromJson(c.json);
    // Has to be fatal, because error() below is valid only for a refused list.
    ASSERT_FALSE(storage) << c.json;
    EXPECT_EQ(storage.error().kind, c.kind)
        << c.json << ": " << storage.error().message;
    EXPECT_FALSE(storage.error().message.empty());
  }
}

// Records are counted from zero: the faulty one is second in the array, and the message calls it
// record 1. Its 256 is the first number that no longer fits the permission byte.
TEST(ResourceListTest, ErrorMessagesNameTheRecordAndTheRule) {
  ResourceStorageResult storage = ResourceStorage::FromJson(
      R"([{"name":"a","kind":"template","content":"QQ=="},)"
      R"({"name":"b","kind":"template","content":"QQ==","permission":256}])");
  ASSERT_FALSE(storage);
  EXPECT_EQ(storage.error().message,
            "record 1: \"permission\" is not an integer from 0 to 255");
}

TEST(ResourceListTest, DeepNestingIsRefusedOrSkippedWithoutRecursion) {
  // A reader that spent a call frame on each level would be likely to exhaust the stack at this
  // depth, so a regression would show as a crash and not as a failed expectation.
  constexpr size_t kDepth = 200000;
  const std::string nested =
      std::string(kDepth, '[') + std::string(kDepth, ']');
  // Here the nested value stands in the place of a record. An array is an allowed form of record,
  // but its first value must be the name as a string, and this one holds another array.
  ResourceStorageResult as_record =
      ResourceStorage::FromJson("[" + nested + "]");
  ASSERT_FALSE(as_record);
  EXPECT_EQ(as_record.error().kind, ListErrorKind::kInvalidRecord);

  // Under the unknown key "x" the same value is skipped whatever its depth, and the record around
  // it is kept.
  ResourceStorageResult as_unknown = ResourceStorage::FromJson(
      R"([{"name":"a","kind":"template","content":"QQ==","x":)" + nested +
      "}]");
  ASSERT_TRUE(as_unknown) << as_unknown.error().message;
  EXPECT_TRUE(as_unknown->GetResource("a"));
}

// ---- Adding records ----

TEST(ResourceStorageTest, AddDecodesContentByKind) {
  ResourceStorage storage;
  ASSERT_EQ(storage.Add(MakeResource("text", kPlain, "h\xC3\xA9")),
            std::nullopt);
  // The bytes 0x89 and 0xFF are not valid UTF-8 in these places, so this add succeeds only because
  // a raw kind skips that check.
  ASSERT_EQ(storage.Add(MakeResource("png", kPng, "\x89PNG\xFF")),
            std::nullopt);
  const StoredResource* text = storage.GetResource("text");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->content.type, ResourceContent::Type::kText);
  EXPECT_EQ(text->content.bytes, "h\xC3\xA9");
  EXPECT_EQ(text->kind, kPlain);
  const StoredResource* png = storage.GetResource("png");
  ASSERT_TRUE(png);
  EXPECT_EQ(png->content.type, ResourceContent::Type::kRaw);
  EXPECT_EQ(png->content.bytes, "\x89PNG\xFF");
}

struct AddCase {
  const char* label;
  Resource resource;
  // Empty when Add is expected to accept the record.
  std::optional<AddResourceError> error;
};

TEST(ResourceStorageTest, AddChecksInOrder) {
  const ResourceKind kFn = ResourceKind::Mime(MimeType::kFnJavascript);
  const ResourceKind kCss = ResourceKind::Mime(MimeType::kTextCss);
  // Some rows break two rules at once to pin down which is reported. "not base64" on a text kind
  // with a dependency gives the dependency error, and "/w=", which with full padding would be the
  // non-UTF-8 byte 0xFF, gives the base64 error. "QR==" carries the same letter as "QQ==" but has
  // a leftover bit set, and strict decoding takes only the form with those bits zero. The
  // surrogate row holds the three-byte form of U+D800, which UTF-8 does not allow.
  const AddCase cases[] = {
      {"text dependencies", MakeResource("a", kPlain, "x", {}, {"d"}),
       AddResourceError::kContentTypeDoesNotSupportDependencies},
      {"css dependencies", MakeResource("a", kCss, "x", {}, {"d"}),
       AddResourceError::kContentTypeDoesNotSupportDependencies},
      {"png dependencies", MakeResource("a", kPng, "x", {}, {"d"}),
       AddResourceError::kContentTypeDoesNotSupportDependencies},
      {"dependencies before base64",
       Resource{"a", {}, kPlain, "not base64", {"d"}, 0},
       AddResourceError::kContentTypeDoesNotSupportDependencies},
      {"js dependencies", MakeResource("a", kJs, "x", {}, {"d"}), std::nullopt},
      {"fn dependencies", MakeResource("a", kFn, "x", {}, {"d"}), std::nullopt},
      {"template dependencies",
       MakeResource("a", ResourceKind::Template(), "x", {}, {"d"}),
       std::nullopt},
      {"unpadded", Resource{"a", {}, kPlain, "QQ", {}, 0},
       AddResourceError::kInvalidBase64Content},
      {"trailing bit", Resource{"a", {}, kPlain, "QR==", {}, 0},
       AddResourceError::kInvalidBase64Content},
      {"space inside", Resource{"a", {}, kPlain, "Q Q==", {}, 0},
       AddResourceError::kInvalidBase64Content},
      {"base64 before utf-8", Resource{"a", {}, kPlain, "/w=", {}, 0},
       AddResourceError::kInvalidBase64Content},
      {"text not utf-8", MakeResource("a", kPlain, "\xFF\xFE"),
       AddResourceError::kInvalidUtf8Content},
      {"surrogate in text", MakeResource("a", kJs, "\xED\xA0\x80"),
       AddResourceError::kInvalidUtf8Content},
      {"template not utf-8",
       MakeResource("a", ResourceKind::Template(), "\xC3"),
       AddResourceError::kInvalidUtf8Content},
      {"raw not utf-8", MakeResource("a", kPng, "\xFF\xFE"), std::nullopt},
      {"empty content", MakeResource("a", kPlain, ""), std::nullopt},
  };
  for (const AddCase& c : cases) {
    // Each row needs its own storage: all of them use the name "a", so after the first accepted
    // row the others would fail as duplicates.
    ResourceStorage storage;
    // The table is const, so Add gets a copy that it can move from.
    Resource resource = c.resource;
    EXPECT_EQ(storage.Add(std::move(resource)), c.error) << c.label;
    // Checks the effect as well as the returned error: a rejected record must not be found, an
    // accepted one must be.
    EXPECT_EQ(storage.GetResource("a") != nullptr, !c.error) << c.label;
  }
}

TEST(ResourceStorageTest, FirstRecordToClaimANameKeepsIt) {
  ResourceStorage storage;
  // This record claims both "a" and "a1", and each of the four records after it collides with one
  // of the two.
  ASSERT_EQ(storage.Add(MakeResource("a", kPlain, "first", {"a1"})),
            std::nullopt);
  // Same name; a later alias equal to the name; a later name equal to an
  // alias; a later alias equal to an alias. Each is rejected whole, so its
  // other names never become usable.
  EXPECT_EQ(storage.Add(MakeResource("a", kPlain, "second", {"b1"})),
            AddResourceError::kNameAlreadyAdded);
  // The clash sits in the second alias, after "c" and "c1" were found free. Filing names while
  // still checking them would leave those two behind.
  EXPECT_EQ(storage.Add(MakeResource("c", kPlain, "third", {"c1", "a"})),
            AddResourceError::kNameAlreadyAdded);
  EXPECT_EQ(storage.Add(MakeResource("a1", kPlain, "fourth", {"d1"})),
            AddResourceError::kNameAlreadyAdded);
  EXPECT_EQ(storage.Add(MakeResource("e", kPlain, "fifth", {"a1"})),
            AddResourceError::kNameAlreadyAdded);
  for (std::string_view name : {"b1", "c", "c1", "d1", "e"})
    EXPECT_EQ(storage.GetResource(name), nullptr) << name;
  EXPECT_EQ(storage.GetResource("a")->content.bytes, "first");
  EXPECT_EQ(storage.GetResource("a1")->content.bytes, "first");
  // Aliases are not counted, and the four rejected records added nothing.
  EXPECT_EQ(storage.size(), 1u);

  // A record's own names are not compared with one another.
  EXPECT_EQ(storage.Add(MakeResource("f", kPlain, "sixth", {"f", "f2", "f2"})),
            std::nullopt);
  // "f2" was listed twice and filed with the same target both times, so it still leads to the one
  // record.
  EXPECT_EQ(storage.GetResource("f2")->name, "f");
}

TEST(ResourceStorageTest, FromJsonKeepsGoodRecordsAroundBadOnes) {
  // Of the four records two survive. "bad" has a text kind, but its content decodes to a byte that
  // is not UTF-8. The second "one" has valid content but repeats a name that is already filed.
  // Both are dropped along with their aliases "worse" and "uno", and "two" after them is still
  // read.
  const std::string json =
      R"([{"name":"one","kind":{"mime":"text/plain"},"content":"b25l"},)"
      R"({"name":"bad","aliases":["worse"],"kind":{"mime":"text/plain"},)"
      R"("content":"/w=="},)"
      R"({"name":"one","aliases":["uno"],"kind":"template","content":"QQ=="},)"
      R"({"name":"two","kind":{"mime":"text/plain"},"content":"dHdv"}])";
  ResourceStorageResult storage = ResourceStorage::FromJson(json);
  ASSERT_TRUE(storage);
  EXPECT_EQ(storage->size(), 2u);
  EXPECT_EQ(storage->GetResource("one")->content.bytes, "one");
  EXPECT_EQ(storage->GetResource("two")->content.bytes, "two");
  for (std::string_view name : {"bad", "worse", "uno"})
    EXPECT_EQ(storage->GetResource(name), nullptr) << name;
}

// ---- Lookups ----

class ResourceLookupTest : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no lookup case works on a
    // half-filled storage.
    ASSERT_EQ(storage_.Add(MakeResource("noop.js", kJs, "(function(){})();",
                                        {"noopjs", "blank-js"})),
              std::nullopt);
    ASSERT_EQ(storage_.Add(MakeResource("abc.txt", kPlain, "abc")),
              std::nullopt);
    // "image/jpeg" is not among the known texts, so the kind becomes application/octet-stream.
    // That is a raw kind, which lets these non-UTF-8 bytes through.
    ASSERT_EQ(storage_.Add(MakeResource(
                  "photo.jpg", ResourceKind::Mime(ParseMimeType("image/jpeg")),
                  "\xFF\xD8\xFF")),
              std::nullopt);
    ASSERT_EQ(storage_.Add(MakeResource("set.js", ResourceKind::Template(),
                                        "x = '{{1}}';")),
              std::nullopt);
    ASSERT_EQ(storage_.Add(MakeResource(
                  "lib.fn", ResourceKind::Mime(MimeType::kFnJavascript),
                  "function lib() {}")),
              std::nullopt);
    // The alias lets the cases check that a permission also holds when the resource is reached by
    // its other name.
    ASSERT_EQ(storage_.Add(MakeResource("trusted.js", kJs, "t()", {"t"}, {},
                                        /*permission=*/1)),
              std::nullopt);
    // Two bits are set, which tells a rule that wants every bit granted from one that is content
    // with a single bit.
    ASSERT_EQ(storage_.Add(MakeResource("two-bits.js", kJs, "u()", {}, {},
                                        /*permission=*/3)),
              std::nullopt);
  }

  ResourceStorage storage_;
};

TEST_F(ResourceLookupTest, FindsByNameThenAliasExactly) {
  const StoredResource* by_name = storage_.GetResource("noop.js");
  ASSERT_TRUE(by_name);
  // Comparing pointers shows that an alias leads to the same stored object and not to an equal
  // copy.
  for (std::string_view alias : {"noopjs", "blank-js"})
    EXPECT_EQ(storage_.GetResource(alias), by_name) << alias;
  EXPECT_EQ(by_name->name, "noop.js");
  // The misses differ from a filed name by letter case, a missing ending, a trailing space, being
  // empty, and a trailing zero byte. The last one states its length of 7, since without it the
  // view would end before the zero and match the alias "noopjs".
  for (std::string_view miss :
       {std::string_view("NOOP.js"), std::string_view("noop"),
        std::string_view("noop.js "), std::string_view(),
        std::string_view("noopjs\0", 7)})
    EXPECT_EQ(storage_.GetResource(miss), nullptr) << miss;
  // A default-built storage and the shared empty one must answer with null for a name that the
  // fixture does hold.
  EXPECT_EQ(ResourceStorage().GetResource("noop.js"), nullptr);
  EXPECT_EQ(ResourceStorage::NewEmpty()->GetResource("noop.js"), nullptr);
}

TEST_F(ResourceLookupTest, PermissionBitsMustAllBeGranted) {
  // Masks are compared bit by bit and not as levels: for "t" with permission 1, mask 2 is denied
  // although it is the larger number, and mask 1 is enough. A missing name stays "not found" even
  // when every bit is granted.
  struct {
    std::string_view name;
    uint8_t mask;
    const char* result;  // "ok", "not found" or "denied"
  } const cases[] = {
      {"noop.js", 0, "ok"},
      {"noop.js", 0xFF, "ok"},
      {"trusted.js", 0, "denied"},
      {"t", 2, "denied"},
      {"t", 1, "ok"},
      {"trusted.js", 3, "ok"},
      {"two-bits.js", 1, "denied"},
      {"two-bits.js", 2, "denied"},
      {"two-bits.js", 3, "ok"},
      {"missing.js", 0xFF, "not found"},
  };
  for (const auto& c : cases) {
    const PermittedResource found =
        storage_.GetPermittedResource(c.name, c.mask);
    // The pointer is tested first, because the error field still reads kNotFound beside a found
    // resource.
    const char* result = found.resource ? "ok"
                         : found.error == ResourceLookupError::kNotFound
                             ? "not found"
                             : "denied";
    // The mask is widened to int for printing; a uint8_t would be streamed as a character.
    EXPECT_STREQ(result, c.result) << c.name << " with mask " << int{c.mask};
    if (found.resource) {
      // The permission check hands on the same pointer that the plain lookup gives.
      EXPECT_EQ(found.resource, storage_.GetResource(c.name));
    }
  }
}

TEST_F(ResourceLookupTest, RedirectDataUrls) {
  // The lengths show the padding at work: "abc" is 3 bytes and encodes to 4 characters with no
  // padding, while the 17 bytes of the noop script need 6 groups, so 24 characters with one "=" at
  // the end. The second row asks by alias and gets the URL of "noop.js".
  struct {
    std::string_view name;
    // Empty when the resource must not be served to a redirect.
    std::optional<std::string_view> url;
  } const cases[] = {
      {"abc.txt", "data:text/plain;base64,YWJj"},
      {"noopjs", "data:application/javascript;base64,KGZ1bmN0aW9uKCl7fSkoKTs="},
      // An unknown MIME type is served as a plain byte stream.
      {"photo.jpg", "data:application/octet-stream;base64,/9j/"},
      // Templates and function libraries are not files; permissioned
      // resources are never served to redirects, whatever the list.
      {"set.js", std::nullopt},
      {"lib.fn", std::nullopt},
      {"trusted.js", std::nullopt},
      {"t", std::nullopt},
      {"missing", std::nullopt},
  };
  for (const auto& c : cases) {
    // The expected view is turned into a string so that both sides are the same optional type, and
    // an expected refusal compares as an empty optional.
    EXPECT_EQ(storage_.GetRedirectDataUrl(c.name),
              c.url ? std::optional<std::string>(*c.url) : std::nullopt)
        << c.name;
  }
}

TEST(MimeTypeTest, ParsesExactTextsAndPrintsCanonically) {
  // Listed in enumerator order, so the loop index doubles as the expected MimeType value. A
  // swapped pair in the conversion table would fail in both directions.
  constexpr std::string_view kKnown[] = {
      "text/css",         "image/gif", "text/html",    "application/javascript",
      "application/json", "audio/mp3", "video/mp4",    "image/png",
      "text/plain",       "text/xml",  "fn/javascript"};
  for (size_t i = 0; i < std::size(kKnown); ++i) {
    EXPECT_EQ(ParseMimeType(kKnown[i]), static_cast<MimeType>(i));
    EXPECT_EQ(MimeTypeText(static_cast<MimeType>(i)), kKnown[i]);
  }
  // Letter case and a trailing space count as differences, and the empty text is unknown too.
  // "application/octet-stream" is never matched as a text but arrives at its own value through the
  // fallback.
  for (std::string_view other : {"application/octet-stream", "Text/CSS",
                                 "text/css ", "", "image/jpeg"}) {
    EXPECT_EQ(ParseMimeType(other), MimeType::kApplicationOctetStream) << other;
  }
  EXPECT_EQ(MimeTypeText(MimeType::kApplicationOctetStream),
            "application/octet-stream");
  // The kind byte is a stored value, so the numbers are spelled out here; a renumbered enum would
  // otherwise go unnoticed.
  EXPECT_EQ(ResourceKind::Template().byte(), 255);
  EXPECT_EQ(ResourceKind::Mime(MimeType::kFnJavascript).byte(), 10);
}

// ---- The shared resource list ----

class SharedResourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    std::optional<std::string> json =
        test::ReadTestData("resources/redirects.json");
    // A missing data file is not a failure: the skip macro returns from SetUp, and the test body
    // does not run.
    if (!json) {
      GTEST_SKIP() << "resources/redirects.json is absent from "
                   << TESSAL_TEST_DATA_DIR;
    }
    json_ = *std::move(json);
    ResourceStorageResult storage = ResourceStorage::FromJson(json_);
    ASSERT_TRUE(storage) << storage.error().message;
    // The storage can be moved but not copied, so the result is cast to an rvalue to pick the
    // value() overload that gives the storage away.
    storage_ = std::move(storage).value();
  }

  // Kept because one test parses the same text a second time.
  std::string json_;
  ResourceStorage storage_;
};

TEST_F(SharedResourcesTest, ReadsEveryRedirectResource) {
  // The count belongs to the data file and changes with it. FromJson drops rejected records
  // without a report, so its success in SetUp does not show that all of them were filed.
  EXPECT_EQ(storage_.size(), 43u);

  // The list is read again with rapidjson, so the expected names, aliases and contents come from
  // the text and not from the storage under test.
  rapidjson::Document records;
  records.Parse(json_.data(), json_.size());
  ASSERT_TRUE(records.IsArray());
  for (const auto& record : records.GetArray()) {
    // Indexing by key expects the object form of a record with "aliases" written out and a MIME
    // kind; rapidjson asserts when a key is absent. A record in the array form, or a template,
    // would need its own handling here.
    const std::string name = record["name"].GetString();
    const StoredResource* resource = storage_.GetResource(name);
    ASSERT_TRUE(resource) << name;
    for (const auto& alias : record["aliases"].GetArray())
      EXPECT_EQ(storage_.GetResource(alias.GetString()), resource) << name;
    // Accepted base64 is canonical, so the data URL carries the list's own
    // content text.
    EXPECT_EQ(storage_.GetRedirectDataUrl(name),
              "data:" + std::string(record["kind"]["mime"].GetString()) +
                  ";base64," + record["content"].GetString())
        << name;
  }
  // The lookup uses an alias, and the resource it returns carries its canonical name "1x1.gif".
  const StoredResource* gif = storage_.GetResource("1x1-transparent.gif");
  ASSERT_TRUE(gif);
  EXPECT_EQ(gif->name, "1x1.gif");
  EXPECT_EQ(gif->content.type, ResourceContent::Type::kRaw);
  EXPECT_TRUE(gif->content.bytes.starts_with("GIF89a"));
  EXPECT_EQ(storage_.GetRedirectDataUrl("noopjs"),
            storage_.GetRedirectDataUrl("noop.js"));
}

TEST_F(SharedResourcesTest, RedirectScriptsAssembleAsTemplates) {
  // Four calls give one block of script: only "noop.js" contributes, with its content wrapped in
  // try and catch. The other three add no text, not even an empty block.
  const ScriptletCalls calls = {
      {"noop.js", 0}, {"noopjs", 0}, {"noop.css", 0}, {"1x1.gif", 0}};
  // "noopjs" is no scriptlet name: ".js" is added, and "noopjs.js" does not
  // exist; the CSS and GIF resources are not scripts.
  EXPECT_EQ(AssembleInjectedScript(calls, storage_),
            "try {\n" + storage_.GetResource("noop.js")->content.bytes +
                "\n} catch ( e ) { }\n");
}

}  // namespace
}  // namespace adblock
