/*
 * Drives the handler through a WebUI and a real AdBlockService, and reads back the script calls
 * the page would have received. The fixture loads one custom regex filter, so the additional
 * engine has a single entry to inspect. Send() delivers a message and runs the queued tasks until
 * idle, which turns the asynchronous chain into a plain return value; DebugInfo() and RegexEntry()
 * unpack it. Faults set on the memory instrumentation stand for incomplete and failed dumps.
 */
#include "browser/ui/webui/adblock/pelva_adblock_internals_handler.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/json/json_writer.h"
#include "base/task/thread_pool.h"
#include "base/test/task_environment.h"
#include "components/pelva_palisar/browser/ad_block_local_state_prefs.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "components/prefs/testing_pref_service.h"
#include "content/public/browser/web_ui.h"
#include "services/resource_coordinator/public/cpp/memory_instrumentation/memory_instrumentation.h"
#include "url/gurl.h"

namespace {

using memory_instrumentation::MemoryInstrumentation;
using pelva_palisar::AdBlockService;

// Members are shared by the helpers and tests; each test gets a fresh fixture, so a dropped regex
// in one does not affect another.
class PelvaAdblockInternalsHandlerTest : public testing::Test {
 protected:
  PelvaAdblockInternalsHandlerTest() : web_ui_(nullptr) {
    // Registration comes first, because a preference must be registered before it is set or read.
    // The filter text is set before the service is built, so that the service finds it when it
    // starts.
    RegisterPrefsForAdBlockService(local_state_.registry());
    // A regular expression in the additional engine, compiled on first use.
    local_state_.SetString(kAdBlockCustomFilters,
                           "/banner[0-9]+\\.js/\n");
    service_ = std::make_unique<AdBlockService>(
        &local_state_, "en-US", nullptr,
        base::ThreadPool::CreateSequencedTaskRunner(
            {base::MayBlock(), base::TaskShutdownBehavior::SKIP_ON_SHUTDOWN}),
        pelva_palisar::AdBlockSubscriptionDownloadManager::
            DownloadManagerGetter(),
        base::FilePath());
    // Lets the service's start-up tasks finish before a test sends its first message.
    task_environment_.RunUntilIdle();
    web_ui_.AddMessageHandler(
        std::make_unique<PelvaAdblockInternalsHandler>(service_.get()));
  }
  ~PelvaAdblockInternalsHandlerTest() override {
    // The instrumentation is a process-wide singleton, so a fault left set would leak into the
    // next test.
    MemoryInstrumentation::GetInstance()->SetFaultForTesting(
        MemoryInstrumentation::FaultForTesting::kNone);
    // The service goes first and the loop runs once more, so tasks posted by its destruction run
    // while the task environment still exists.
    service_.reset();
    task_environment_.RunUntilIdle();
  }

  // Makes a request that the filter matches: in "banner12.js", [0-9]+ takes "12". The check runs
  // on the service's own task runner, and the raw pointer is good because RunUntilIdle() finishes
  // the task before this returns.
  void CompileRegex() {
    service_->GetTaskRunner()->PostTask(
        FROM_HERE, base::BindOnce(
                       [](AdBlockService* service) {
                         service->ShouldStartRequest(
                             GURL("https://ads.example/banner12.js"),
                             blink::mojom::ResourceType::kScript,
                             "page.example", false, false, false, false);
                       },
                       service_.get()));
    task_environment_.RunUntilIdle();
  }

  // Sends `message` with `args`, runs every reply, and returns what the page
  // was sent.
  std::vector<content::WebUI::JavascriptCall> Send(const char* message,
                                                   base::Value::List args) {
    web_ui_.ProcessWebUIMessage(message, args);
    task_environment_.RunUntilIdle();
    return web_ui_.TakeJavascriptCalls();
  }

  // The resolved reply of getDebugInfo.
  base::Value::Dict DebugInfo() {
    auto calls = Send(kGetDebugInfoMessage, base::Value::List().Append("cb"));
    EXPECT_EQ(calls.size(), 1u);
    // A reply's arguments are the callback id, the success flag and the value. EXPECT_EQ does not
    // stop the function, so the size is tested again before indexing; a rejected call gives an
    // empty dictionary.
    if (calls.size() != 1 || !calls[0].args[1].GetBool()) {
      return {};
    }
    return calls[0].args[2].GetDict().Clone();
  }

  // The additional engine's one regex entry: its id and compiled text
  // (empty once dropped).
  static std::pair<std::string, std::string> RegexEntry(
      const base::Value::Dict& reply) {
    const base::Value::List* data =
        reply.FindDict("additional_engine")->FindList("regex_data");
    // Any count but one gives two empty strings, which a test can catch by checking that the id is
    // not empty.
    if (!data || data->size() != 1) {
      return {};
    }
    const base::Value::Dict& entry = (*data)[0].GetDict();
    return {*entry.FindString("id"), *entry.FindString("regex")};
  }

