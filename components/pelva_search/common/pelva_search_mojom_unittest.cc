/*
 * Checks both interfaces in two ways. Some tests connect a Remote to a Receiver over a real pipe
 * and run the task environment until the calls and replies have arrived; others build messages by
 * hand and pass them straight to the stubs, which shows the refusal itself instead of a closed
 * pipe. The fakes either record the calls or echo their arguments, so that a test can compare the
 * whole outcome at once.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "base/test/task_environment.h"
#include "components/pelva_search/common/pelva_search_default.mojom.h"
#include "components/pelva_search/common/pelva_search_fallback.mojom.h"
#include "mojo/public/cpp/bindings/lib/serialization.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"

namespace pelva_search::mojom {
namespace {

// Records what arrives; answers `can_set`.
class FakeSearchDefault : public PelvaSearchDefault {
 public:
  void GetCanSetDefaultSearchProvider(
      GetCanSetDefaultSearchProviderCallback callback) override {
    // Recorded before the answer is given, so `calls` shows the order in which the messages
    // arrived.
    calls.push_back("get");
    std::move(callback).Run(can_set);
  }
  void SetIsDefaultSearchProvider() override { calls.push_back("set"); }
  bool can_set = true;
  std::vector<std::string> calls;
};

class FakeSearchFallback : public PelvaSearchFallback {
 public:
  void FetchBackupResults(const std::string& query,
                          const std::string& language,
                          const std::string& country,
                          const std::string& geo,
                          bool safe_search,
                          int32_t page_index,
                          FetchBackupResultsCallback callback) override {
    // Joins all the arguments with bars, so a swapped, lost or altered parameter changes the one
    // string that the test compares.
    std::move(callback).Run(query + "|" + language + "|" + country + "|" +
                            geo + "|" + (safe_search ? "safe" : "unsafe") +
                            "|" + std::to_string(page_index));
  }
};

class PelvaSearchMojomTest : public testing::Test {
 protected:
  base::test::TaskEnvironment task_environment_;
};

TEST_F(PelvaSearchMojomTest, SearchDefaultCallsArriveWithTheirAnswers) {
  // Both answers are tried because a reader that always gave the same value would pass with only
  // one of them.
  for (bool can_set : {true, false}) {
    FakeSearchDefault impl;
    impl.can_set = can_set;
    mojo::Remote<PelvaSearchDefault> remote;
    mojo::Receiver<PelvaSearchDefault> receiver(
        &impl, remote.BindNewPipeAndPassReceiver());
    // Starts empty, so a reply that never came is told apart from an answer of false.
    std::optional<bool> answer;
    remote->GetCanSetDefaultSearchProvider(base::BindOnce(
        [](std::optional<bool>* out, bool value) { *out = value; }, &answer));
    // Sent before the loop runs, thus before the answer to the question is known; the check below
    // expects the two calls to arrive in the order sent.
    remote->SetIsDefaultSearchProvider();
    task_environment_.RunUntilIdle();
    EXPECT_EQ(std::optional<bool>(can_set), answer);
    EXPECT_EQ((std::vector<std::string>{"get", "set"}), impl.calls);
  }
}

TEST_F(PelvaSearchMojomTest, SearchDefaultRefusesAnythingElse) {
  using Stub = PelvaSearchDefault::Stub_;
  auto message = [](uint32_t name, uint32_t size) {
    mojo::internal::MessageBuilder builder;
    // With size 0 no block is allocated and the payload stays empty, so the stub finds no header
    // to claim.
    if (size) {
      builder.AllocateStruct(size);
    }
    return mojo::Message(name, builder.Take());
  };
  constexpr uint32_t kGet =
      PelvaSearchDefault::kGetCanSetDefaultSearchProviderName;
  constexpr uint32_t kSet = PelvaSearchDefault::kSetIsDefaultSearchProviderName;
  // The first two cases have a valid name and block but go to the wrong entry point; the third has
  // a valid block under an unknown name; the last two have the right name and entry point but no
  // block.
  struct Case {
    const char* what;
    uint32_t name;
    uint32_t size;
    bool with_responder;
  } const kCases[] = {
      {"the question without a reply", kGet, 8, false},
      {"the request with a reply", kSet, 8, true},
      {"an ordinal by declaration", 0, 8, true},
      {"no parameters", kGet, 0, true},
      {"no parameters for the request", kSet, 0, false},
  };
  for (const Case& c : kCases) {
    FakeSearchDefault impl;
    mojo::Message m = message(c.name, c.size);
    const bool accepted =
        c.with_responder
            ? Stub::AcceptWithResponder(&impl, &m, /*responder=*/nullptr)
            : Stub::Accept(&impl, &m);
    EXPECT_FALSE(accepted) << c.what;
    EXPECT_TRUE(impl.calls.empty()) << c.what;
  }
}

TEST_F(PelvaSearchMojomTest, FallbackCarriesEveryParameter) {
  FakeSearchFallback impl;
  mojo::Remote<PelvaSearchFallback> remote;
  mojo::Receiver<PelvaSearchFallback> receiver(
      &impl, remote.BindNewPipeAndPassReceiver());
  std::optional<std::string> response;
  // The values cover the edges: a space and an ampersand must pass unescaped, an empty string must
  // arrive as empty and not be refused as null, and a negative page must keep its sign.
  remote->FetchBackupResults(
      "a b&c", "", "de", "", /*safe_search=*/true, /*page_index=*/-1,
      base::BindOnce([](std::optional<std::string>* out,
                        const std::string& text) { *out = text; },
                     &response));
  task_environment_.RunUntilIdle();
  EXPECT_EQ(std::optional<std::string>("a b&c||de||safe|-1"), response);
}

TEST_F(PelvaSearchMojomTest, FallbackRefusesANullString) {
  // The request as the proxy writes it, then each string pointer nulled.
  for (size_t pointer : {8u, 16u, 24u, 32u}) {
    mojo::internal::MessageBuilder builder;
    const size_t params = builder.AllocateStruct(48);
    // Three of the four strings are written and the pointer at `pointer` is left as allocated.
    // With 16, for instance, query, country and geo are present and language is null.
    for (size_t at : {8u, 16u, 24u, 32u}) {
      if (at != pointer) {
        mojo::internal::WriteString(&builder, params + at, "x");
      }
    }
    mojo::Message message(PelvaSearchFallback::kFetchBackupResultsName,
                          builder.Take());
    FakeSearchFallback impl;
    EXPECT_FALSE(PelvaSearchFallback::Stub_::AcceptWithResponder(
        &impl, &message, /*responder=*/nullptr))
        << pointer;
  }
}

}  // namespace
}  // namespace pelva_search::mojom
