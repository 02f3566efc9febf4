/*
 * Sends the handler's messages as the page would and compares the exact calls that come back. The
 * Dock is a test double shared by the whole process: it keeps its state between the messages of
 * one test and is reset before and after each test. Send() lets pending tasks finish before it
 * collects the calls.
 */
#include "browser/ui/webui/settings/pin_shortcut_handler.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "content/public/browser/web_ui.h"
#include "content/public/test/web_ui_call_texts.h"
#include "mac/app_kit/dock.h"

namespace {

class PinShortcutHandlerTest : public testing::Test {
 protected:
  PinShortcutHandlerTest() {
    dock::ResetDockForTesting();
    page_->AddMessageHandler(std::make_unique<PinShortcutHandler>());
  }
  ~PinShortcutHandlerTest() override { dock::ResetDockForTesting(); }

  // Sends `message` and returns what the page was sent.
  std::vector<std::string> Send(const char* message) {
    page_->ProcessWebUIMessage(message, base::Value::List());
    task_environment_.RunUntilIdle();
    return content::TakeJavascriptCallTexts(*page_);
  }

  // Declared before the page, so it is still there when the page and its handler are destroyed.
  base::test::TaskEnvironment task_environment_;
  std::unique_ptr<content::WebUI> page_ =
      std::make_unique<content::WebUI>(nullptr);
};

constexpr char kNotInDock[] =
    R"(cr.webUIListenerCallback["shortcut-pin-state-changed",false])";
constexpr char kInDock[] =
    R"(cr.webUIListenerCallback["shortcut-pin-state-changed",true])";

TEST_F(PinShortcutHandlerTest, CheckThenPinThenPinAgain) {
  // Comparing with a list of one also proves that no second event was sent.
  EXPECT_EQ(Send("checkShortcutPinState"), std::vector<std::string>{kNotInDock});
  EXPECT_EQ(Send("pinShortcut"), std::vector<std::string>{kInDock});
  // Already in the Dock: pinning still answers true.
  EXPECT_EQ(Send("pinShortcut"), std::vector<std::string>{kInDock});
  EXPECT_EQ(Send("checkShortcutPinState"), std::vector<std::string>{kInDock});
}

TEST_F(PinShortcutHandlerTest, ARefusedPinTellsThePageNothing) {
  dock::SetDockReadableForTesting(false);
  EXPECT_TRUE(Send("pinShortcut").empty());
  // The check still gets an answer, so the silence above came from the refusal and not from a
  // handler that had stopped working.
  EXPECT_EQ(Send("checkShortcutPinState"), std::vector<std::string>{kNotInDock});
}

}  // namespace
