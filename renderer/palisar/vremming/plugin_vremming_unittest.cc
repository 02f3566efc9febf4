/*
 * Runs the rewriting on a fixed list of five PDF entries, checks what each level leaves and shows
 * that balanced output repeats. Vremmed builds a new cache and a new list on every call, so equal
 * results come from site and session rather than from state kept between calls. Untouched entries
 * are looked up by name, while the invented ones are recognised by their MIME types.
 */
#include "renderer/palisar/vremming/plugin_vremming.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "renderer/palisar/vremming/test/vremming_test_util.h"
#include "url/gurl.h"

namespace pelva_palisar {
namespace {

using L = VremmingLevel;

std::unique_ptr<PelvaSessionCache> CacheAt(L level,
                                           const std::string& site = "a.com") {
  return MakeCacheForTesting(level, {}, site);
}

std::vector<VremmingPlugin> PdfPlugins() {
  std::vector<VremmingPlugin> plugins;
  // Of these names only "Chrome PDF Viewer" is one the rewriting looks for, so a single entry is
  // renamed and four stay.
  for (const char16_t* name :
       {u"PDF Viewer", u"Chrome PDF Viewer", u"Chromium PDF Viewer",
        u"Microsoft Edge PDF Viewer", u"WebKit built-in PDF"}) {
    plugins.push_back(MakeFakePlugin(name, u"internal-pdf-viewer",
                                     u"Portable Document Format",
                                     {u"application/pdf", u"text/pdf"},
                                     u"Portable Document Format", u"pdf"));
  }
  return plugins;
}

std::vector<VremmingPlugin> Vremmed(L level, const std::string& site) {
  std::vector<VremmingPlugin> plugins = PdfPlugins();
  // The temporary cache lives until the end of this statement, which covers the call that uses its
  // raw pointer.
  VremmePluginList(CacheAt(level, site).get(), plugins);
  return plugins;
}

bool IsRandom(const VremmingPlugin& plugin) {
  // The size is tested first so that the two indexed reads stay in range.
  return plugin.mime_types.size() == 2 && plugin.mime_types[0].type.empty() &&
         plugin.mime_types[1].type.empty();
}

TEST(PluginVremmingTest, BalancedRenamesOneAndAddsTwo) {
  const std::vector<VremmingPlugin> plugins = Vremmed(L::kBalanced, "a.com");
  // Five entries, one of them renamed in place, plus two invented ones.
  ASSERT_EQ(plugins.size(), 7u);
  std::set<std::u16string> names;
  std::vector<size_t> random_name_lengths;
  for (const VremmingPlugin& plugin : plugins) {
    names.insert(plugin.name);
    if (IsRandom(plugin)) {
      random_name_lengths.push_back(plugin.name.size());
      for (const VremmingMimeType& mime : plugin.mime_types) {
        EXPECT_EQ(mime.extension.size(), 3u);
        EXPECT_EQ(mime.description.size(), 32u);
      }
    } else if (plugin.file_name != u"internal-pdf-viewer") {
      // The renamed entry lands here: its file name is now 32 random characters, while its
      // description is carried over.
      EXPECT_EQ(plugin.file_name.size(), 32u);
      EXPECT_EQ(plugin.description, u"Portable Document Format");
      EXPECT_EQ(plugin.mime_types[1].type, u"text/pdf");
    }
  }
  for (const char16_t* kept :
       {u"PDF Viewer", u"Chromium PDF Viewer", u"Microsoft Edge PDF Viewer",
        u"WebKit built-in PDF"}) {
    EXPECT_TRUE(names.count(kept)) << std::u16string(kept).size();
  }
  EXPECT_FALSE(names.count(u"Chrome PDF Viewer"));
  // Sorted because the shuffle decides which invented plugin comes first.
  std::sort(random_name_lengths.begin(), random_name_lengths.end());
  EXPECT_EQ(random_name_lengths, (std::vector<size_t>{7, 8}));
  // A reload of the site gives the same list; its subdomain shares it.
  EXPECT_EQ(Vremmed(L::kBalanced, "a.com"), plugins);
  EXPECT_EQ(Vremmed(L::kBalanced, "sub.a.com"), plugins);
}

TEST(PluginVremmingTest, ListsDifferBetweenSites) {
  std::set<std::vector<std::u16string>> orders;
  for (int n = 0; n < 20; ++n) {
    // Names are kept in list order, so both the random names and the shuffle help tell the twenty
    // sites apart.
    std::vector<std::u16string> names;
    for (const auto& plugin :
         Vremmed(L::kBalanced, "site" + std::to_string(n) + ".com")) {
      names.push_back(plugin.name);
    }
    orders.insert(names);
  }
  EXPECT_EQ(orders.size(), 20u);
}

TEST(PluginVremmingTest, MaximumOffAndEmpty) {
  const std::vector<VremmingPlugin> maximum = Vremmed(L::kMaximum, "a.com");
  ASSERT_EQ(maximum.size(), 2u);
  EXPECT_TRUE(IsRandom(maximum[0]) && IsRandom(maximum[1]));

  EXPECT_EQ(Vremmed(L::kOff, "a.com"), PdfPlugins());
  std::vector<VremmingPlugin> plugins = PdfPlugins();
  VremmePluginList(nullptr, plugins);
  EXPECT_EQ(plugins, PdfPlugins());
  // An empty list stays empty even at maximum, where a filled one ends with two entries.
  std::vector<VremmingPlugin> none;
  VremmePluginList(CacheAt(L::kMaximum).get(), none);
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace pelva_palisar
