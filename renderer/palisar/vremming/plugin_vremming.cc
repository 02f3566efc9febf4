/*
 * Rewrites a plugin list in place with names and strings derived from the cache's site key. At
 * maximum the list is emptied first; then matching PDF entries are renamed, two invented plugins
 * are added and the whole is shuffled. One generator serves the word picks and then the shuffle,
 * so an extra draw before the shuffle also changes the order. The random strings come from their
 * own seed texts and take nothing from that generator.
 */
#include "renderer/palisar/vremming/plugin_vremming.h"

#include <iterator>
#include <utility>

#include "base/strings/utf_string_conversions.h"
#include "renderer/palisar/vremming/navigator_vremming.h"
#include "renderer/palisar/vremming/vremming_prng.h"

namespace pelva_palisar {
namespace {

// Words in the first two lists carry their own trailing space, so picks are simply joined: indices
// 2, 0 and 0 give "Pelva PDF Viewer". The array sizes set the modulus, so adding or moving a word
// changes the names sites see.
constexpr const char16_t* kFirstWords[] = {
    u"Chrome ",     u"Chromium ", u"Pelva ",      u"Web ", u"Browser ",
    u"OpenSource ", u"Online ",   u"JavaScript ", u""};
constexpr const char16_t* kMiddleWords[] = {u"PDF ",
                                            u"Portable Document Format ",
                                            u"portable-document-format ",
                                            u"document ",
                                            u"doc ",
                                            u"PDF and PS ",
                                            u"com.adobe.pdf "};
constexpr const char16_t* kLastWords[] = {u"Viewer",    u"Renderer", u"Display",
                                          u"Plugin",    u"plug-in",  u"plug in",
                                          u"extension", u""};

// The strings are seed texts for GenerateSessionRandomString, not the text a page gets, and the
// lengths are those of the output. Seed texts must differ from one another, since equal ones give
// equal strings up to the shorter length.
struct RandomPluginSeeds {
  const char* name;
  size_t name_length;
  const char* file_name;
  size_t file_name_length;
  const char* description;
  size_t description_length;
  const char* mime_description;
  size_t mime_description_length;
  const char* extension;
};

constexpr RandomPluginSeeds kRandomPlugins[] = {
    {"PLUGIN_1_NAME", 8, "PLUGIN_1_FILENAME", 16, "PLUGIN_1_DESCRIPTION", 32,
     "MIME_1_DESCRIPTION", 32, "PLUGIN_1_EXTENSION"},
    {"PLUGIN_2_NAME", 7, "PLUGIN_2_FILENAME", 15, "PLUGIN_2_DESCRIPTION", 31,
     "MIME_2_DESCRIPTION", 32, "PLUGIN_2_EXTENSION"},
};
constexpr size_t kRandomExtensionLength = 3;

template <size_t N>
const char16_t* Pick(const char16_t* const (&words)[N], VremmingPrng& prng) {
  return words[prng() % N];
}

}  // namespace

VremmingPlugin MakeFakePlugin(std::u16string name,
                              std::u16string file_name,
                              std::u16string description,
                              const std::vector<std::u16string>& mime_types,
                              const std::u16string& mime_description,
                              const std::u16string& extension) {
  VremmingPlugin plugin{.name = std::move(name),
                        .file_name = std::move(file_name),
                        .description = std::move(description)};
  for (const std::u16string& type : mime_types) {
    plugin.mime_types.push_back({type, mime_description, extension});
  }
  return plugin;
}

void VremmePluginList(const PelvaSessionCache* cache,
                      std::vector<VremmingPlugin>& plugins) {
  // Tested before the maximum branch empties the list, so a list cleared there still gets the
  // invented entries.
  if (!cache || plugins.empty()) {
    return;
  }
  const VremmingLevel level =
      cache->GetLevel(ContentSettingsType::PELVA_WEBCOMPAT_PLUGINS);
  if (level == VremmingLevel::kOff) {
    return;
  }
  if (level == VremmingLevel::kMaximum) {
    plugins.clear();
  }
  VremmingPrng prng = MakeSessionRandomGenerator(*cache, 0);
  for (VremmingPlugin& plugin : plugins) {
    // Whole names are compared, so "Chromium PDF Viewer" is left alone.
    if (plugin.name != u"Chrome PDF Plugin" &&
        plugin.name != u"Chrome PDF Viewer") {
      continue;
    }
    // Separate statements fix the order of the three draws; operands of a single + expression may
    // be evaluated in either order, which could change the name.
    std::u16string name = Pick(kFirstWords, prng);
    name += Pick(kMiddleWords, prng);
    name += Pick(kLastWords, prng);
    // The new entry is built in full from the old file name, used as seed text, and the old
    // description before it replaces them.
    plugin =
        MakeFakePlugin(std::move(name),
                       GenerateSessionRandomString(
                           *cache, base::UTF16ToUTF8(plugin.file_name), 32),
                       plugin.description, {u"application/pdf", u"text/pdf"},
                       plugin.description, u"pdf");
  }
  for (const RandomPluginSeeds& seeds : kRandomPlugins) {
    auto random = [&](const char* seed, size_t length) {
      return GenerateSessionRandomString(*cache, seed, length);
    };
    plugins.push_back(MakeFakePlugin(
        random(seeds.name, seeds.name_length),
        random(seeds.file_name, seeds.file_name_length),
        random(seeds.description, seeds.description_length), {u"", u""},
        random(seeds.mime_description, seeds.mime_description_length),
        random(seeds.extension, kRandomExtensionLength)));
  }
  ShuffleWithSessionGenerator(plugins, 0, prng);
}

}  // namespace pelva_palisar
