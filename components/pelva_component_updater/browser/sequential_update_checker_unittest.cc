// The sequential checker over a scripted per-request checker: which ids go
// in which request, how the answers are joined, and how a failure ends the
// run.

#include "components/pelva_component_updater/browser/sequential_update_checker.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/functional/bind.h"
#include "base/strings/string_split.h"
#include "base/task/sequenced_task_runner.h"
#include "base/test/task_environment.h"
#include "components/update_client/configurator.h"
#include "components/update_client/crx_installer.h"
#include "components/update_client/update_context.h"

namespace pelva_component_updater {
namespace {

using update_client::ErrorCategory;
using update_client::ProtocolParser;

// An installer whose only meaningful answer is IsPelvaComponent, fixed at construction; the
// checker consults nothing else on it.
class FakeInstaller : public update_client::CrxInstaller {
 public:
  explicit FakeInstaller(bool pelva) : pelva_(pelva) {}
  void OnUpdateError(int error) override {}
  void Install(const base::FilePath& unpack_path,
               const std::string& public_key,
               Callback callback) override {}
  bool GetInstalledFile(const std::string& file,
                        base::FilePath* installed_file) override {
    return false;
  }
  bool IsPelvaComponent() const override { return pelva_; }
  bool Uninstall() override { return true; }

 private:
  // Private because the object is reference-counted and is deleted through its last reference, not
  // directly.
  ~FakeInstaller() override = default;
  const bool pelva_;
};

// What every request saw, and how the n-th request answers.
struct Script {
  std::vector<std::vector<std::string>> batches;
  std::vector<std::map<std::string, std::string>> attributes;
  std::vector<bool> foreground;
  std::vector<std::string> previous_versions;
  // The request (counted from 0) that fails, if any.
  std::optional<size_t> failing_request;
  // Whether the run's completion had already run when an answer returned.
  bool completion_ran_within_answer = false;
  // Points at the fixture's Answer::ran, letting the scripted checker see whether the completion
  // has run yet.
  const bool* completion_ran = nullptr;
};
// Global because the checker factory is a plain function pointer and cannot carry the fixture
// along. The fixture sets it and clears it again.
Script* g_script = nullptr;

// Stands in for the platform's per-request checker: it records what the request carried, then
// posts either one "noupdate" result per id or the scripted failure.
class ScriptedChecker : public update_client::UpdateChecker {
 public:
  static std::unique_ptr<UpdateChecker> Create(
      scoped_refptr<update_client::Configurator> config) {
    return std::make_unique<ScriptedChecker>();
  }

  void CheckForUpdates(
      scoped_refptr<update_client::UpdateContext> context,
      const std::map<std::string, std::string>& additional_attributes,
      UpdateCheckCallback callback) override {
    // The number of batches recorded so far is this request's index, so it has to be read before
    // the push below.
    const size_t request = g_script->batches.size();
    g_script->batches.push_back(context->components_to_check_for_updates);
    g_script->attributes.push_back(additional_attributes);
    g_script->foreground.push_back(context->is_foreground);
    for (const std::string& id : context->components_to_check_for_updates) {
      // Writes "none" for a component whose version was never filled in, keeping one entry per id.
      g_script->previous_versions.push_back(
          context->components[id].previous_version.IsValid()
              ? context->components[id].previous_version.GetString()
              : "none");
    }
    ProtocolParser::Results results;
    // A request's own day-start never reaches the joined answer.
    results.daystart_elapsed_seconds = 100;
    results.daystart_elapsed_days = 200;
    for (const std::string& id : context->components_to_check_for_updates) {
      ProtocolParser::Result result;
      result.extension_id = id;
      result.status = "noupdate";
      results.list.push_back(result);
    }
    // An unset failing_request equals no index, so every request then succeeds.
    const bool fails = g_script->failing_request == request;
    // The answer is posted, not given within CheckForUpdates, so a test can destroy the checker
    // while a request is pending.
    base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE,
        base::BindOnce(
            [](UpdateCheckCallback callback,
               std::optional<ProtocolParser::Results> results, bool fails) {
              if (fails) {
                std::move(callback).Run(std::nullopt,
                                        ErrorCategory::kUpdateCheck, -10004,
                                        30);
              } else {
                std::move(callback).Run(std::move(results),
                                        ErrorCategory::kNone, 0, 0);
              }
              // Read right after the callback returns. A completion run directly by the final
              // answer would already have set the flag, while a posted one has not; the |= keeps a
              // hit from any request.
              g_script->completion_ran_within_answer |=
                  *g_script->completion_ran;
            },
            std::move(callback), std::move(results), fails));
  }
};

// What the run's completion received. The ran flag tells a completion that never came from one
// that came with default values.
struct Answer {
  bool ran = false;
  std::optional<ProtocolParser::Results> results;
  ErrorCategory category = ErrorCategory::kNone;
  int error = 0;
  int retry_after = 0;
};

// Routes the platform's checker creation to ScriptedChecker and runs one sequential check to its
// end per Run call, leaving the requests in script_ and the outcome in answer_.
class SequentialUpdateCheckerTest : public testing::Test {
 protected:
  SequentialUpdateCheckerTest() {
    g_script = &script_;
    script_.completion_ran = &answer_.ran;
    update_client::UpdateChecker::SetCreateOverrideForTesting(
        &ScriptedChecker::Create);
    config_ = base::MakeRefCounted<update_client::Configurator>(
        update_client::Configurator::Params());
  }
  ~SequentialUpdateCheckerTest() override {
    // The override and the pointer are global, so both are undone before the next test builds its
    // own fixture.
    update_client::UpdateChecker::SetCreateOverrideForTesting(nullptr);
    g_script = nullptr;
  }

