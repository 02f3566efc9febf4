/*
 * Draws a known picture on an 8 by 8 canvas and compares what is read back with the canvas's raw
 * pixels() and with VremmeImageData called directly on a copy of them. Tests that need a page
 * build a VremmingTestPage with the URL, token, level or exceptions in question, and their
 * canvases take one of its windows as context. Encoded output is turned back into RGBA bytes, so
 * it can be compared with getImageData directly. Hit tests and text measurement are checked
 * through their answers at each level instead.
 */
#include "renderer/palisar/vremming_sites/canvas_vremming_site.h"

#include <png.h>
#include <string.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/base64.h"
#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "renderer/palisar/vremming/vremme_image_data.h"
#include "renderer/palisar/vremming_sites/test/vremming_test_page.h"
#include "third_party/blink/renderer/core/html/canvas/html_canvas_element.h"
#include "third_party/blink/renderer/modules/canvas/canvas2d/canvas_rendering_context_2d.h"
#include "url/gurl.h"

namespace pelva_palisar {
namespace {

using T = ContentSettingsType;

constexpr int kSide = 8;

// A canvas with a few coloured rectangles.
void Draw(blink::HTMLCanvasElement& canvas) {
  blink::CanvasRenderingContext2D* ctx = canvas.GetContext2D();
  ctx->setFillStyle({200, 40, 90, 255});
  ctx->fillRect(0, 0, 5, 6);
  // This covers x 3 to 7 and y 2 to 7 at half opacity, so the picture has an overlap at x 3 to 4
  // and y 2 to 5, areas of one colour, and corners that are never painted.
  ctx->setFillStyle({10, 250, 0, 128});
  ctx->fillRect(3, 2, 5, 6);
}

std::vector<uint8_t> ReadAll(blink::HTMLCanvasElement& canvas) {
  return canvas.GetContext2D()->getImageData(0, 0, kSide, kSide).data;
}

// The pixels of a PNG, decoded with libpng.
std::vector<uint8_t> DecodePng(const std::vector<uint8_t>& png) {
  png_image image;
  // libpng's simplified API needs the struct zeroed and its version set before the first call.
  memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  EXPECT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
  // The format has to be chosen between the two read calls: it makes libpng convert to four 8-bit
  // channels, and PNG_IMAGE_SIZE depends on it. An 8 by 8 image gives 8 * 8 * 4 = 256 bytes.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  EXPECT_TRUE(
      png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
  return pixels;
}

std::vector<uint8_t> DataUrlPixels(const std::string& url) {
  const std::string prefix = "data:image/png;base64,";
  EXPECT_EQ(url.substr(0, prefix.size()), prefix);
  std::string png;
  EXPECT_TRUE(base::Base64Decode(url.substr(prefix.size()), &png));
  return DecodePng(std::vector<uint8_t>(png.begin(), png.end()));
}

class CanvasVremmingTest : public testing::Test {
 protected:
  // What the canvas of a page of `options` reads back.
  std::vector<uint8_t> PageRead(const VremmingTestPage::Options& options) {
    VremmingTestPage page(options);
    blink::HTMLCanvasElement canvas(&page.window(), kSide, kSide);
    Draw(canvas);
    return ReadAll(canvas);
  }

