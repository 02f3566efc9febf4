/*
 * Tests when a handler may call script and what its replies look like, using a WebUI that has no
 * contents. The tests send messages by name, as a page would, and then read the queued script
 * calls as text. They count on each read emptying the queue, so every check sees just the calls
 * made since the last one.
 */
#include "content/public/browser/web_ui_message_handler.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "content/public/browser/web_ui.h"
#include "content/public/test/web_ui_call_texts.h"

namespace content {
namespace {

// Answers "get" with its one argument, fires "changed" on "poke", and counts
// the allowed-state hooks.
class EchoHandler : public WebUIMessageHandler {
 public:
  explicit EchoHandler(std::string reply) : reply_(std::move(reply)) {}

  void RegisterMessages() override {
    // Unretained is enough here, as the WebUI owns the handler and drops its callbacks before its
    // handlers.
    web_ui()->RegisterMessageCallback(
        "get", base::BindRepeating(&EchoHandler::HandleGet,
                                   base::Unretained(this)));
    web_ui()->RegisterMessageCallback(
        "poke", base::BindRepeating(&EchoHandler::HandlePoke,
                                    base::Unretained(this)));
  }
  void OnJavascriptAllowed() override { ++allowed; }
  void OnJavascriptDisallowed() override { ++disallowed; }

  int allowed = 0;
  int disallowed = 0;

 private:
  void HandleGet(const base::Value::List& args) {
    // Must come before the reply, since a script call while disallowed fails a CHECK.
    AllowJavascript();
    // The reply text "reject" selects the failure path; any other text is sent back as the result.
    if (reply_ == "reject") {
      RejectJavascriptCallback(args[0], base::Value());
    } else {
      ResolveJavascriptCallback(args[0], base::Value(reply_));
    }
  }
  void HandlePoke(const base::Value::List& args) {
    // A poke while disallowed is dropped without an event, though the message still counts as
    // handled.
    if (IsJavascriptAllowed()) {
      FireWebUIListener("changed", 7, base::Value::List().Append("x"));
    }
  }

  const std::string reply_;
};

base::Value::List Args(const char* id) {
  return base::Value::List().Append(id);
}

TEST(WebUIMessageHandlerTest, AnswersAndEventsGoOutInOrderWhileAllowed) {
  WebUI web_ui(nullptr);
  auto owned = std::make_unique<EchoHandler>("ok");
  // Kept for reading the counters after the WebUI has taken ownership.
  EchoHandler* handler = owned.get();
  web_ui.AddMessageHandler(std::move(owned));

  EXPECT_TRUE(web_ui.ProcessWebUIMessage("poke", {}));
  EXPECT_TRUE(TakeJavascriptCallTexts(web_ui).empty());
  web_ui.ProcessWebUIMessage("get", Args("cb1"));
  web_ui.ProcessWebUIMessage("get", Args("cb2"));
  web_ui.ProcessWebUIMessage("poke", {});
  EXPECT_EQ(TakeJavascriptCallTexts(web_ui),
            (std::vector<std::string>{
                R"(cr.webUIResponse["cb1",true,"ok"])",
                R"(cr.webUIResponse["cb2",true,"ok"])",
                R"(cr.webUIListenerCallback["changed",7,["x"]])",
            }));
  // Two "get" messages ran, but only the first changed the state, so the hook ran once.
  EXPECT_EQ(handler->allowed, 1);

  // A reload: no events until the page asks again.
  web_ui.DisallowJavascriptOnAllHandlers();
  // The second call finds the handler already disallowed and runs no hook.
  web_ui.DisallowJavascriptOnAllHandlers();
  EXPECT_EQ(handler->disallowed, 1);
  web_ui.ProcessWebUIMessage("poke", {});
  EXPECT_TRUE(TakeJavascriptCallTexts(web_ui).empty());
  web_ui.ProcessWebUIMessage("get", Args("cb3"));
  // Once for "cb1" and once more for "cb3", after the state was reset in between.
  EXPECT_EQ(handler->allowed, 2);
  EXPECT_EQ(TakeJavascriptCallTexts(web_ui).size(), 1u);
  EXPECT_FALSE(web_ui.ProcessWebUIMessage("unknown", {}));
}

// Both handlers register "get". The first one's callback stays, so the page sees a single
// rejection: false, then null from the empty value. The "second" reply never appears.
TEST(WebUIMessageHandlerTest, TheFirstRegistrationOfANameWins) {
  WebUI web_ui(nullptr);
  web_ui.AddMessageHandler(std::make_unique<EchoHandler>("reject"));
  web_ui.AddMessageHandler(std::make_unique<EchoHandler>("second"));
  web_ui.ProcessWebUIMessage("get", Args("cb"));
  EXPECT_EQ(TakeJavascriptCallTexts(web_ui),
            (std::vector<std::string>{R"(cr.webUIResponse["cb",false,null])"}));
}

}  // namespace
}  // namespace content
