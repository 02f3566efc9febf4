/*
 * Tests how loads choose a WebUI page and what reloads, navigation and closing do to its handlers,
 * and how data sources answer requests. Two factories with overlapping hosts are registered for
 * the fixture; a load creates a NamedController, whose name tells which factory made it. Its
 * LoggingHandler writes to a log shared with the test, so the order of the hooks and of the
 * destruction can be compared as a list. The data source test works without a tab and runs the
 * posted answers itself.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/test/task_environment.h"
#include "content/public/browser/browser_context.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/reload_type.h"
#include "content/public/browser/url_data_manager.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_controller_factory.h"
#include "content/public/browser/web_ui_data_source.h"
#include "ui/base/test/scoped_test_strings.h"
#include "url/gurl.h"

namespace content {
namespace {

class TestContext : public BrowserContext {
 public:
  base::FilePath GetPath() override { return base::FilePath(); }
  bool IsOffTheRecord() override { return false; }
};

// Counts its allowed-state hooks into the test's log.
class LoggingHandler : public WebUIMessageHandler {
 public:
  explicit LoggingHandler(std::vector<std::string>* log) : log_(log) {}
  // Logged on destruction, which lets a test see when the page's handlers go in relation to the
  // hooks.
  ~LoggingHandler() override { log_->push_back("gone"); }

  void RegisterMessages() override {
    web_ui()->RegisterMessageCallback(
        "hello", base::BindRepeating(&LoggingHandler::HandleHello,
                                     base::Unretained(this)));
  }
  void OnJavascriptAllowed() override { log_->push_back("allowed"); }
  void OnJavascriptDisallowed() override { log_->push_back("disallowed"); }

 private:
  // Stands for the page asking for script calls. Only the first "hello" after a reset logs
  // "allowed", because AllowJavascript() does nothing when already on.
  void HandleHello(const base::Value::List&) { AllowJavascript(); }

  std::vector<std::string>* const log_;
};

class NamedController : public WebUIController {
 public:
  NamedController(WebUI* web_ui, std::string name, std::vector<std::string>* log)
      : WebUIController(web_ui), name(std::move(name)) {
    // The WebUI owns the handler, not this controller. The log is only borrowed and has to outlive
    // both.
    web_ui->AddMessageHandler(std::make_unique<LoggingHandler>(log));
  }
  const std::string name;
};

// Serves "chrome://HOST" for the hosts it is given; answers `kind` for them.
class HostFactory : public WebUIControllerFactory {
 public:
  HostFactory(std::string name,
              std::vector<std::string> hosts,
              std::vector<std::string>* log)
      : name_(std::move(name)), hosts_(std::move(hosts)), log_(log) {}

  WebUI::TypeID GetWebUIType(BrowserContext*, const GURL& url) override {
    // The factory's own address serves as the type, so the two factories give different types even
    // for a host they share.
    return Serves(url) ? this : WebUI::kNoWebUI;
  }
  bool UseWebUIForURL(BrowserContext* context, const GURL& url) override {
    return GetWebUIType(context, url) != WebUI::kNoWebUI;
  }
  std::unique_ptr<WebUIController> CreateWebUIControllerForURL(
      WebUI* web_ui,
      const GURL& url) override {
    return Serves(url) ? std::make_unique<NamedController>(
                             web_ui, name_ + ":" + url.host(), log_)
                       : nullptr;
  }

 private:
  bool Serves(const GURL& url) const {
    return url.SchemeIs("chrome") &&
           std::find(hosts_.begin(), hosts_.end(), url.host()) != hosts_.end();
  }

  const std::string name_;
  const std::vector<std::string> hosts_;
  std::vector<std::string>* const log_;
};

class WebUINavigationTest : public testing::Test {
 protected:
  WebUINavigationTest() {
    // The order matters: both factories list "settings", and the one registered first gets it.
    WebUIControllerFactory::RegisterFactory(&embedder_);
    WebUIControllerFactory::RegisterFactory(&platform_);
    WebUIControllerFactory::RegisterFactory(&embedder_);  // no second place
  }
  ~WebUINavigationTest() override {
    // The tab goes first, while the log its handler writes to still exists. The factories must
    // then be unregistered, because the list is process-wide and would keep pointers to members of
    // this fixture into the next test.
    contents_.reset();
    WebUIControllerFactory::UnregisterFactoryForTesting(&embedder_);
    WebUIControllerFactory::UnregisterFactoryForTesting(&platform_);
  }

  // The controller's name of the tab's page; "" for no WebUI.
  std::string PageName() {
    WebUI* web_ui = contents_->GetWebUI();
    // The tab and its main frame have to agree on the WebUI, also when there is none.
    EXPECT_EQ(web_ui, contents_->GetPrimaryMainFrame()->GetWebUI());
    // The cast holds because the factories of this fixture create nothing but NamedController.
    return web_ui ? static_cast<NamedController*>(web_ui->GetController())->name
                  : "";
  }

  void SayHello() {
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(contents_->GetWebUI());
    EXPECT_TRUE(contents_->GetWebUI()->ProcessWebUIMessage("hello", {}));
  }

  // Members are destroyed in reverse order, so the task environment, declared first, outlasts the
  // others. The factories take the address of `log_` and therefore follow it.
  base::test::TaskEnvironment task_environment_;
  TestContext context_;
  std::vector<std::string> log_;
  HostFactory embedder_{"embedder", {"settings", "newtab"}, &log_};
  HostFactory platform_{"platform", {"settings", "history"}, &log_};
  // Created before the constructor body registers the factories, which is early enough because the
  // tests load their pages later.
  std::unique_ptr<WebContents> contents_ =
      WebContents::Create(WebContents::CreateParams(&context_));
};

TEST_F(WebUINavigationTest, TheFirstFactoryThatServesAURLMakesItsPage) {
  // Three registrations leave two entries, and no factory remains from an earlier test.
  ASSERT_EQ(WebUIControllerFactory::GetFactories().size(), 2u);
  static const struct {
    const char* url;
    const char* page;
  } kCases[] = {
      {"chrome://settings/x", "embedder:settings"},
      {"chrome://newtab/", "embedder:newtab"},
      {"chrome://history/", "platform:history"},
      {"chrome://downloads/", ""},
      {"https://settings/", ""},
  };
  // One tab runs through all the cases, so this also covers changing from one WebUI page to
  // another and dropping the page for a URL that no factory serves.
  for (const auto& c : kCases) {
    contents_->GetController().LoadURL(GURL(c.url));
    EXPECT_EQ(PageName(), c.page) << c.url;
  }
}

TEST_F(WebUINavigationTest, ReloadAndNavigationDisallowScriptCalls) {
  contents_->GetController().LoadURL(GURL("chrome://settings/"));
  SayHello();
  WebUI* page = contents_->GetWebUI();

  // A reload keeps the page's handlers but its new document has not asked.
  contents_->GetController().Reload(ReloadType::NORMAL, false);
  EXPECT_EQ(contents_->GetWebUI(), page);
  SayHello();
  // The second "allowed" proves that the reload switched the state off; otherwise the second hello
  // would have logged nothing.
  EXPECT_EQ(log_, (std::vector<std::string>{"allowed", "disallowed",
                                            "allowed"}));

  // Navigating away disallows first, then the page goes.
  log_.clear();
  contents_->GetController().LoadURL(GURL("https://a.test/"));
  EXPECT_EQ(log_, (std::vector<std::string>{"disallowed", "gone"}));
  EXPECT_EQ(PageName(), "");

  // A reload of a page that never allowed runs no hook; a closing tab's
  // page goes without one either.
  log_.clear();
  contents_->GetController().LoadURL(GURL("chrome://newtab/"));
  contents_->GetController().Reload(ReloadType::NORMAL, false);
  // Destroying the WebUI deletes its handlers without calling DisallowJavascript(), so only the
  // destructor writes to the log.
  contents_.reset();
  EXPECT_EQ(log_, (std::vector<std::string>{"gone"}));
}

TEST(URLDataSourceTest, AnswersLaterWithTheResourceOfThePath) {
  // Provides the current task runner that StartDataRequest() posts to.
  base::test::TaskEnvironment task_environment;
  ui::ScopedTestStrings resources({{101, "<p>page"}, {102, "run()"}});
  TestContext context;
  // Set up fully before the move, as the context owns the source afterwards.
  auto owned = std::make_unique<WebUIDataSource>("panel");
  owned->AddResourcePath("panel.js", 102);
  owned->SetDefaultResource(101);
  URLDataManager::AddDataSource(&context, std::move(owned));
  URLDataSource* source = URLDataManager::GetDataSourceByName(&context, "panel");
  ASSERT_TRUE(source);
  EXPECT_EQ(URLDataSource::Find(&context, "panel"), source);

  static const struct {
    const char* url;
    std::optional<std::string> data;
    const char* mime_type;
  } kCases[] = {
      {"chrome://panel/", "<p>page", "text/html"},
      {"chrome://panel/panel.js?v=1", "run()", "text/javascript"},
      {"chrome://panel/other.css", "<p>page", "text/css"},
  };
  for (const auto& c : kCases) {
    // The outer optional tells whether an answer came, the inner one whether it held data. A
    // single level could not tell "no data" from "not yet answered".
    std::optional<std::optional<std::string>> answer;
    source->StartDataRequest(
        GURL(c.url), base::BindOnce(
                         [](std::optional<std::optional<std::string>>* answer,
                            std::optional<std::string> data) {
                           *answer = std::move(data);
                         },
                         &answer));
    EXPECT_FALSE(answer) << c.url << ": answered within the call";
    // Runs the posted answer, which writes to the local `answer` and so has to finish before this
    // round of the loop ends.
    task_environment.RunUntilIdle();
    EXPECT_EQ(answer, c.data) << c.url;
    EXPECT_EQ(source->GetMimeType(GURL(c.url)), c.mime_type) << c.url;
  }

  // A source without a default answers nothing for an unknown path, also
  // once it has been replaced by a same-name source meanwhile.
  auto bare = std::make_unique<WebUIDataSource>("panel");
  bare->AddResourcePath("panel.js", 102);
  // Taken before the move. Adding this source destroys the earlier "panel" one, so `source` must
  // not be used from here on.
  URLDataSource* first = bare.get();
  URLDataManager::AddDataSource(&context, std::move(bare));
  EXPECT_EQ(URLDataManager::GetDataSourceByName(&context, "panel"), first);
  bool answered = false;
  first->StartDataRequest(GURL("chrome://panel/missing.js"),
                          base::BindOnce(
                              [](bool* answered, std::optional<std::string> d) {
                                *answered = true;
                                EXPECT_FALSE(d);
                              },
                              &answered));
  // Destroys `first` while its answer is still queued. The task holds just the callback and the
  // data, so it can run without the source.
  URLDataManager::AddDataSource(&context,
                                std::make_unique<WebUIDataSource>("panel"));
  // Checks only that some source is present, since `first` no longer points to a live object.
  EXPECT_NE(URLDataManager::GetDataSourceByName(&context, "panel"), nullptr);
  task_environment.RunUntilIdle();
  // Without this, a callback that never ran would skip its own expectation unnoticed.
  EXPECT_TRUE(answered);
  EXPECT_EQ(URLDataManager::GetDataSourceByName(&context, "other"), nullptr);
}

}  // namespace
}  // namespace content