  // Ids by name: "U…" one of ours, "P…" the platform's, "N…" without
  // registration data, "I…" with data but no installer.
  scoped_refptr<update_client::UpdateContext> MakeContext(
      const std::string& ids,
      bool foreground = false) {
    auto context = base::MakeRefCounted<update_client::UpdateContext>(
        config_, foreground, /*is_install=*/false);
    for (const std::string& id : base::SplitString(
             ids, ",", base::TRIM_WHITESPACE, base::SPLIT_WANT_NONEMPTY)) {
      update_client::Component& component = context->components[id];
      component.id = id;
      if (id[0] != 'N') {
        update_client::CrxComponent crx;
        // The version comes from the id's suffix: "P2" gets 1.2 and "U1" gets 1.1.
        crx.version = base::Version("1." + id.substr(1));
        if (id[0] != 'I') {
          crx.installer = base::MakeRefCounted<FakeInstaller>(id[0] == 'U');
        }
        component.crx_component = crx;
      }
      context->components_to_check_for_updates.push_back(id);
    }
    return context;
  }

  void Run(const std::string& ids,
           const std::map<std::string, std::string>& attributes = {},
           bool foreground = false) {
    // A new checker for each call, so no joined results carry over from an earlier run.
    checker_ = SequentialUpdateChecker::Create(config_);
    checker_->CheckForUpdates(
        MakeContext(ids, foreground), attributes,
        base::BindOnce(
            [](Answer* answer, std::optional<ProtocolParser::Results> results,
               ErrorCategory category, int error, int retry_after) {
              answer->ran = true;
              answer->results = std::move(results);
              answer->category = category;
              answer->error = error;
              answer->retry_after = retry_after;
            },
            &answer_));
    // Drains the whole chain: each answer posts the next request's answer, and the last one posts
    // the completion.
    task_environment_.RunUntilIdle();
  }

  // Needs a run that succeeded, as it reads the results without testing them; callers assert that
  // first.
  std::vector<std::string> JoinedIds() const {
    std::vector<std::string> ids;
    for (const ProtocolParser::Result& result : answer_.results->list) {
      ids.push_back(result.extension_id);
    }
    return ids;
  }

