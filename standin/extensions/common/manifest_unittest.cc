/*
 * Checks the manifest classifier against a table of small JSON manifests and the type expected for
 * each. The row with both "theme" and "app" pins the order of the key tests.
 */
#include "extensions/common/manifest.h"

#include "base/json/json_reader.h"
#include "gtest/gtest.h"

namespace extensions {
namespace {

TEST(ManifestTest, TypeFromKeys) {
  const struct {
    const char* manifest;
    Manifest::Type expected;
  } kCases[] = {
      {R"({"name": "x", "version": "1"})", Manifest::TYPE_EXTENSION},
      {R"({"theme": {}})", Manifest::TYPE_THEME},
      {R"({"theme": {}, "app": {}})", Manifest::TYPE_THEME},
      {R"({"export": {}})", Manifest::TYPE_SHARED_MODULE},
      {R"({"app": {"launch": {"web_url": "https://a.test/"}}})",
       Manifest::TYPE_HOSTED_APP},
      {R"({"app": {"launch": {"local_path": "main.html"}}})",
       Manifest::TYPE_LEGACY_PACKAGED_APP},
      {R"({"app": {"background": {"scripts": ["b.js"]}}})",
       Manifest::TYPE_PLATFORM_APP},
      {R"({"converted_from_user_script": true})", Manifest::TYPE_USER_SCRIPT},
  };
  for (const auto& c : kCases) {
    std::optional<base::Value::Dict> dict = base::JSONReader::ReadDict(c.manifest);
    // A row that is not valid JSON stops the test here, before the empty optional is dereferenced;
    // a wrong type only records a failure and the loop goes on.
    ASSERT_TRUE(dict) << c.manifest;
    EXPECT_EQ(Manifest::GetTypeFromManifestValue(*dict), c.expected)
        << c.manifest;
  }
}

}  // namespace
}  // namespace extensions
