/*
 * Drives TopSitesMessageHandler the way its page does and checks both the tiles it sends back and
 * the preferences it stores. Visit fills the profile's history, Open adds the handler, and Send
 * delivers one message and runs the tasks it starts. LastInfo and TileURLs then take the calls
 * queued for the page, so a check sees only what came since the one before it. Visits therefore
 * come before Open, and Open before the first Send. Address fixing is tested on its own, without a
 * profile, and a last test runs the handler on an off-the-record profile.
 */
#include "browser/ui/webui/new_tab_page/top_sites_message_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/json/json_reader.h"
#include "base/json/json_writer.h"
#include "base/test/task_environment.h"
#include "base/time/time.h"
#include "chrome/browser/history/history_service_factory.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_profile.h"
#include "components/history/core/browser/history_service.h"
#include "components/ntp_tiles/most_visited_sites.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"

namespace {

// A text without a scheme is taken as an https address and comes back in canonical form:
// "example.com" gains both the scheme and the final slash. An explicit http or https is kept, and
// other schemes and the empty text are refused.
TEST(TopSitesFixLinkURLTest, WebAddressesOnlyAfterFixing) {
  const struct {
    const char* text;
    const char* fixed;  // null: refused
  } kCases[] = {
      {"example.com", "https://example.com/"},
      {"example.com/a?b=1", "https://example.com/a?b=1"},
      {"https://a.example/x", "https://a.example/x"},
      {"http://b.example", "http://b.example/"},
      {"javascript:alert(1)", nullptr},
      {"file:///etc/passwd", nullptr},
      {"chrome://settings", nullptr},
      {"data:text/html,<b>x</b>", nullptr},
      {"", nullptr},
  };
  for (const auto& c : kCases) {
    std::optional<GURL> url = TopSitesMessageHandler::FixLinkURL(c.text);
    if (c.fixed) {
      // Fatal on purpose, because the next line dereferences the optional.
      ASSERT_TRUE(url) << c.text;
      EXPECT_EQ(c.fixed, url->spec()) << c.text;
    } else {
      // The streamed text is evaluated only when the expectation fails, which is just when url
      // holds a value, so a refused address is never dereferenced.
      EXPECT_FALSE(url) << c.text << " -> " << url->spec();
    }
  }
}

class TopSitesMessageHandlerTest : public testing::Test {
 protected:
  // The initialisers lean on the members' declaration order: profile_ exists before contents_ is
  // created on it, and contents_ before web_ui_ takes its pointer.
  TopSitesMessageHandlerTest()
      : contents_(content::WebContents::Create(
            content::WebContents::CreateParams(&profile_))),
        web_ui_(contents_.get()) {
    // The system's default: the tiles are history's.
    prefs()->SetBoolean(prefs::kNtpCustomLinksVisible, false);
  }

  // The page, once the profile's history holds `visits` (URL, count, title).
  void Open() {
    // The WebUI takes ownership of the handler, which keeps a plain pointer to profile_. The
    // profile is declared earlier than web_ui_, so it is destroyed later.
    web_ui_.AddMessageHandler(
        std::make_unique<TopSitesMessageHandler>(&profile_));
    task_environment_.RunUntilIdle();
  }

  // Each visit moves clock_ on by one second, and the clock runs on across calls, so no two visits
  // share a time. Three visits to one page and then two to another take seconds 1 to 5.
  void Visit(const std::string& url, int count, const std::u16string& title) {
    for (int i = 0; i < count; ++i) {
      clock_ += base::Seconds(1);
      HistoryServiceFactory::GetForProfile(&profile_)->AddPage(GURL(url), title,
                                                              clock_);
    }
  }

  // The arguments are written as JSON text and must parse to a list. A false return from
  // ProcessWebUIMessage stops the run too, so a test that expects no effect still proves that the
  // message was taken.
  void Send(const std::string& message, const std::string& args) {
    std::optional<base::Value> parsed = base::JSONReader::Read(args);
    CHECK(parsed && parsed->is_list()) << args;
    CHECK(web_ui_.ProcessWebUIMessage(message, parsed->GetList())) << message;
    // The answer may depend on tasks, such as a history query, so they are run to the end before
    // the test looks for it.
    task_environment_.RunUntilIdle();
  }

