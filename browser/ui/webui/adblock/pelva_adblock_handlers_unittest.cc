/*
 * Drives the filter-list page handler and the settings handler with JSON messages, over a real
 * ad-block service whose downloads are recorded instead of fetched. A test opens one handler on a
 * fresh WebUI, sends a message, lets the queued tasks run, then compares the calls made to the
 * page and a one-line text of the service's state. Both of those reads empty what they report, so
 * each shows only what happened since the one before. Most handler tests run for both kinds,
 * because the two share the service but differ in message names and reply form. The remaining
 * tests call the URL check and the settings list builder directly, without the fixture.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/json/json_reader.h"
#include "base/json/json_writer.h"
#include "base/strings/string_util.h"
#include "base/test/task_environment.h"
#include "browser/ui/webui/adblock/pelva_adblock_operations.h"
#include "browser/ui/webui/adblock/pelva_adblock_page_handler.h"
#include "browser/ui/webui/settings/pelva_adblock_settings_handler.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "components/pelva_palisar/browser/ad_block_local_state_prefs.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "components/pelva_palisar/browser/ad_block_test_util.h"
#include "components/prefs/testing_pref_service.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/test/web_ui_call_texts.h"
#include "url/gurl.h"

namespace {

using pelva_palisar::AdBlockService;
using pelva_palisar::AdBlockSubscriptionDownloadManager;

constexpr char kListA[] = "https://lists.test/a.txt";

// Keeps the downloads it is asked for instead of fetching.
class RecordingDownloads : public AdBlockSubscriptionDownloadManager {
 public:
  // GetCurrentDefault() needs a task runner on the current thread, so an object of this class can
  // be made only while a task environment exists.
  RecordingDownloads()
      : AdBlockSubscriptionDownloadManager(
            nullptr,
            base::SequencedTaskRunner::GetCurrentDefault()) {}
  void StartDownload(const GURL& url, bool from_ui) override {
    started.push_back(url.spec() + (from_ui ? " (ui)" : ""));
  }
  void CancelAllPendingDownloads() override {}

  std::vector<std::string> started;
};

// A filter-list page or settings section in a tab of a window, over a real
// ad-block service with one subscription (kListA, never downloaded), a
// catalog of one visible and one hidden list, and no custom filters.
class AdblockHandlersTest : public testing::Test {
 protected:
  enum class Kind { kPage, kSettings };

  // The order matters: preferences are registered before the service that uses them is built, and
  // the catalog and subscription are in place before any handler can ask for them.
  AdblockHandlersTest() {
    CHECK(temp_dir_.CreateUniqueTempDir());
    RegisterPrefsForAdBlockService(local_state_.registry());
    // The provider callback runs its argument at once with a pointer to downloads_, so the service
    // uses the recorder and never owns it.
    service_ = std::make_unique<AdBlockService>(
        &local_state_, "en-US", nullptr,
        pelva_palisar::CreateAdBlockTaskRunner(),
        base::BindRepeating(
            [](RecordingDownloads* downloads,
               base::OnceCallback<void(AdBlockSubscriptionDownloadManager*)>
                   callback) { std::move(callback).Run(downloads); },
            &downloads_),
        temp_dir_.GetPath());
    // The hidden entry is a copy that differs only in its uuid and its hidden flag. If it turned
    // up in a reply, the flag alone would be the cause; the expected regional lists name just
    // uuid-a.
    pelva_palisar::FilterListCatalogEntry visible;
    visible.uuid = "uuid-a";
    visible.url = "https://lists.test/catalog-a.txt";
    visible.title = "A";
    visible.component_id = "component-a";
    pelva_palisar::FilterListCatalogEntry hidden = visible;
    hidden.uuid = "uuid-h";
    hidden.hidden = true;
    service_->component_service_manager()->SetFilterListCatalog(
        {visible, hidden});
    service_->subscription_service_manager()->CreateSubscription(GURL(kListA));
    // Lets the work started by the setup finish, then forgets the downloads it recorded, so that a
    // test's first look at the state sees only its own.
    task_environment_.RunUntilIdle();
    downloads_.started.clear();

    browser_ = std::make_unique<Browser>(&profile_);
    BrowserList::AddBrowser(browser_.get());
    auto contents = content::WebContents::Create(
        content::WebContents::CreateParams(&profile_));
    // Taken before the contents are moved away: from then on the tab strip owns them and page_
    // merely points at them.
    page_ = contents.get();
    browser_->tab_strip_model()->InsertWebContentsAt(-1, std::move(contents),
                                                     AddTabTypes::ADD_ACTIVE);
  }

  // Takes things down from the user inwards: the handlers go first because they were given the
  // service's pointer, then the window with the page, then the service. The last run of the loop
  // finishes what the service's end has queued, while the temporary folder and the preferences
  // still exist.
  ~AdblockHandlersTest() override {
    web_ui_.reset();
    BrowserList::RemoveBrowser(browser_.get());
    browser_.reset();
    service_.reset();
    task_environment_.RunUntilIdle();
  }

  // Replaces the previous WebUI along with its handlers, while the page and the service stay. A
  // new handler therefore meets whatever state the earlier one left, but starts with no permission
  // to call the page.
  void Open(Kind kind, AdBlockService* service) {
    web_ui_ = std::make_unique<content::WebUI>(page_);
    if (kind == Kind::kPage) {
      web_ui_->AddMessageHandler(
          std::make_unique<PelvaAdblockPageHandler>(service));
    } else {
      web_ui_->AddMessageHandler(
          std::make_unique<PelvaAdblockSettingsHandler>(service));
    }
  }
  void Open(Kind kind) { Open(kind, service_.get()); }

  // Sends `message` with the JSON list `args`, runs every reply, and returns
  // what the page was sent: each call as its function and JSON arguments,
  // without the settings form's elapsed-time texts.
  std::vector<std::string> Send(const std::string& message,
                                const std::string& args) {
    // Malformed JSON here is a mistake in the test itself, so it stops the run instead of counting
    // as a rejected message.
    std::optional<base::Value> parsed = base::JSONReader::Read(args);
    CHECK(parsed && parsed->is_list()) << args;
    web_ui_->ProcessWebUIMessage(message, parsed->GetList());
    // Some replies come from queued tasks; without this they would land in the result of a later
    // call.
    task_environment_.RunUntilIdle();
    return Outbox();
  }
  // Takes the calls out of the WebUI, so a second look without new activity returns an empty list.
  // Several tests use that to discard earlier traffic.
  std::vector<std::string> Outbox() {
    return content::TakeJavascriptCallTexts(*web_ui_, &StripElapsedTexts);
  }
  // The elapsed text depends on the real clock and cannot be compared with a fixed string. The
  // walk goes down through nested lists but not into the values of a dictionary, which is enough
  // for the lists of flat entries sent here.
  static void StripElapsedTexts(base::Value& value) {
    if (value.is_dict()) {
      value.GetDict().Remove("last_updated_pretty_text");
    }
    if (value.is_list()) {
      for (base::Value& item : value.GetList()) {
        StripElapsedTexts(item);
      }
    }
  }

  // The service's state: subscriptions with their switch, downloads asked
  // for since the last look, the custom filter text, enabled catalog lists.
  std::string State() {
    std::string state = "subs=";
    for (const auto& info :
         service_->subscription_service_manager()->GetSubscriptions()) {
      state += info.subscription_url.spec() + (info.enabled ? ":on " : ":off ");
    }
    state += "downloads=" + base::JoinString(downloads_.started, ",");
    // Looking clears the record, so calling this twice for one action shows the download only the
    // first time.
    downloads_.started.clear();
    state += " custom=" + local_state_.GetString(kAdBlockCustomFilters);
    state += " lists=";
    if (service_->component_service_manager()->IsFilterListEnabled("uuid-a")) {
      state += "uuid-a";
    }
    return state;
  }

  // The engine is queried on the service's own task runner, not on the test's thread, and the
  // result is brought back. The request asked about is a script loaded by page.test, so a rule
  // such as "||ads.test^" matches by the host of the URL.
  bool AdditionalEngineBlocks(const std::string& url) {
    return pelva_palisar::RunOnAdBlockTaskRunner(
        task_environment_, service_.get(),
        base::BindOnce(
            [](GURL url, AdBlockService* service) {
              return service->additional_engine_for_testing()
                  ->ShouldStartRequest(
                      url, blink::mojom::ResourceType::kScript, "page.test",
                      false, false, false)
                  .matched;
            },
            GURL(url)));
  }

  // One message with its expected effect. A null state means that nothing may change, including
  // the record of downloads.
  struct Row {
    const char* message;
    const char* args;
    std::vector<std::string> outbox;
    const char* state;
  };
  // Each row on a fresh page over the same service state.
  void RunRows(Kind kind, const std::vector<Row>& rows) {
    // Taken once, before the first row; it is the expected state for the rows without one of their
    // own, which is why each row has to restore it exactly.
    const std::string initial = State();
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.message) + row.args);
      Open(kind);
      // The message must be sent before the state is read, since the state is what the message
      // left behind.
      EXPECT_EQ(Send(row.message, row.args), row.outbox);
      EXPECT_EQ(State(), row.state ? row.state : initial);
      // Back to the initial state for the next row.
      auto* manager = service_->subscription_service_manager();
      // Deleting everything removes lists a row added and also forgets a switched-off kListA;
      // creating it again brings it back switched on.
      for (const auto& info : manager->GetSubscriptions()) {
        manager->DeleteSubscription(info.subscription_url);
      }
      manager->CreateSubscription(GURL(kListA));
      service_->component_service_manager()->EnableFilterList("uuid-a", false);
      local_state_.SetString(kAdBlockCustomFilters, "");
      task_environment_.RunUntilIdle();
      // Recreating the subscription may itself ask for a download, which the next row must not see
      // as its own.
      downloads_.started.clear();
    }
  }

  // Declared first, and so destroyed last, because the members below need its task runners. In the
  // same way downloads_ stands before service_, which holds a pointer to it.
  base::test::TaskEnvironment task_environment_;
  TestingBrowserProcess browser_process_;
  TestingProfile profile_;
  base::ScopedTempDir temp_dir_;
  TestingPrefServiceSimple local_state_;
  RecordingDownloads downloads_;
  std::unique_ptr<AdBlockService> service_;
  std::unique_ptr<Browser> browser_;
  raw_ptr<content::WebContents> page_ = nullptr;
  std::unique_ptr<content::WebUI> web_ui_;
};

// The page form of kListA, enabled or not, in a call of the page function.
std::string PageList(std::vector<std::string> entries) {
  // The outer brackets are the argument list and the inner ones its single argument, so no entries
  // at all gives the function name followed by "[[]]".
  return std::string(kOnGetListSubscriptions) + "[[" +
         base::JoinString(entries, ",") + "]]";
}
std::string PageEntry(const std::string& url, bool enabled) {
  return R"({"enabled":)" + std::string(enabled ? "true" : "false") +
         R"(,"last_successful_update_attempt":0.0,"last_update_attempt":0.0,)"
         R"("subscription_url":")" +
         url + R"("})";
}

// Covers accepted and refused arguments of the page's messages. A refused one must leave both the
// page and the service untouched: the string "false" is not taken for a switch, and a missing
// second argument is not taken for false.
TEST_F(AdblockHandlersTest, PageMessagesFollowTheirArgumentRules) {
  const std::string a = PageEntry(kListA, true);
  const std::string b = PageEntry("https://lists.test/b.txt", true);
  // Named so that the rows read plainly; RunRows replaces it with the state recorded before the
  // first row.
  const char* const same = nullptr;
  // Adding, switching and deleting send the whole list back, not just the changed entry: after
  // b.txt is added the reply holds a.txt and b.txt. Storing custom filters or enabling a catalog
  // list changes the state without any reply.
  RunRows(
      Kind::kPage,
      {
          {kGetListSubscriptionsMessage, "[]", {PageList({a})}, same},
          {kSubmitNewSubscriptionMessage,
           R"(["https://lists.test/b.txt"])",
           {PageList({a, b})},
           "subs=https://lists.test/a.txt:on https://lists.test/b.txt:on "
           "downloads=https://lists.test/b.txt (ui) custom= lists="},
          // Not a URL, not http(s), not a string, or missing: nothing.
          {kSubmitNewSubscriptionMessage, R"(["not a url"])", {}, same},
          {kSubmitNewSubscriptionMessage, R"(["file:///etc/passwd"])", {},
           same},
          {kSubmitNewSubscriptionMessage, R"(["ftp://lists.test/b.txt"])", {},
           same},
          {kSubmitNewSubscriptionMessage, "[7]", {}, same},
          {kSubmitNewSubscriptionMessage, "[]", {}, same},
          {kSetSubscriptionEnabledMessage,
           R"(["https://lists.test/a.txt",false])",
           {PageList({PageEntry(kListA, false)})},
           "subs=https://lists.test/a.txt:off downloads= custom= lists="},
          {kSetSubscriptionEnabledMessage,
           R"(["https://lists.test/a.txt","false"])", {}, same},
          {kSetSubscriptionEnabledMessage, R"(["https://lists.test/a.txt"])",
           {}, same},
          {kSetSubscriptionEnabledMessage, R"(["data:text/plain,x",false])",
           {}, same},
          {kDeleteSubscriptionMessage, R"(["https://lists.test/a.txt"])",
           {PageList({})}, "subs=downloads= custom= lists="},
          {kDeleteSubscriptionMessage, "[\"javascript:alert(1)\"]", {}, same},
          // A refresh answers nothing; the list comes with the download.
          {kRefreshSubscriptionMessage, R"(["https://lists.test/a.txt"])", {},
           "subs=https://lists.test/a.txt:on "
           "downloads=https://lists.test/a.txt (ui) custom= lists="},
          {kRefreshSubscriptionMessage, R"(["file:///etc/passwd"])", {}, same},
          {kRefreshSubscriptionMessage, "[true]", {}, same},
          // No text stored answers the empty text, not null.
          {kGetCustomFiltersMessage, "[]",
           {std::string(kOnGetCustomFilters) + R"([""])"}, same},
          {kGetRegionalListsMessage, "[]",
           {std::string(kOnGetRegionalLists) +
            R"([[{"base64_public_key":"","component_id":"component-a",)"
            R"("desc":"","enabled":false,"support_url":"","title":"A",)"
            R"("url":"https://lists.test/catalog-a.txt","uuid":"uuid-a"}]])"},
           same},
          {kUpdateCustomFiltersMessage, R"(["||ads.test^"])", {},
           "subs=https://lists.test/a.txt:on downloads= custom=||ads.test^ "
           "lists="},
          {kUpdateCustomFiltersMessage, "[5]", {}, same},
          {kEnableFilterListMessage, R"(["uuid-a",true])", {},
           "subs=https://lists.test/a.txt:on downloads= custom= "
           "lists=uuid-a"},
          {kEnableFilterListMessage, R"(["uuid-a","yes"])", {}, same},
          {kEnableFilterListMessage, R"(["uuid-a"])", {}, same},
          {kViewSubscriptionSourceMessage, R"(["ftp://lists.test/a.txt"])",
           {}, same},
      });
}

// The settings page talks differently. Its queries carry a callback id and are answered through
// cr.webUIResponse with that id, while changes to the subscriptions are announced as a listener
// event. A query whose id is missing or not a string gets no answer, as there would be nothing to
// address it to.
TEST_F(AdblockHandlersTest, SettingsMessagesFollowTheirArgumentRules) {
  const std::string a = PageEntry(kListA, true);
  // The settings form always has a title: the URL when the list gave none.
  const std::string a_titled =
      a.substr(0, a.size() - 1) + R"(,"title":"https://lists.test/a.txt"})";
  // Left open after the bracket of the list, so each expectation adds its entries and closes with
  // "]]". With no subscriptions left that makes an empty list.
  const std::string event = R"(cr.webUIListenerCallback[")" +
                            std::string(kOnGetListSubscriptions) + R"(",[)";
  const char* const same = nullptr;
  RunRows(
      Kind::kSettings,
      {
          {kGetListSubscriptionsMessage, R"(["cb"])",
           {R"(cr.webUIResponse["cb",true,[)" + a_titled + "]]"}, same},
          {kGetListSubscriptionsMessage, "[1]", {}, same},
          {kGetListSubscriptionsMessage, "[]", {}, same},
          {kGetCustomFiltersMessage, R"(["cb"])",
           {R"(cr.webUIResponse["cb",true,""])"}, same},
          {kGetRegionalListsMessage, R"(["cb"])",
           {R"(cr.webUIResponse["cb",true,[{"base64_public_key":"",)"
            R"("component_id":"component-a","desc":"","enabled":false,)"
            R"("support_url":"","title":"A",)"
            R"("url":"https://lists.test/catalog-a.txt","uuid":"uuid-a"}]])"},
           same},
          // Without an update service, the update succeeds at once.
          {kUpdateFilterListsMessage, R"(["cb"])",
           {R"(cr.webUIResponse["cb",true,null])"}, same},
          {kUpdateFilterListsMessage, "[false]", {}, same},
          {kAddSubscriptionMessage, R"(["http://lists.test/b.txt"])",
           // In the order of their keys.
           {event +
            R"({"enabled":true,"last_successful_update_attempt":0.0,)"
            R"("last_update_attempt":0.0,)"
            R"("subscription_url":"http://lists.test/b.txt",)"
            R"("title":"http://lists.test/b.txt"},)" +
            a_titled + "]]"},
           "subs=http://lists.test/b.txt:on https://lists.test/a.txt:on "
           "downloads=http://lists.test/b.txt (ui) custom= lists="},
          {kAddSubscriptionMessage, R"(["chrome://settings/"])", {}, same},
          {kSetSubscriptionEnabledMessage,
           R"(["https://lists.test/a.txt",false])",
           {event +
            R"({"enabled":false,"last_successful_update_attempt":0.0,)"
            R"("last_update_attempt":0.0,)"
            R"("subscription_url":"https://lists.test/a.txt",)"
            R"("title":"https://lists.test/a.txt"}]])"},
           "subs=https://lists.test/a.txt:off downloads= custom= lists="},
          {kSetSubscriptionEnabledMessage, R"(["https://lists.test/a.txt",0])",
           {}, same},
          {kUpdateSubscriptionMessage, R"(["https://lists.test/a.txt"])", {},
           "subs=https://lists.test/a.txt:on "
           "downloads=https://lists.test/a.txt (ui) custom= lists="},
          {kUpdateSubscriptionMessage, R"(["about:blank"])", {}, same},
          {kDeleteSubscriptionMessage, R"(["https://lists.test/a.txt"])",
           {event + "]]"}, "subs=downloads= custom= lists="},
          {kDeleteSubscriptionMessage, "[{}]", {}, same},
          {kUpdateCustomFiltersMessage, R"([""])", {}, same},
          {kUpdateCustomFiltersMessage, R"(["a\nb"])", {},
           "subs=https://lists.test/a.txt:on downloads= custom=a\nb lists="},
          {kEnableFilterListMessage, R"(["uuid-a",true])", {},
           "subs=https://lists.test/a.txt:on downloads= custom= "
           "lists=uuid-a"},
          {kEnableFilterListMessage, R"([1,true])", {}, same},
      });
}

// Both kinds run over one service, so the first pass has to end with the filters empty or the
// opening check of the second would fail.
TEST_F(AdblockHandlersTest, CustomFiltersRebuildTheAdditionalEngine) {
  for (Kind kind : {Kind::kPage, Kind::kSettings}) {
    Open(kind);
    EXPECT_FALSE(AdditionalEngineBlocks("https://ads.test/x.js"));
    // Send returns only after the queued tasks have run, so the rebuilt engine is in place for the
    // next check.
    Send(kUpdateCustomFiltersMessage, R"(["||ads.test^"])");
    EXPECT_TRUE(AdditionalEngineBlocks("https://ads.test/x.js"));
    // The empty text is stored too, and rebuilds the engine without them.
    Send(kUpdateCustomFiltersMessage, R"([""])");
    EXPECT_EQ(local_state_.GetString(kAdBlockCustomFilters), "");
    EXPECT_FALSE(AdditionalEngineBlocks("https://ads.test/x.js"));
  }
}

// A handler may call its page only after the page has sent it something, and a reload takes that
// permission away. Failed downloads are reported straight to the manager here to set off the
// notification without a real fetch.
TEST_F(AdblockHandlersTest, DownloadsReachThePageOnlyWhileItMayBeCalled) {
  auto* manager = service_->subscription_service_manager();
  for (Kind kind : {Kind::kPage, Kind::kSettings}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Open(kind);
    // Nothing asked yet: the page may not be called.
    manager->OnFailedDownload(GURL(kListA));
    // The handler stays silent instead of queueing: the notification is lost, and the page gets
    // the list when it first asks.
    EXPECT_TRUE(Outbox().empty());

    // The request itself is answered with nothing, yet it is what opens the way for the
    // notification that follows.
    EXPECT_TRUE(Send(kind == Kind::kPage ? kRefreshSubscriptionMessage
                                         : kUpdateSubscriptionMessage,
                     R"(["https://lists.test/a.txt"])")
                    .empty());
    manager->OnFailedDownload(GURL(kListA));
    std::vector<std::string> sent = Outbox();
    // Must stop on failure, because the next line reads the first element.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find(kOnGetListSubscriptions), std::string::npos);

    // After a reload the new document has asked nothing; once it asks, the
    // handler observes again, once.
    web_ui_->DisallowJavascriptOnAllHandlers();  // as a reload does
    manager->OnFailedDownload(GURL(kListA));
    EXPECT_TRUE(Outbox().empty());
    // The settings query needs a callback id while the page's takes no argument. Send also removes
    // the reply from the outbox, so it is not counted below.
    Send(kGetListSubscriptionsMessage, kind == Kind::kPage ? "[]" : R"(["c"])");
    manager->OnFailedDownload(GURL(kListA));
    // Exactly one: a handler that registered again without having left the first time would send
    // the list twice.
    EXPECT_EQ(Outbox().size(), 1u);
  }
}

// Follows one update request past the point where the page can still receive its answer. The
// enabled list matters: with none enabled the same request succeeds at once, as the settings table
// shows.
TEST_F(AdblockHandlersTest, UpdateAnswersLaterAndOnlyAPageStillAllowed) {
  // With a list on and no update service, the update fails, later.
  service_->component_service_manager()->EnableFilterList("uuid-a", true);
  Open(Kind::kSettings);
  const base::Value::List cb = base::Value::List().Append("cb");
  // Sent directly and not through Send, which would run the loop and hide whether the answer came
  // at once or later.
  web_ui_->ProcessWebUIMessage(kUpdateFilterListsMessage, cb);
  EXPECT_TRUE(web_ui_->TakeJavascriptCalls().empty());
  task_environment_.RunUntilIdle();
  EXPECT_EQ(Outbox(), (std::vector<std::string>{
                          R"(cr.webUIResponse["cb",false,null])"}));

  // A reload, or the page's end, before the answer: nothing is sent.
  web_ui_->ProcessWebUIMessage(kUpdateFilterListsMessage, cb);
  // The permission is withdrawn while the answer is still queued, so the answer has to find that
  // out when it runs and not when it was asked for.
  web_ui_->DisallowJavascriptOnAllHandlers();
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(Outbox().empty());
  web_ui_->ProcessWebUIMessage(kUpdateFilterListsMessage, cb);
  // Destroys the handler with an answer pending. No outbox remains to look at; what counts is that
  // the late answer runs without touching the handler.
  web_ui_.reset();
  task_environment_.RunUntilIdle();
}

// Asking to see a list twice must lead to a single tab holding its stored text.
TEST_F(AdblockHandlersTest, ViewSourceOpensTheStoredListOnceInThePagesWindow) {
  const GURL list_file =
      service_->subscription_service_manager()->GetListTextPath(GURL(kListA));
  // The address comes from the service and points to a local file, unlike the subscription's web
  // address that the message carries.
  ASSERT_TRUE(list_file.SchemeIsFile());
  TabStripModel* tabs = browser_->tab_strip_model();
  for (Kind kind : {Kind::kPage, Kind::kSettings}) {
    Open(kind);
    const char* message = kind == Kind::kPage ? kViewSubscriptionSourceMessage
                                              : kViewSubscriptionMessage;
    EXPECT_TRUE(Send(message, R"(["https://lists.test/a.txt"])").empty());
    EXPECT_TRUE(Send(message, R"(["https://lists.test/a.txt"])").empty());
    // The page's own tab and one for the list. It is still two in the second pass, so the settings
    // handler finds the tab the page handler opened instead of adding a third.
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->GetWebContentsAt(1)->GetVisibleURL(), list_file);
  }
}

// A handler built with a null service takes no message, so the WebUI reports the query as
// unhandled and nothing gets to use the missing service.
TEST_F(AdblockHandlersTest, WithoutAServiceNoMessageIsTaken) {
  for (Kind kind : {Kind::kPage, Kind::kSettings}) {
    Open(kind, nullptr);
    EXPECT_FALSE(web_ui_->ProcessWebUIMessage(kGetListSubscriptionsMessage,
                                              base::Value::List()));
  }
}

TEST(SubscriptionURLTest, OnlyWebURLsAreSubscriptions) {
  static const struct {
    const char* text;
    bool accepted;
  } kCases[] = {
      {"https://lists.test/a.txt", true}, {"http://lists.test/a.txt", true},
      {"HTTPS://Lists.Test/a.txt", true}, {"file:///etc/passwd", false},
      {"ftp://lists.test/a.txt", false},  {"chrome://adblock/", false},
      {"javascript:alert(1)", false},     {"data:text/plain,x", false},
      {"https://", false},                {"lists.test/a.txt", false},
      {"", false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(pelva::IsSubscriptionURL(GURL(c.text)), c.accepted) << c.text;
    // The same texts go through the form that reads the first message argument, so the two checks
    // cannot drift apart.
    EXPECT_EQ(pelva::SubscriptionURLArgument(
                  base::Value::List().Append(c.text))
                  .has_value(),
              c.accepted)
        << c.text;
  }
  // A missing argument and one that is not a string give no URL, just like a refused address.
  EXPECT_FALSE(pelva::SubscriptionURLArgument(base::Value::List()));
  EXPECT_FALSE(pelva::SubscriptionURLArgument(base::Value::List().Append(1)));
}

TEST(BuildSettingsSubscriptionListTest, TitleAndElapsedTextFollowTheRecord) {
  // A fixed moment makes the numbers exact: 10000 days are 864000000000 ms, so a success 5 minutes
  // (300000 ms) earlier is written as 863999700000.0 and one 2 hours earlier as 863992800000.0.
  const base::Time now = base::Time::UnixEpoch() + base::Days(10000);
  static const struct {
    std::optional<std::string> title;
    std::optional<std::string> homepage;
    base::TimeDelta since_success;
    const char* expected;
  } kCases[] = {
      {std::nullopt, std::nullopt, base::Minutes(5),
       R"({"enabled":true,"last_successful_update_attempt":863999700000.0,)"
       R"("last_update_attempt":0.0,"last_updated_pretty_text":)"
       R"("5 minutes ago","subscription_url":"https://lists.test/a.txt",)"
       R"("title":"https://lists.test/a.txt"})"},
      {"", "https://home.test/", base::Hours(2),
       R"({"enabled":true,"homepage":"https://home.test/",)"
       R"("last_successful_update_attempt":863992800000.0,)"
       R"("last_update_attempt":0.0,"last_updated_pretty_text":)"
       R"("2 hours ago","subscription_url":"https://lists.test/a.txt",)"
       R"("title":"https://lists.test/a.txt"})"},
      {"Lists A", std::nullopt, base::Days(3),
       R"({"enabled":true,"last_successful_update_attempt":863740800000.0,)"
       R"("last_update_attempt":0.0,"last_updated_pretty_text":)"
       R"("3 days ago","subscription_url":"https://lists.test/a.txt",)"
       R"("title":"Lists A"})"},
  };
  // An empty title falls back to the URL just as an absent one does, while the homepage key
  // appears only when the record has one. The last attempt is left unset and comes out as 0.0.
  for (const auto& c : kCases) {
    pelva_palisar::SubscriptionInfo info;
    info.subscription_url = GURL(kListA);
    info.enabled = true;
    info.title = c.title;
    info.homepage = c.homepage;
    info.last_successful_update_attempt = now - c.since_success;
    base::Value::List list = BuildSettingsSubscriptionList({info}, now);
    std::string json;
    EXPECT_TRUE(base::JSONWriter::Write(list[0], &json));
    EXPECT_EQ(json, c.expected) << c.title.value_or("(none)");
  }
}

}  // namespace

// The elapsed text at the clock's edges: a list never updated (null time)
// and the limits of the 64-bit clock must neither wrap nor stop the page.
TEST(BuildSettingsSubscriptionListTest, ElapsedTextAtTheClocksEdges) {
  // A null time is the start of 1601, 134774 days before 1970, so with the 10000 days added it
  // reads 144774 days. A time in the future gives 0 seconds, not a negative age. For the earliest
  // time the difference saturates: 9223372036854775807 taken as seconds and divided by 86400
  // rounds to 106751991167301 days.
  const base::Time now = base::Time::UnixEpoch() + base::Days(10000);
  static const struct {
    base::Time last_success;
    const char* text;
  } kCases[] = {
      {now, "0 seconds ago"},
      {now - base::Minutes(5), "5 minutes ago"},
      {now - base::Days(2), "2 days ago"},
      {base::Time(), "144774 days ago"},
      {base::Time::Max(), "0 seconds ago"},
      {base::Time::Min(), "106751991167301 days ago"},
  };
  for (const auto& c : kCases) {
    pelva_palisar::SubscriptionInfo info;
    info.subscription_url = GURL(kListA);
    info.last_successful_update_attempt = c.last_success;
    base::Value::List list = BuildSettingsSubscriptionList({info}, now);
    const std::string* text =
        list[0].GetDict().FindString("last_updated_pretty_text");
    // The lookup returns null when the key is missing or not a string, so this has to stop before
    // the text is read.
    ASSERT_TRUE(text);
    // On failure the raw microseconds are printed, which identify the case even where the time is
    // too extreme to show as a date.
    EXPECT_EQ(*text, c.text)
        << c.last_success.ToDeltaSinceWindowsEpoch().InMicroseconds();
  }
}
