// The element script and language list requests through a network context's
// real loader to a loopback https server that stands for the translate
// service's host (and any other host a switch names).

#include "components/translate/core/browser/pelva_translate_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/task_environment.h"
#include "browser/ui/views/test/scoped_shipped_strings.h"
#include "components/translate/core/browser/translate_download_manager.h"
#include "components/translate/core/browser/translate_language_list.h"
#include "components/translate/core/browser/translate_script.h"
#include "components/translate/core/common/pelva_translate_features.h"
#include "components/translate/core/common/translate_switches.h"
#include "components/translate/core/common/translate_util.h"
#include "components/translate/resources/pelva_translate_resources.h"
#include "services/network/host_resolver_rules.h"
#include "services/network/network_context.h"
#include "services/network/test/context_url_loader_factory.h"
#include "services/network/test/loopback_server.h"
#include "services/network/test/test_certificate.h"
#include "ui/base/resource/resource_bundle.h"

namespace translate {
namespace {

// The catch-all resolver rule leads this host to the loopback server, and the test certificate
// names it so that https to it can succeed.
constexpr char kCustomHost[] = "scripts.example";
// Bytes no reader could take for a format or a script: they must arrive as
// they are.
const std::string kFetched("el(%s %n\0');}//\xFF", 16);

// What the server noted about one request, for the tests to check after the answer has arrived.
struct SeenRequest {
  std::string path;
  httplib::Params params;
  std::string mode_header;
};

// Connects the singleton download manager to a loopback server through a real network context,
// with the steps installed. The server notes each request it answers, so a test can tell both what
// was fetched and that nothing was.
class PelvaTranslateScriptTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto record = [this](const httplib::Request& req,
                               httplib::Response& res) {
      // The handler runs on the server's side while the test reads the list from its own thread,
      // hence the lock here and in seen().
      std::lock_guard<std::mutex> hold(lock_);
      seen_.push_back(
          {req.path, req.params, req.get_header_value(kElementModeHeaderName)});
      // "xx" is a made-up code, so the language list can support it only after taking in this
      // answer.
      res.set_content(req.path == "/translate_a/l"
                          ? R"({"sl":{"en":"English"},"tl":{"xx":"X"}})"
                          : kFetched,
                      "text/javascript");
    };
    server_.http().Get("/translate_a/element.js", record);
    server_.http().Get("/custom/element.js", record);
    server_.http().Get("/translate_a/l", record);
    ASSERT_TRUE(server_.Start());
    base::CommandLine* command_line = base::CommandLine::ForCurrentProcess();
    // The command line belongs to the whole process. A full copy is kept because tests add further
    // switches, and TearDown puts it back in one step.
    saved_command_line_ = *command_line;
    // The rule needs the server's port, so it is added after Start. The asterisk covers the
    // default host and the custom one alike.
    command_line->AppendSwitchASCII(
        network::kHostResolverRulesSwitch,
        "MAP * 127.0.0.1:" + std::to_string(server_.port()));
    context_ = std::make_unique<network::NetworkContext>();
    context_->set_test_ca_certificates(certificate_.ca_pem());
    // The manager is a singleton and may hold state from an earlier test, so it is reset before it
    // gets this test's loader factory. Tests that reset it again also set the factory again.
    manager()->ResetForTesting();
    manager()->set_url_loader_factory(
        base::MakeRefCounted<network::test::ContextURLLoaderFactory>(
            context_.get()));
    InstallPelvaTranslateSteps();
  }
  // The order matters: the factory was built from context_'s raw pointer, so the manager is reset
  // and queued tasks are drained before the context goes.
  void TearDown() override {
    manager()->ResetForTesting();
    task_environment_.RunUntilIdle();
    TranslateScript::SetEmbedderSteps({});
    TranslateLanguageList::SetEmbedderRequestsAllowedStep(nullptr);
    context_.reset();
    // The handlers use lock_ and seen_, which are declared after server_ and therefore destroyed
    // before it, so the server has to stop here.
    server_.Stop();
    *base::CommandLine::ForCurrentProcess() = saved_command_line_;
  }

  static TranslateDownloadManager* manager() {
    return TranslateDownloadManager::GetInstance();
  }

  // Requests the script and waits for its answer.
  bool RequestScript() {
    base::RunLoop run_loop;
    bool success = false;
    manager()->script().Request(
        base::BindOnce(
            [](bool* out, base::OnceClosure done, bool ok) {
              *out = ok;
              std::move(done).Run();
            },
            &success, run_loop.QuitClosure()),
        /*is_incognito=*/false);
    // The callback writes to a local variable through a pointer, which stays valid because this
    // does not return until the callback has quit the loop.
    run_loop.Run();
    return success;
  }