  // The last tiles the page was sent, as JSON; empty when none came since
  // the last call.
  std::string LastInfo() {
    // Taking the calls empties the queue. Each write replaces the text of the one before, so after
    // two updates only the second is returned.
    std::string last;
    for (content::WebUI::JavascriptCall& call : web_ui_.TakeJavascriptCalls()) {
      // The handler may speak to the page in one form only: the listener callback with the event's
      // name first and the tiles' dictionary second.
      EXPECT_EQ("cr.webUIListenerCallback", call.function);
      EXPECT_EQ(kMostVisitedInfoChangedEvent, call.args[0].GetString());
      CHECK(base::JSONWriter::Write(call.args[1], &last));
    }
    return last;
  }

  // The last tiles' URLs.
  std::vector<std::string> TileURLs() {
    // No update and an update without tiles are different results. The empty text does not parse
    // as JSON and gives the single entry "(none)", while an empty tile list gives an empty vector.
    std::string info = LastInfo();
    std::vector<std::string> urls;
    std::optional<base::Value> value = base::JSONReader::Read(info);
    if (!value) {
      return {"(none)"};
    }
    for (const base::Value& tile : *value->GetDict().FindList("tiles")) {
      urls.push_back(*tile.GetDict().FindString("url"));
    }
    return urls;
  }

  PrefService* prefs() { return profile_.GetPrefs(); }

