// Feeds arbitrary bytes to the resource list reader. Whatever it accepts must
// be valid UTF-8; every name and alias the text mentions is then looked up,
// served as a redirect and called as a scriptlet (dependency cycles and all),
// and the answers must keep the invariants their users rely on.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "components/adblock_engine/internal/base64.h"
#include "components/adblock_engine/internal/unicode.h"
#include "components/adblock_engine/resources/resource_storage.h"
#include "components/adblock_engine/resources/scriptlet_assembly.h"
#include "rapidjson/document.h"

namespace {

using adblock::ResourceStorage;
using adblock::StoredResource;

// Reads the same text twice: once through ResourceStorage, and once as plain JSON to learn which
// names to ask for. Each name is looked up and its redirect compared with the stored record, then
// all names become scriptlet calls that are assembled into one script. Text the storage refuses
// needs only a non-empty error message. The plain reading is looser than the storage's, so a name
// may have no resource, and the checks allow for that.
void Require(bool condition) {
  if (!condition)
    __builtin_trap();
}

bool IsUtf8(std::string_view text) {
  return !adblock::internal::ValidateUtf8(text).has_value();
}

void AddString(const rapidjson::Value& value, std::vector<std::string>* out) {
  if (value.IsString())
    out->emplace_back(value.GetString(), value.GetStringLength());
}

// Anything but an array adds nothing, and items that are not strings are skipped one by one.
void AddStrings(const rapidjson::Value& value, std::vector<std::string>* out) {
  if (!value.IsArray())
    return;
  for (const auto& item : value.GetArray())
    AddString(item, out);
}

// Names and aliases of the records, in either record form.
std::vector<std::string> MentionedNames(std::string_view text) {
  std::vector<std::string> names;
  rapidjson::Document document;
  // The iterative parser keeps its state off the call stack, so deeply nested input cannot
  // overflow it.
  document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
  if (document.HasParseError() || !document.IsArray())
    return names;
  for (const auto& record : document.GetArray()) {
    if (record.IsObject()) {
      for (const auto& member : record.GetObject()) {
        const std::string_view key(member.name.GetString(),
                                   member.name.GetStringLength());
        // Dependencies are collected too, so names that are only referred to get looked up as
        // well. Repeats are kept.
        if (key == "name")
          AddString(member.value, &names);
        else if (key == "aliases" || key == "dependencies")
          AddStrings(member.value, &names);
      }
    } else if (record.IsArray() && record.Size() >= 2) {
      // In the array form the first two elements count: ["a", ["b", "c"], 1] gives a, b and c.
      AddString(record[0], &names);
      AddStrings(record[1], &names);
    }
  }
  return names;
}

void CheckRedirect(const ResourceStorage& storage,
                   const std::string& name,
                   const StoredResource* resource) {
  const std::optional<std::string> url = storage.GetRedirectDataUrl(name);
  if (!resource) {
    Require(!url);
    return;
  }
  // A known resource may have no redirect URL, but an unknown name must never have one.
  if (!url)
    return;
  Require(resource->permission == 0 && !resource->kind.is_template());
  constexpr std::string_view kMarker = ";base64,";
  const size_t marker = url->find(kMarker);
  Require(url->starts_with("data:") && marker != std::string::npos);
  // The payload starts after the marker: in "data:text/plain;base64,QUJD" the marker is at 15 and
  // is 8 long, so decoding starts at 23 and must give the stored bytes "ABC".
  Require(adblock::internal::DecodeBase64Strict(std::string_view(*url).substr(
              marker + kMarker.size())) == resource->content.bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  adblock::ResourceStorageResult storage = ResourceStorage::FromJson(text);
  if (!storage) {
    Require(!storage.error().message.empty());
    return 0;
  }
  Require(IsUtf8(text));

  const std::vector<std::string> names = MentionedNames(text);
  std::vector<std::string> call_texts;
  for (const std::string& name : names) {
    const StoredResource* resource = storage->GetResource(name);
    if (resource) {
      // A name may be an alias, so the record's own name must lead back to the very same object,
      // not merely an equal one.
      Require(storage->GetResource(resource->name) == resource);
      if (resource->content.type == adblock::ResourceContent::Type::kText)
        Require(IsUtf8(resource->content.bytes));
    }
    CheckRedirect(*storage, name, resource);
    // The argument holds quotes, a backtick, a template expression, a closing script tag and a
    // placeholder, all of which could upset the script if inserted unescaped.
    call_texts.push_back(name + ", x'\"`${x}</script>, {{2}}");
  }
  // Half the calls with every permission bit, half with none.
  adblock::ScriptletCalls calls;
  // Odd positions get 0xFF and even ones 0. Indexing creates the entry even when 0 is added, and a
  // text repeated at both kinds of position ends with 0xFF.
  for (size_t i = 0; i < call_texts.size(); ++i)
    calls[call_texts[i]] |= i % 2 ? 0xFF : 0;
  const std::string script = adblock::AssembleInjectedScript(calls, *storage);
  Require(IsUtf8(script));
  return 0;
}
