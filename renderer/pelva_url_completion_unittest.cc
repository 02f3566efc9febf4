/*
 * Runs the scheme registration and the completion step through Blink's own entry points, first
 * with explicit bases and then through a committed document. The fixture sets up both process-wide
 * pieces for each test and takes them down again.
 */
#include "renderer/pelva_url_completion.h"

#include <gtest/gtest.h>

#include "third_party/blink/public/web/web_document.h"
#include "third_party/blink/public/web/web_local_frame.h"
#include "url/origin.h"
#include "url/url_util.h"

namespace pelva {
namespace {

class PelvaURLCompletionTest : public testing::Test {
 protected:
  PelvaURLCompletionTest() {
    RegisterPelvaScheme();
    InstallPelvaURLCompletion();
  }
  ~PelvaURLCompletionTest() override {
    // The step is process-wide, so leaving it set would rewrite URLs in later tests.
    blink::WebDocument::SetURLCompletionStep(nullptr);
  }

  // Constructed before the fixture's constructor body and destroyed after the destructor body, so
  // the registration made there lasts for one test only.
  url::ScopedSchemeRegistryForTests scheme_registry_;
};

TEST_F(PelvaURLCompletionTest, CompletesThePelvaSchemeAsChrome) {
  struct Case {
    const char* base;
    const char* url;
    const char* expected;
  };
  static const Case kCases[] = {
      {"https://a.test/", "pelva://settings/x", "chrome://settings/x"},
      {"https://a.test/", "PELVA://settings/x?q#f", "chrome://settings/x?q#f"},
      {"pelva://settings/a/b", "c?d", "chrome://settings/a/c?d"},
      {"pelva://history/", "#top", "chrome://history/#top"},
      {"https://a.test/", "pelvax://settings/", "pelvax://settings/"},
      {"https://a.test/", "pelv:settings", "pelv:settings"},
      {"https://a.test/", "chrome://newtab/", "chrome://newtab/"},
      {"https://a.test/p/", "q", "https://a.test/p/q"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(blink::WebDocument::CompleteURLWithOverride(c.url, GURL(c.base))
                  .spec(),
              c.expected)
        << c.base << " + " << c.url;
  }
}

TEST_F(PelvaURLCompletionTest, ADocumentCompletesAgainstItsPelvaBase) {
  blink::WebLocalFrame frame(nullptr, nullptr);
  GURL url("pelva://settings/palisar/");
  frame.CommitDocument(url, url::Origin::Create(url));
  blink::WebDocument document = frame.GetDocument();
  // The base keeps its own scheme; only completed URLs are rewritten.
  EXPECT_EQ(document.BaseURL(), url);
  EXPECT_EQ(document.CompleteURL("shields?x=1").spec(),
            "chrome://settings/palisar/shields?x=1");
  EXPECT_EQ(document.CompleteURL("https://a.test/").spec(), "https://a.test/");
}

TEST_F(PelvaURLCompletionTest, PelvaIsAStandardScheme) {
  EXPECT_TRUE(url::IsStandard(kPelvaScheme));
  EXPECT_EQ(GURL("pelva://Settings/").host(), "settings");
}

}  // namespace
}  // namespace pelva