  void SetScriptURLSwitch(const std::string& value) {
    base::CommandLine::ForCurrentProcess()->AppendSwitchASCII(
        switches::kTranslateScriptURL, value);
  }

  std::vector<SeenRequest> seen() {
    std::lock_guard<std::mutex> hold(lock_);
    return seen_;
  }

  // Declared first and so destroyed last, after the members that may rely on its task runner.
  base::test::TaskEnvironment task_environment_;
  ScopedShippedStrings pack_;
  // Covers both hosts the tests contact: the default script URL's and the custom one.
  network::test::TestCertificate certificate_{
      {GetDefaultTranslateScriptURL().host(), kCustomHost}};
  network::test::LoopbackServer server_{&certificate_};
  base::CommandLine saved_command_line_{base::CommandLine::NO_PROGRAM};
  std::unique_ptr<network::NetworkContext> context_;
  std::mutex lock_;
  std::vector<SeenRequest> seen_;
};

TEST_F(PelvaTranslateScriptTest, DefaultRequestCarriesItsParametersAndHeader) {
  manager()->set_application_locale("es");
  ASSERT_TRUE(RequestScript());
  const std::vector<SeenRequest> requests = seen();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].path, "/translate_a/element.js");
  // The whole map is compared, so an extra parameter fails the test just as a missing one does.
  // The locale set above comes back as "hl".
  const httplib::Params expected = {
      {"cb", "cr.googleTranslate.onTranslateElementLoad"},
      {"clc", "cr.googleTranslate.onLoadCSS"},
      {"jlc", "cr.googleTranslate.onLoadJavascript"},
      {"hl", "es"}};
  EXPECT_EQ(requests[0].params, expected);
  EXPECT_EQ(requests[0].mode_header, "library");
}

TEST_F(PelvaTranslateScriptTest, FetchedBytesFollowThePrefixesInsideTheTry) {
  ASSERT_TRUE(RequestScript());
  // Read from the same bundle the code uses, so the expected text follows the pack instead of a
  // copy kept here.
  const std::optional<std::string_view> adaptation =
      ui::ResourceBundle::GetSharedInstance().GetRawDataResource(
          IDR_PELVA_TRANSLATE_JS);
  ASSERT_TRUE(adaptation);
  // The prefix line declares this name and the adaptation script has to mention it; renaming it on
  // one side only would fail here.
  EXPECT_NE(adaptation->find("pelvaTranslateStaticPath"), std::string::npos);
  const std::string& data = manager()->script().data();
  EXPECT_TRUE(data.starts_with("var translateApiKey = '';\n")) << data;
  const std::string wrapped =
      "try {  const useGoogleTranslateEndpoint = true;"
      "const pelvaTranslateStaticPath = '/static/v1/';" +
      std::string(*adaptation) + kFetched +
      ";} catch (error) {  "
      "cr.googleTranslate.onTranslateElementError(error);};";
  // Comparing the end as one string proves the order and that no separator slips in between. The
  // fetched bytes contain format specifiers, a null byte and a stray quote, so any formatting or
  // truncation would show.
  EXPECT_TRUE(data.ends_with(wrapped)) << data;
  EXPECT_NE(data.find("var securityOrigin = '" +
                      GetTranslateSecurityOrigin().spec() + "';\n"),
            std::string::npos);
}

TEST_F(PelvaTranslateScriptTest,
       FeatureOffFailsOnTheNextTaskAndFetchesNothing) {
  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(features::kUsePelvaTranslateGo);
  // Three states: empty while the callback has not run, then the value it received.
  std::optional<bool> result;
  manager()->script().Request(
      base::BindOnce([](std::optional<bool>* out, bool ok) { *out = ok; },
                     &result),
      /*is_incognito=*/false);
  // Still empty straight after the request, because the failure is posted and not delivered inside
  // the call.
  EXPECT_FALSE(result);
  task_environment_.RunUntilIdle();
  EXPECT_EQ(result, false);
  EXPECT_TRUE(seen().empty());
  EXPECT_TRUE(manager()->script().data().empty());
}

TEST_F(PelvaTranslateScriptTest, HttpsSwitchIsUsedAndLoggedAtEachFetch) {
  const std::string custom =
      std::string("https://") + kCustomHost + "/custom/element.js";
  SetScriptURLSwitch(custom);
  base::test::ScopedLogCapture log;
  ASSERT_TRUE(RequestScript());
  // A second request goes to the server again even though the first one succeeded, and the warning
  // is repeated with it.
  ASSERT_TRUE(RequestScript());
  const std::vector<SeenRequest> requests = seen();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].path, "/custom/element.js");
  // The callback parameters are added to a custom URL as well.
  EXPECT_EQ(requests[1].params.count("cb"), 1u);
  const auto entries = log.entries();
  EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                          [&](const auto& entry) {
                            return entry.severity == logging::LOGGING_WARNING &&
                                   entry.message ==
                                       "Using custom translate URL: " + custom;
                          }),
            2);
}