  // Declared first, so it is built before and destroyed after the members that post tasks.
  base::test::TaskEnvironment task_environment_;
  TestingPrefServiceSimple local_state_;
  std::unique_ptr<AdBlockService> service_;
  content::WebUI web_ui_;
};

TEST_F(PelvaAdblockInternalsHandlerTest, ReplyHoldsBothEnginesThenMemory) {
  base::Value::Dict reply = DebugInfo();
  EXPECT_EQ(reply.size(), 3u);
  EXPECT_TRUE(reply.FindDict("default_engine"));
  EXPECT_TRUE(reply.FindDict("additional_engine"));
  const base::Value::Dict* memory = reply.FindDict("memory");
  ASSERT_TRUE(memory);
  EXPECT_TRUE(memory->FindString("malloc/size_kb"));
  EXPECT_GT(memory->FindInt("private_footprint_kb").value_or(0), 0);
}

TEST_F(PelvaAdblockInternalsHandlerTest, DumpWithoutMallocSizeOrFailing) {
  MemoryInstrumentation::GetInstance()->SetFaultForTesting(
      MemoryInstrumentation::FaultForTesting::kOmitMallocSize);
  base::Value::Dict reply = DebugInfo();
  ASSERT_TRUE(reply.FindDict("memory"));
  // Only the footprint is left: a missing malloc metric costs its own key and does not fail the
  // reply.
  EXPECT_EQ(reply.FindDict("memory")->size(), 1u);
  EXPECT_TRUE(reply.FindDict("memory")->FindInt("private_footprint_kb"));

  MemoryInstrumentation::GetInstance()->SetFaultForTesting(
      MemoryInstrumentation::FaultForTesting::kFail);
  auto calls = Send(kGetDebugInfoMessage, base::Value::List().Append("cb"));
  ASSERT_EQ(calls.size(), 1u);
  std::string json;
  // Comparing the JSON checks the id, the false flag and the error text in one go.
  EXPECT_TRUE(
      base::JSONWriter::Write(base::Value(std::move(calls[0].args)), &json));
  EXPECT_EQ(calls[0].function, "cr.webUIResponse");
  EXPECT_EQ(json, R"(["cb",false,"failed to get dump"])");
}

TEST_F(PelvaAdblockInternalsHandlerTest, BadArgumentsDoNothing) {
  EXPECT_TRUE(Send(kGetDebugInfoMessage, {}).empty());
  EXPECT_TRUE(
      Send(kGetDebugInfoMessage, base::Value::List().Append("a").Append("b"))
          .empty());
  // The regex is compiled first so that a wrongly accepted id could show: the text read at the end
  // would be empty.
  CompileRegex();
  // Trailing letters, no digits at all, a negative number and a plain word: none parses as an
  // unsigned 64-bit number.
  static const char* const kBadIds[] = {"12a", "", "-1", "x"};
  for (const char* id : kBadIds) {
    Send(kDiscardRegexMessage, base::Value::List().Append(id));
  }
  // An integer fails the string type check; the empty list below fails the index check.
  Send(kDiscardRegexMessage, base::Value::List().Append(1));
  Send(kDiscardRegexMessage, {});
  EXPECT_FALSE(RegexEntry(DebugInfo()).second.empty());
}

TEST_F(PelvaAdblockInternalsHandlerTest, DiscardRegexDropsItById) {
  CompileRegex();
  auto [id, regex] = RegexEntry(DebugInfo());
  ASSERT_FALSE(id.empty());
  ASSERT_FALSE(regex.empty());
  // The text starts with the real id, so a parser content with the leading digits would drop the
  // regex here.
  Send(kDiscardRegexMessage, base::Value::List().Append(id + "a"));
  EXPECT_EQ(RegexEntry(DebugInfo()).second, regex);
  Send(kDiscardRegexMessage, base::Value::List().Append(id));
  // The entry keeps its id after the drop; only the compiled text is gone.
  EXPECT_EQ(RegexEntry(DebugInfo()), std::make_pair(id, std::string()));
}

TEST_F(PelvaAdblockInternalsHandlerTest, AHandlerGoneDropsItsReplies) {
  // Sent directly and not through Send(), which would run the reply at once; both requests have to
  // be pending when the second page goes.
  web_ui_.ProcessWebUIMessage(kGetDebugInfoMessage,
                              base::Value::List().Append("cb"));
  {
    // This WebUI and its handler are destroyed at the end of the block, before the queued tasks
    // run. The pending reply then finds a dead weak pointer, while the first page still gets its
    // one call.
    content::WebUI other(nullptr);
    other.AddMessageHandler(
        std::make_unique<PelvaAdblockInternalsHandler>(service_.get()));
    other.ProcessWebUIMessage(kGetDebugInfoMessage,
                              base::Value::List().Append("gone"));
  }
  task_environment_.RunUntilIdle();
  EXPECT_EQ(web_ui_.TakeJavascriptCalls().size(), 1u);
}

}  // namespace