  // Declared first so that it is there before the profile can post a task and is destroyed after
  // everything that may still use it.
  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
  std::unique_ptr<content::WebContents> contents_;
  content::WebUI web_ui_;
  base::Time clock_ = base::Time::Now();
};

// Visit counts of 3, 2 and 1 fix the order, and the ids follow it from 1. The page without a title
// shows its URL and has title_source 0, where the titled ones have 1. The Hebrew title is the one
// with title_direction 1.
TEST_F(TopSitesMessageHandlerTest, HistoryTilesAsThePageReadsThem) {
  Visit("https://a.example/", 3, u"Alpha");
  Visit("https://b.example/", 2, u"");
  Visit("https://c.example/", 1, u"\u05e9\u05dc\u05d5\u05dd");
  Open();
  // Nothing before the page asks.
  EXPECT_EQ("", LastInfo());
  Send(kUpdateMostVisitedInfoMessage, "[]");
  EXPECT_EQ(
      LastInfo(),
      R"({"custom_links_enabled":false,"custom_links_num":0,"tiles":[)"
      R"({"favicon":"","id":1,"source":0,"title":"Alpha","title_direction":2,)"
      R"("title_source":1,"url":"https://a.example/"},)"
      R"({"favicon":"","id":2,"source":0,"title":"https://b.example/",)"
      R"("title_direction":2,"title_source":0,"url":"https://b.example/"},)"
      R"({"favicon":"","id":3,"source":0,)"
      "\"title\":\"\u05e9\u05dc\u05d5\u05dd\","
      R"("title_direction":1,)"
      R"("title_source":1,"url":"https://c.example/"}],"visible":true})");
}

// Two visits against one put a.example ahead of b.example. Both are then removed, so that undo has
// an older removal it must leave alone.
TEST_F(TopSitesMessageHandlerTest, RemovalBlocksAndUndoRestoresOnce) {
  Visit("https://a.example/", 2, u"A");
  Visit("https://b.example/", 1, u"B");
  Open();
  Send(kDeleteMostVisitedTileMessage, R"(["https://a.example/"])");
  EXPECT_EQ(TileURLs(), std::vector<std::string>{"https://b.example/"});
  Send(kDeleteMostVisitedTileMessage, R"(["https://b.example/"])");
  // An update did arrive here, with no tiles in it; had none come, the vector would hold "(none)".
  EXPECT_TRUE(TileURLs().empty());
  // Only the last removal is undone, once.
  Send(kUndoMostVisitedTileActionMessage, "[]");
  EXPECT_EQ(TileURLs(), std::vector<std::string>{"https://b.example/"});
  Send(kUndoMostVisitedTileActionMessage, "[]");
  EXPECT_EQ("", LastInfo());
  // Reordering belongs to custom links.
  Send(kReorderMostVisitedTileMessage, R"(["https://b.example/", 0])");
  EXPECT_EQ("", LastInfo());
  Send(kRestoreMostVisitedDefaultsMessage, "[]");
  // Restoring clears the whole blocklist, so a.example returns although undo could no longer reach
  // it.
  EXPECT_EQ(TileURLs(), (std::vector<std::string>{"https://a.example/",
                                                  "https://b.example/"}));
  EXPECT_TRUE(
      prefs()->GetDict(ntp_tiles::prefs::kNtpMostVisitedURLsBlocklist).empty());
  EXPECT_FALSE(prefs()->GetBoolean(prefs::kNtpCustomLinksVisible));
}

// One accepted address is enough to move the page from history's tiles to custom links, while a
// refused one must leave the mode as it was.
TEST_F(TopSitesMessageHandlerTest, AddingSwitchesToCustomLinksWebOnly) {
  Visit("https://a.example/", 1, u"A");
  Open();
  // The raw string needs its own delimiter because the argument contains a closing parenthesis
  // followed by a quote, which would end a plain raw literal early.
  Send(kAddNewTopSiteMessage, R"js(["javascript:alert(1)", "X"])js");
  EXPECT_EQ("", LastInfo());
  EXPECT_FALSE(prefs()->GetBoolean(prefs::kNtpCustomLinksVisible));

  Send(kAddNewTopSiteMessage, R"(["example.com", "Example"])");
  EXPECT_TRUE(prefs()->GetBoolean(prefs::kNtpCustomLinksVisible));
  // The tile that history showed becomes the first link and the new one goes after it, so
  // switching modes loses nothing from the page.
  EXPECT_EQ(TileURLs(), (std::vector<std::string>{"https://a.example/",
                                                  "https://example.com/"}));

  // In custom-links mode a removal deletes the link, and undo restores it.
  Send(kDeleteMostVisitedTileMessage, R"(["https://a.example/"])");
  EXPECT_EQ(TileURLs(), std::vector<std::string>{"https://example.com/"});
  Send(kUndoMostVisitedTileActionMessage, "[]");
  EXPECT_EQ(TileURLs(), (std::vector<std::string>{"https://a.example/",
                                                  "https://example.com/"}));
  Send(kReorderMostVisitedTileMessage, R"(["https://example.com/", 0])");
  EXPECT_EQ(TileURLs(), (std::vector<std::string>{"https://example.com/",
                                                  "https://a.example/"}));
  // Restoring drops the links: history's tiles again.
  Send(kRestoreMostVisitedDefaultsMessage, "[]");
  // The address example.com was never visited, so it disappears with the links, while a.example is
  // still in history.
  EXPECT_EQ(TileURLs(), std::vector<std::string>{"https://a.example/"});
}

// No page is visited, so the list starts empty and holds only what the messages put there.
TEST_F(TopSitesMessageHandlerTest, EditingALink) {
  prefs()->SetBoolean(prefs::kNtpCustomLinksVisible, true);
  Open();
  Send(kAddNewTopSiteMessage, R"(["https://a.example/", "A"])");
  // An empty title: the new address's text.
  Send(kEditTopSiteMessage, R"(["https://a.example/", "b.example", ""])");
  std::optional<base::Value> info = base::JSONReader::Read(LastInfo());
  ASSERT_TRUE(info);
  // A reference into info, which has to stay alive for the checks below.
  const base::Value::Dict& tile =
      (*info->GetDict().FindList("tiles"))[0].GetDict();
  EXPECT_EQ("https://b.example/", *tile.FindString("url"));
  EXPECT_EQ("https://b.example/", *tile.FindString("title"));
  // Still one link: the edit replaced a.example instead of adding b.example beside it.
  EXPECT_EQ(1, *info->GetDict().FindInt("custom_links_num"));

  // A rejected new address ends the message.
  Send(kEditTopSiteMessage,
       R"js(["https://b.example/", "javascript:alert(1)", "T"])js");
  EXPECT_EQ("", LastInfo());
  // Not a link yet: it is added.
  Send(kEditTopSiteMessage, R"(["https://c.example/", "", "C"])");
  // The empty second argument leaves the first as the address to add. That b.example still leads
  // the list also shows that the refused edit left it alone.
  EXPECT_EQ(TileURLs(), (std::vector<std::string>{"https://b.example/",
                                                  "https://c.example/"}));
  // ... unless it is no web address.
  Send(kEditTopSiteMessage, R"(["file:///etc/passwd", "", "F"])");
  EXPECT_EQ("", LastInfo());
}

// The first argument is stored as the custom-links choice and the second as the visibility of the
// shortcuts.
TEST_F(TopSitesMessageHandlerTest, SettingsAreStoredAndSent) {
  Open();
  Send(kSetMostVisitedSettingsMessage, "[true, false]");
  EXPECT_TRUE(prefs()->GetBoolean(prefs::kNtpCustomLinksVisible));
  EXPECT_FALSE(prefs()->GetBoolean(prefs::kNtpShortcutsVisible));
  Send(kUpdateMostVisitedInfoMessage, "[]");
  std::optional<base::Value> info = base::JSONReader::Read(LastInfo());
  ASSERT_TRUE(info);
  // FindBool returns an optional, so a missing key fails the comparison just as a wrong value
  // does.
  EXPECT_EQ(true, info->GetDict().FindBool("custom_links_enabled"));
  EXPECT_EQ(false, info->GetDict().FindBool("visible"));
}

// The visited page gives the messages a real tile to name, so a case fails to act because of its
// bad argument and not because there is nothing to act on.
TEST_F(TopSitesMessageHandlerTest, ArgumentsOfTheWrongTypeDoNothing) {
  Visit("https://a.example/", 1, u"A");
  Open();
  const struct {
    const char* message;
    const char* args;
  } kCases[] = {
      {kDeleteMostVisitedTileMessage, "[1]"},
      {kDeleteMostVisitedTileMessage, "[]"},
      {kDeleteMostVisitedTileMessage, R"(["not a url"])"},
      {kReorderMostVisitedTileMessage, R"(["https://a.example/", "0"])"},
      {kReorderMostVisitedTileMessage, R"(["https://a.example/", -1])"},
      {kSetMostVisitedSettingsMessage, R"([true, "false"])"},
      {kSetMostVisitedSettingsMessage, R"([1, false])"},
      {kAddNewTopSiteMessage, R"(["example.com"])"},
      {kAddNewTopSiteMessage, R"(["example.com", 5])"},
      {kEditTopSiteMessage, R"(["https://a.example/", "b.example"])"},
      {kEditTopSiteMessage, R"(["https://a.example/", null, "T"])"},
  };
  for (const auto& c : kCases) {
    Send(c.message, c.args);
    EXPECT_EQ("", LastInfo()) << c.message << c.args;
  }
  // These are the values from before the loop, so a message is checked whole before anything is
  // stored. The valid true in [true, "false"] was not kept, and neither was the valid false in [1,
  // false].
  EXPECT_FALSE(prefs()->GetBoolean(prefs::kNtpCustomLinksVisible));
  EXPECT_TRUE(prefs()->GetBoolean(prefs::kNtpShortcutsVisible));
  EXPECT_TRUE(
      prefs()->GetDict(ntp_tiles::prefs::kNtpMostVisitedURLsBlocklist).empty());
}

// An off-the-record profile still has its messages accepted, but no tiles are sent in reply. The
// test builds its own objects because the fixture's tab belongs to a regular profile.
TEST(TopSitesMessageHandlerOffTheRecordTest, NoServiceNoAnswers) {
  base::test::TaskEnvironment task_environment;
  TestingProfile profile;
  Profile* otr = profile.GetPrimaryOTRProfile(/*create_if_needed=*/true);
  auto contents =
      content::WebContents::Create(content::WebContents::CreateParams(otr));
  content::WebUI web_ui(contents.get());
  web_ui.AddMessageHandler(std::make_unique<TopSitesMessageHandler>(otr));
  for (const char* message :
       {kUpdateMostVisitedInfoMessage, kRestoreMostVisitedDefaultsMessage}) {
    EXPECT_TRUE(web_ui.ProcessWebUIMessage(message, base::Value::List()));
  }
  task_environment.RunUntilIdle();
  EXPECT_TRUE(web_ui.TakeJavascriptCalls().empty());
}

}  // namespace
