/*
 * Runs GetTextFromImage against scripted Vision results. Each test overrides the macOS version for
 * its scope, sets the observations and an optional error, makes the call, then checks the returned
 * pair and, where it matters, the recorded Vision calls or the Core Graphics images still alive.
 * The scripted results outlast a test, so the fixture clears them afterwards.
 */
#include "components/text_recognition/browser/text_recognition.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/scoped_log_capture.h"
#include "base/threading/scoped_blocking_call.h"
#include "mac/core_graphics/cg_image.h"
#include "mac/os_version.h"
#include "mac/test/scoped_os_version.h"
#include "mac/vision/vision.h"

namespace text_recognition {
namespace {

SkBitmap Bitmap() {
  SkBitmap bitmap;
  bitmap.allocN32Pixels(4, 2);
  return bitmap;
}

class TextRecognitionTest : public testing::Test {
 protected:
  void TearDown() override {
    mac::SetVisionResultsForTesting({}, std::nullopt);
  }
};

TEST_F(TextRecognitionTest, UnavailableBefore1015WithoutAskingVision) {
  mac::test::ScopedOSVersion os("10.14.6");
  // Text is ready to be found, so an empty result can only come from the version check.
  mac::SetVisionResultsForTesting({{{{"Hello"}}}}, std::nullopt);
  // The count is cumulative, so it is compared with a mark: one more shows that the blocking scope
  // is entered even when recognition is unavailable.
  const size_t marks = base::ScopedBlockingCall::CountForTesting();
  auto [available, lines] = GetTextFromImage(Bitmap());
  EXPECT_FALSE(available);
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(mac::RecordedCalls().empty());
  EXPECT_EQ(base::ScopedBlockingCall::CountForTesting(), marks + 1);
}

TEST_F(TextRecognitionTest, LinesInVisionsOrder) {
  // Only the first candidate of an observation counts, so "Hallo" is dropped. An observation
  // without candidates gives an empty line instead of being skipped, which keeps lines and
  // observations matched by index.
  const struct {
    const char* name;
    std::vector<VNRecognizedTextObservation> observations;
    std::vector<std::string> lines;
  } kCases[] = {
      {"no text", {}, {}},
      {"two lines",
       {{{{"Hello"}, {"Hallo"}}}, {{{"World"}}}},
       {"Hello", "World"}},
      {"an observation without candidates", {{{}}, {{{"x"}}}}, {"", "x"}},
  };
  for (const auto& c : kCases) {
    mac::test::ScopedOSVersion os("10.15.0");
    mac::SetVisionResultsForTesting(c.observations, std::nullopt);
    auto [available, lines] = GetTextFromImage(Bitmap());
    EXPECT_TRUE(available) << c.name;
    EXPECT_EQ(lines, c.lines) << c.name;
    // The image made from the bitmap must be released by the time the call returns.
    EXPECT_EQ(mac::LiveCGImageCountForTesting(), 0u) << c.name;
  }
}

TEST_F(TextRecognitionTest, RequestSettingsAndAutomaticDetectionFrom13) {
  for (const char* version : {"10.15.0", "12.0", "13.0"}) {
    mac::test::ScopedOSVersion os(version);
    GetTextFromImage(Bitmap());
    std::vector<std::string> calls = mac::RecordedCalls();
    auto has = [&](const std::string& call) {
      return std::find(calls.begin(), calls.end(), call) != calls.end();
    };
    EXPECT_TRUE(has("setRecognitionLevel:(0)")) << version;
    EXPECT_TRUE(has("setUsesLanguageCorrection:(YES)")) << version;
    EXPECT_TRUE(has("setRecognitionLanguages:(en-US,zh-Hans,zh-Hant,pt-BR,"
                    "fr-FR,it-IT,de-DE,es-ES)"))
        << version;
    // Of the three versions only 13.0 may set this; 10.15.0 and 12.0 must leave it out.
    EXPECT_EQ(has("setAutomaticallyDetectsLanguage:(YES)"),
              std::string(version) == "13.0")
        << version;
  }
}

TEST_F(TextRecognitionTest, AVisionErrorIsLoggedAndKeepsTheLines) {
  mac::test::ScopedOSVersion os("11.0");
  NSError error = NSError::CocoaError(NSFileReadUnknownError, EIO);
  error.localized_description = "The image could not be read.";
  // Observations and an error are set together, so the call has to report both.
  mac::SetVisionResultsForTesting({{{{"Partial"}}}}, error);
  base::test::ScopedLogCapture log;
  auto [available, lines] = GetTextFromImage(Bitmap());
  EXPECT_TRUE(available);
  EXPECT_EQ(lines, std::vector<std::string>{"Partial"});
  EXPECT_TRUE(log.Contains("The image could not be read.",
                           logging::LOGGING_ERROR));
  EXPECT_EQ(mac::LiveCGImageCountForTesting(), 0u);
}

}  // namespace
}  // namespace text_recognition