TEST_F(PelvaTranslateScriptTest, InvalidOrHttpSwitchIsLoggedAndTheDefaultUsed) {
  // Three ways to be refused: a valid URL with the wrong scheme, text that is no URL, and a local
  // file. Each must end in a successful fetch from the default address.
  for (const std::string& value :
       {std::string("http://") + kCustomHost + "/custom/element.js",
        std::string("not a url"), std::string("file:///custom/element.js")}) {
    SetScriptURLSwitch(value);
    base::test::ScopedLogCapture log;
    manager()->ResetForTesting();
    manager()->set_url_loader_factory(
        base::MakeRefCounted<network::test::ContextURLLoaderFactory>(
            context_.get()));
    ASSERT_TRUE(RequestScript()) << value;
    // Requests pile up over the passes, so only the latest one belongs to this value.
    EXPECT_EQ(seen().back().path, "/translate_a/element.js") << value;
    EXPECT_TRUE(
        log.Contains("The following translate URL specified at the "
                     "command-line is invalid: " +
                         value,
                     logging::LOGGING_WARNING))
        << value;
    EXPECT_FALSE(log.Contains("Using custom translate URL")) << value;
  }
}

TEST_F(PelvaTranslateScriptTest,
       LanguageListIsFetchedOnlyWhenItsParameterSays) {
  // The feature is enabled in all three cases; only the parameter differs. Leaving it out behaves
  // like "false", so just the last case fetches.
  static constexpr struct {
    const char* update_languages;  // null: the feature's default
    size_t fetches;
  } kCases[] = {{nullptr, 0}, {"false", 0}, {"true", 1}};
  for (const auto& c : kCases) {
    base::test::ScopedFeatureList features;
    if (c.update_languages) {
      features.InitAndEnableFeatureWithParameters(
          features::kUsePelvaTranslateGo,
          {{"update-languages", c.update_languages}});
    }
    {
      // The inner scope releases the lock at once, since the handler needs it during the fetch
      // below.
      std::lock_guard<std::mutex> hold(lock_);
      seen_.clear();
    }
    manager()->ResetForTesting();
    manager()->set_url_loader_factory(
        base::MakeRefCounted<network::test::ContextURLLoaderFactory>(
            context_.get()));
    TranslateLanguageList& list = manager()->language_list();
    std::vector<std::string> events;
    base::RunLoop fetched;
    base::CallbackListSubscription subscription =
        list.RegisterEventCallback(base::BindRepeating(
            [](std::vector<std::string>* out, base::RunLoop* fetched,
               const std::string& event) {
              out->push_back(event);
              // The first event only announces the start of the fetch, so waiting ends with the
              // second.
              if (out->size() == 2) {
                fetched->Quit();
              }
            },
            &events, &fetched));
    list.RequestLanguageList();
    // Permission is granted in every case, so the embedder's step alone can hold the fetch back.
    list.SetResourceRequestsAllowed(true);
    // Waiting without an expected fetch would hang, as no event would come to quit the loop.
    if (c.fetches == 1) {
      fetched.Run();
    }
    // Lets queued work run before the checks that nothing was fetched.
    task_environment_.RunUntilIdle();
    const char* name = c.update_languages ? c.update_languages : "default";
    EXPECT_EQ(seen().size(), c.fetches) << name;
    EXPECT_EQ(list.IsSupportedLanguage("xx"), c.fetches == 1) << name;
    EXPECT_EQ(events.empty(), c.fetches == 0) << name;
    if (c.fetches == 1) {
      ASSERT_FALSE(events.empty());
      EXPECT_EQ(events[0],
                "Language list fetch starts (URL: " +
                    TranslateLanguageList::GetLanguageListURL().spec() + ")");
    }
  }
}

TEST_F(PelvaTranslateScriptTest, LanguageListNeverFetchedWithTheFeatureOff) {
  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(features::kUsePelvaTranslateGo);
  TranslateLanguageList& list = manager()->language_list();
  list.RequestLanguageList();
  list.SetResourceRequestsAllowed(true);
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(seen().empty());
  // Languages known without a fetch stay supported.
  EXPECT_TRUE(list.IsSupportedLanguage("en"));
}

}  // namespace
}  // namespace translate
