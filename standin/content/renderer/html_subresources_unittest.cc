/*
 * Table-driven checks of ExtractHtmlSubresources: each row pairs a piece of HTML with the exact
 * list of types and URLs it must yield, parsed as if it came from one fixed document URL. A
 * parameterised test runs once per row, turns the expected texts into GURLs and compares whole
 * lists, so order, repeats and extra entries count. The row's name becomes part of the test's name
 * and is printed with its HTML on failure.
 */
#include "content/renderer/html_subresources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace content {
namespace {

using blink::mojom::ResourceType;

// The directory and file name matter to the expectations: "a.js" resolves to /dir/a.js, "/s.css"
// to /s.css, and a base of "../up/" moves "i.png" to /up/i.png.
constexpr char kDocument[] = "https://news.test/dir/page.html";

// The URL is kept as text, so that a row stays easy to read; it must be absolute and valid, which
// the test asserts.
struct Expected {
  ResourceType type;
  const char* url;
};

// `expected` is in the order of extraction; an empty list means that nothing may be found.
struct Case {
  const char* name;
  const char* html;
  std::vector<Expected> expected;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Case;
// without it a parameter would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name << ": " << c.html;
}

class HtmlSubresourcesTest : public testing::TestWithParam<Case> {};

TEST_P(HtmlSubresourcesTest, ListsWhatABrowserFetches) {
  const Case& c = GetParam();
  std::vector<HtmlSubresource> expected;
  for (const Expected& e : c.expected) {
    expected.push_back({GURL(e.url), e.type});
    // Stops at a mistyped row, so that a bad expectation is reported as such and not as a wrong
    // result. It has to follow the push, since it reads the last entry.
    ASSERT_TRUE(expected.back().url.is_valid()) << e.url;
  }
  // Compares type and URL pairwise, in order. On failure gtest prints both lists through the
  // operator<< declared with HtmlSubresource.
  EXPECT_EQ(ExtractHtmlSubresources(c.html, GURL(kDocument)), expected)
      << c.html;
}

constexpr auto kScript = ResourceType::kScript;
constexpr auto kStylesheet = ResourceType::kStylesheet;
constexpr auto kFavicon = ResourceType::kFavicon;
constexpr auto kImage = ResourceType::kImage;
constexpr auto kMedia = ResourceType::kMedia;
constexpr auto kObject = ResourceType::kObject;
constexpr auto kSubFrame = ResourceType::kSubFrame;

// Several rows mix input that counts with input that must not, so one list checks both. In
// LinkRelKinds 13 links give 5 entries. In BaseWithoutHrefOrDataIsIgnored the first base has no
// href and does not count; the second is then the first with an href, its data: URL is refused,
// and i.png resolves against the document. In SrcsetCandidates a.png stands in both `src` and
// `srcset` but is expected once. In Media the poster precedes v.mp4 although `src` is written
// first.
const Case kCases[] = {
    {"DocumentOrderAndResolution",
     "<html><head><script src=a.js></script>"
     "<link rel=stylesheet href=/s.css></head>"
     "<body><img src='//cdn.test/i.png'><iframe src=https://ads.example/f>"
     "</iframe></body></html>",
     {{kScript, "https://news.test/dir/a.js"},
      {kStylesheet, "https://news.test/s.css"},
      {kImage, "https://cdn.test/i.png"},
      {kSubFrame, "https://ads.example/f"}}},
    {"BaseAppliesToLaterElementsOnly",
     "<script src=before.js></script><base href='https://static.test/x/'>"
     "<base href='https://ignored.test/'><script src=after.js></script>",
     {{kScript, "https://news.test/dir/before.js"},
      {kScript, "https://static.test/x/after.js"}}},
    {"RelativeBaseResolvesAgainstDocument",
     "<base href=../up/><img src=i.png>",
     {{kImage, "https://news.test/up/i.png"}}},
    {"BaseWithoutHrefOrDataIsIgnored",
     "<base target=_top><base href='data:text/html,x'><img src=i.png>",
     {{kImage, "https://news.test/dir/i.png"}}},
    {"UnfetchedUrlsSkipped",
     "<script src=''></script><script src='   '></script>"
     "<img src='javascript:alert(1)'><img src='data:image/png;base64,AA=='>"
     "<img src='http://[bad'><iframe src='about:blank'></iframe><img>"
     "<img src=' padded.png '>",
     {{kImage, "https://news.test/dir/padded.png"}}},
    {"ScriptTypes",
     "<script src=a.js type=''></script>"
     "<script src=b.js type='Text/JavaScript'></script>"
     "<script src=c.js type=module></script>"
     "<script src=d.js type='text/template'></script>"
     "<script src=e.js type=importmap></script>"
     "<script src=f.js type='text/javascript; charset=utf-8'></script>"
     "<script src=g.js nomodule></script>"
     "<script src=h.js type=module nomodule></script>"
     "<script src=i.js language=vbscript></script>"
     "<script src=j.js language=javascript></script>"
     "<script>inline()</script>",
     {{kScript, "https://news.test/dir/a.js"},
      {kScript, "https://news.test/dir/b.js"},
      {kScript, "https://news.test/dir/c.js"},
      {kScript, "https://news.test/dir/h.js"},
      {kScript, "https://news.test/dir/j.js"}}},
    {"LinkRelKinds",
     "<link rel='shortcut icon' href=/favicon.ico>"
     "<link rel='alternate stylesheet' href=alt.css>"
     "<link rel=StyleSheet href=upper.css>"
     "<link rel=stylesheet href=print.css type='text/less'>"
     "<link rel=stylesheet href=off.css disabled>"
     "<link rel=dns-prefetch href=//dns.test/>"
     "<link rel=preconnect href=//pc.test/>"
     "<link rel=canonical href=/canonical>"
     "<link rel=apple-touch-icon href=/touch.png>"
     "<link rel=stylesheet>"
     "<link rel=preload as=script href=pre.js>"
     "<link rel=preload href=noas.js>"
     "<link rel=modulepreload href=mod.js>",
     {{kFavicon, "https://news.test/favicon.ico"},
      {kStylesheet, "https://news.test/dir/alt.css"},
      {kStylesheet, "https://news.test/dir/upper.css"},
      {kScript, "https://news.test/dir/pre.js"},
      {kScript, "https://news.test/dir/mod.js"}}},
    {"SrcsetCandidates",
     "<img src=a.png srcset='a.png 1x, b.png 2x,c.png,,  d.png 100w'>"
     "<img srcset='e.png (x,y), f.png'>",
     {{kImage, "https://news.test/dir/a.png"},
      {kImage, "https://news.test/dir/b.png"},
      {kImage, "https://news.test/dir/c.png"},
      {kImage, "https://news.test/dir/d.png"},
      {kImage, "https://news.test/dir/e.png"},
      {kImage, "https://news.test/dir/f.png"}}},
    {"Picture",
     "<picture><source srcset='wide.webp 2x' media='(min-width: 9px)'>"
     "<source src=ignored.webp><img src=fallback.png></picture>",
     {{kImage, "https://news.test/dir/wide.webp"},
      {kImage, "https://news.test/dir/fallback.png"}}},
    {"Media",
     "<video src=v.mp4 poster=p.jpg><source src=v.webm>"
     "<track src=subs.vtt></video>"
     "<audio><source src=a.ogg></audio>",
     {{kImage, "https://news.test/dir/p.jpg"},
      {kMedia, "https://news.test/dir/v.mp4"},
      {kMedia, "https://news.test/dir/v.webm"},
      {kMedia, "https://news.test/dir/subs.vtt"},
      {kMedia, "https://news.test/dir/a.ogg"}}},
    {"ObjectsAndImageInputs",
     "<object data=o.swf></object><embed src=e.swf>"
     "<input type=image src=go.png><input type=text src=no.png>",
     {{kObject, "https://news.test/dir/o.swf"},
      {kObject, "https://news.test/dir/e.swf"},
      {kImage, "https://news.test/dir/go.png"}}},
    {"Frames",
     "<frameset><frame src=left.html><frame src=''></frameset>",
     {{kSubFrame, "https://news.test/dir/left.html"}}},
    {"SrcdocFrameLoadsNoSrc",
     "<iframe srcdoc='<img src=x.png>' src=f.html></iframe>",
     {}},
    {"InertAndNoscriptContentSkipped",
     "<body><template><img src=t.png></template>"
     "<noscript><img src=n.png></noscript><img src=shown.png>",
     {{kImage, "https://news.test/dir/shown.png"}}},
    {"ForeignContentSkipped",
     "<svg><script href=s.js></script><image href=i.png/></svg>"
     "<math><img src=m.png></math>",
     // The HTML parser closes <math> at <img>, which is then an HTML image.
     {{kImage, "https://news.test/dir/m.png"}}},
    {"HostileMarkupGivesWhatParses",
     // A stray "<" is text, "<script" an attribute name, a second src is
     // dropped, and a tag cut off by the end of input is no tag.
     "<<img src=a.png <script src=\"b.js\"></script></img><p><table><img "
     "src=c.png></td><img src=\"unterminated.png",
     {{kImage, "https://news.test/dir/a.png"},
      {kImage, "https://news.test/dir/c.png"}}},
};

// Makes one test per row, with names such as
// All/HtmlSubresourcesTest.ListsWhatABrowserFetches/Picture.
INSTANTIATE_TEST_SUITE_P(All,
                         HtmlSubresourcesTest,
                         testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                           // gtest accepts letters, digits and underscores here and needs each
                           // name to be unique, so a new row must follow that.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace content