  base::test::TaskEnvironment task_environment_;
};

TEST_F(CanvasVremmingTest, ReadBackIsTheLibrarysPerturbation) {
  for (const ProtectionCase& c : kProtectionCases) {
    VremmingTestPage page(OptionsFor(c, T::PELVA_WEBCOMPAT_CANVAS));
    blink::HTMLCanvasElement canvas(&page.window(), kSide, kSide);
    Draw(canvas);
    // The expected bytes come from a copy of the raw pixels, changed by the library with the
    // page's own cache and a channel width of 1. Equality therefore shows that the hook passes the
    // same cache, length and width.
    std::vector<uint8_t> expected = canvas.pixels();
    VremmeImageData(page.cache(), expected.data(), expected.size(), 1);
    const std::vector<uint8_t> read = ReadAll(canvas);
    // The case's index, found by pointer difference. It works only because the loop binds c by
    // reference to the array element; a copy would have an unrelated address.
    const int which = static_cast<int>(&c - kProtectionCases);
    EXPECT_EQ(read, expected) << which;
    EXPECT_EQ(read != canvas.pixels(), c.changed) << which;
    EXPECT_EQ(DataUrlPixels(canvas.toDataURL()), expected) << which;
    // Alpha is the fourth byte of each RGBA pixel, at 3, 7, 11 and so on, and must come through
    // unchanged in every protection case.
    for (size_t i = 3; i < read.size(); i += 4) {
      ASSERT_EQ(read[i], canvas.pixels()[i]) << which << " alpha at " << i;
    }
  }
}

TEST_F(CanvasVremmingTest, RepeatablePerSiteAndToken) {
  const std::vector<uint8_t> a =
      PageRead({.url = "https://a.com/", .token = 1});
  EXPECT_EQ(PageRead({.url = "https://a.com/other", .token = 1}), a);
  EXPECT_EQ(PageRead({.url = "https://sub.a.com/", .token = 1}), a);
  // From here one input changes at a time: first the site with the token kept, then the token with
  // the site kept.
  EXPECT_NE(PageRead({.url = "https://b.com/", .token = 1}), a);
  EXPECT_NE(PageRead({.url = "https://a.com/", .token = 2}), a);

  // Two reads, a reload and a frame of another site in the page agree.
  VremmingTestPage page({.url = "https://a.com/", .token = 1});
  // The list is evaluated in full, left to right, before the first pass, so the frame has been
  // added and the page reloaded by the time any of the three canvases is read.
  for (blink::LocalDOMWindow* window :
       {&page.window(), &page.AddFrame("https://b.com/"), &page.Reload()}) {
    blink::HTMLCanvasElement canvas(window, kSide, kSide);
    Draw(canvas);
    EXPECT_EQ(ReadAll(canvas), a);
    // A second read must give the same bytes: the perturbation goes to the returned copy, so it
    // doesn't build up in the canvas.
    EXPECT_EQ(ReadAll(canvas), a);
  }
}

TEST_F(CanvasVremmingTest, PagesOfTwoTokensLiveSideBySide) {
  VremmingTestPage one({.token = 1});
  const std::vector<uint8_t> alone =
      PageRead({.url = "https://a.com/", .token = 1});
  auto two =
      std::make_unique<VremmingTestPage>(VremmingTestPage::Options{.token = 2});
  EXPECT_NE(one.cache().seed_word(), two->cache().seed_word());
  // Destroying the second page while the first is alive shows that neither its creation nor its
  // end disturbs the first page's cache.
  two.reset();
  // The first page still reads back as it would alone.
  blink::HTMLCanvasElement canvas(&one.window(), kSide, kSide);
  Draw(canvas);
  EXPECT_EQ(ReadAll(canvas), alone);
}

TEST_F(CanvasVremmingTest, MapPagesReadTheirOwnPixelsButEncodePerturbed) {
  VremmingTestPage page({.url = "https://www.cartomap.com/maps/@1,2"});
  blink::HTMLCanvasElement canvas(&page.window(), kSide, kSide);
  Draw(canvas);
  EXPECT_EQ(ReadAll(canvas), canvas.pixels());
  // toDataURL goes through the read-back hook, which doesn't look at the URL, so the same canvas
  // is still perturbed when encoded.
  EXPECT_NE(DataUrlPixels(canvas.toDataURL()), canvas.pixels());
}

TEST_F(CanvasVremmingTest, MappingServicePages) {
  // The false rows each break one condition: a path that merely starts with the same letters, no
  // map path, letters added before or after the label, and another host altogether.
  static constexpr struct {
    const char* url;
    bool exempt;
  } kCases[] = {
      {"https://cartomap.com/maps", true},
      {"https://cartomap.co.uk/maps/place", true},
      {"https://www.cartomap.com/maps/", true},
      {"https://cartomap.com/mapsx", false},
      {"https://cartomap.com/", false},
      {"https://notcartomap.com/maps", false},
      {"https://cartomapx.com/maps", false},
      {"https://a.com/maps", false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(IsMappingServicePage(GURL(c.url)), c.exempt) << c.url;
  }
}

TEST_F(CanvasVremmingTest, BlobIsTheDataUrlsImage) {
  VremmingTestPage page({.url = "https://a.com/"});
  blink::HTMLCanvasElement canvas(&page.window(), kSide, kSide);
  Draw(canvas);
  std::optional<std::vector<uint8_t>> blob;
  canvas.toBlob(base::BindOnce(
      [](std::optional<std::vector<uint8_t>>* out,
         std::optional<std::vector<uint8_t>> png) { *out = std::move(png); },
      &blob));
  // toBlob delivers its result through a posted task, so the loop has to run before blob is looked
  // at; until then blob must stay alive, because the callback holds a bare pointer to it.
  base::RunLoop().RunUntilIdle();
  ASSERT_TRUE(blob);
  EXPECT_EQ(DecodePng(*blob), DataUrlPixels(canvas.toDataURL()));
  EXPECT_NE(DecodePng(*blob), canvas.pixels());
}

TEST_F(CanvasVremmingTest, HitTestsAnswerFalseAtMaximum) {
  static constexpr struct {
    VremmingLevel level;
    bool answers;
  } kCases[] = {
      {VremmingLevel::kBalanced, true},
      {VremmingLevel::kOff, true},
      {VremmingLevel::kMaximum, false},
  };
  for (const auto& c : kCases) {
    VremmingTestPage page({.level = c.level});
    blink::HTMLCanvasElement canvas(&page.window(), kSide, kSide);
    blink::CanvasRenderingContext2D* ctx = canvas.GetContext2D();
    // The square spans 1 to 5 on both axes. (2, 2) is inside it, (1, 3) lies on its left edge and
    // (5, 3) on its right edge, so all three hit unless the level forbids an answer.
    ctx->rect(1, 1, 4, 4);
    blink::Path2D path;
    path.rect(1, 1, 4, 4);
    const int level = static_cast<int>(c.level);
    EXPECT_EQ(ctx->isPointInPath(2, 2), c.answers) << level;
    EXPECT_EQ(ctx->isPointInStroke(1, 3), c.answers) << level;
    EXPECT_EQ(ctx->isPointInStroke(path, 5, 3), c.answers) << level;
    // Points the platform itself rejects stay rejected.
    EXPECT_FALSE(ctx->isPointInPath(7, 7)) << level;
    // (3, 3) is inside the square but 2 units from each edge, too far for the default line width
    // of 1 to reach.
    EXPECT_FALSE(ctx->isPointInStroke(3, 3)) << level;
  }
}

TEST_F(CanvasVremmingTest, MeasureTextIsZeroOnlyByTheLanguageType) {
  // The last two rows differ only in the excepted type: excepting the language type brings the
  // width back to 30, while excepting canvas leaves it at 0.
  static constexpr struct {
    VremmingLevel level;
    ContentSettingsType excepted;
    double width;
  } kCases[] = {
      {VremmingLevel::kBalanced, T::DEFAULT, 30},
      {VremmingLevel::kMaximum, T::DEFAULT, 0},
      {VremmingLevel::kMaximum, T::PELVA_WEBCOMPAT_LANGUAGE, 30},
      {VremmingLevel::kMaximum, T::PELVA_WEBCOMPAT_CANVAS, 0},
  };
  for (const auto& c : kCases) {
    VremmingTestPage page({.level = c.level, .excepted = {c.excepted}});
    blink::HTMLCanvasElement canvas(&page.window(), kSide, kSide);
    const blink::TextMetrics metrics =
        canvas.GetContext2D()->measureText(u"hello");
    const int which = static_cast<int>(&c - kCases);
    EXPECT_EQ(metrics.width, c.width) << which;
    EXPECT_EQ(metrics == blink::TextMetrics(), c.width == 0) << which;
  }
  // A document without a frame measures nothing either.
  VremmingTestPage page({.level = VremmingLevel::kOff});
  blink::LocalDOMWindow& old_window = page.window();
  page.Reload();
  blink::HTMLCanvasElement canvas(&old_window, kSide, kSide);
  EXPECT_EQ(canvas.GetContext2D()->measureText(u"hello"), blink::TextMetrics());
}

}  // namespace
}  // namespace pelva_palisar