  // Declared first so that the current sequence exists before the other members are built and
  // until after they are destroyed.
  base::test::TaskEnvironment task_environment_;
  scoped_refptr<update_client::Configurator> config_;
  Script script_;
  Answer answer_;
  std::unique_ptr<update_client::UpdateChecker> checker_;
};

// The ids handed in, the requests expected from them in order, and the order of the ids in the
// joined answer.
struct BatchCase {
  const char* ids;
  std::vector<std::vector<std::string>> batches;
  std::vector<std::string> joined;
};

// The joined answer follows the order of sending, not the order asked for: P1,U1,P2,U2,U3 comes
// back as U1,U2,U3,P1,P2.
TEST_F(SequentialUpdateCheckerTest, SendsOursTogetherThenEveryOtherAlone) {
  const BatchCase kCases[] = {
      {"P1,U1,P2,U2,U3",
       {{"U1", "U2", "U3"}, {"P1"}, {"P2"}},
       {"U1", "U2", "U3", "P1", "P2"}},
      {"P1,P2,P3", {{"P1"}, {"P2"}, {"P3"}}, {"P1", "P2", "P3"}},
      {"U1", {{"U1"}}, {"U1"}},
      {"P1", {{"P1"}}, {"P1"}},
      // Without registration data or an installer a component is not ours.
      {"N1,U1,I1,U2", {{"U1", "U2"}, {"N1"}, {"I1"}}, {"U1", "U2", "N1", "I1"}},
  };
  for (const BatchCase& test : kCases) {
    // A fresh Script has a null completion_ran, which the scripted checker dereferences, so it
    // must be pointed at the answer again. Answer is reset in place and keeps its address.
    script_ = Script();
    script_.completion_ran = &answer_.ran;
    answer_ = Answer();
    Run(test.ids);
    EXPECT_EQ(script_.batches, test.batches) << test.ids;
    ASSERT_TRUE(answer_.ran) << test.ids;
    ASSERT_TRUE(answer_.results) << test.ids;
    EXPECT_EQ(JoinedIds(), test.joined) << test.ids;
    // Each request reported 100 seconds and 200 days, yet the joined answer still holds -1 for
    // both, since only list entries are merged.
    EXPECT_EQ(answer_.results->daystart_elapsed_seconds, -1) << test.ids;
    EXPECT_EQ(answer_.results->daystart_elapsed_days, -1) << test.ids;
    EXPECT_EQ(answer_.error, 0) << test.ids;
    EXPECT_FALSE(script_.completion_ran_within_answer) << test.ids;
  }
}

// The run splits into {U1}, {P1} and {P2}; attributes and the foreground flag must reach all
// three, not just the first.
TEST_F(SequentialUpdateCheckerTest, EveryRequestGetsTheRunsSettings) {
  Run("P1,U1,P2", {{"brand", "tessal"}}, /*foreground=*/true);
  ASSERT_EQ(script_.batches.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(script_.attributes[i].at("brand"), "tessal") << i;
    EXPECT_TRUE(script_.foreground[i]) << i;
  }
  // Each request's record carries the registration data's version.
  EXPECT_EQ(script_.previous_versions,
            (std::vector<std::string>{"1.1", "1.1", "1.2"}));
}

// Request 0 (P1) succeeds and request 1 (P2) fails, so P3 is never sent.
TEST_F(SequentialUpdateCheckerTest, TheFirstFailureEndsTheRun) {
  script_.failing_request = 1;
  Run("P1,P2,P3");
  EXPECT_EQ(script_.batches,
            (std::vector<std::vector<std::string>>{{"P1"}, {"P2"}}));
  ASSERT_TRUE(answer_.ran);
  // P1 had already been answered, but a failed run hands over no partial results.
  EXPECT_FALSE(answer_.results);
  // Category, error code and retry delay must arrive exactly as the failing request gave them.
  EXPECT_EQ(answer_.category, ErrorCategory::kUpdateCheck);
  EXPECT_EQ(answer_.error, -10004);
  EXPECT_EQ(answer_.retry_after, 30);
  EXPECT_FALSE(script_.completion_ran_within_answer);
}

// With no ids the completion still runs, with a result that is present but has an empty list.
TEST_F(SequentialUpdateCheckerTest, NoIdsSendNothingAndAnswerEmpty) {
  Run("");
  EXPECT_TRUE(script_.batches.empty());
  ASSERT_TRUE(answer_.ran);
  ASSERT_TRUE(answer_.results);
  EXPECT_TRUE(answer_.results->list.empty());
  EXPECT_EQ(answer_.error, 0);
}

// Sets the checker up by hand instead of through Run, which would drain the tasks before the
// checker could be destroyed.
TEST_F(SequentialUpdateCheckerTest, DestroyedCheckerNeverAnswers) {
  checker_ = SequentialUpdateChecker::Create(config_);
  checker_->CheckForUpdates(
      MakeContext("P1,P2"), {},
      base::BindOnce([](Answer* answer, std::optional<ProtocolParser::Results>,
                        ErrorCategory, int, int) { answer->ran = true; },
                     &answer_));
  // The first request's answer is already posted at this point. It still runs, but the weak
  // pointer behind its callback is gone, so no completion follows.
  checker_.reset();
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(answer_.ran);
}

}  // namespace
}  // namespace pelva_component_updater
