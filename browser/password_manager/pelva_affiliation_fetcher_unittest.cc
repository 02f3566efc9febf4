/*
 * Checks the fetcher's two promises: an empty answer that comes in a later task, and no answer
 * once the fetcher is destroyed. The task environment supplies the task runner StartRequest posts
 * to, so it is made first.
 */
#include "browser/password_manager/pelva_affiliation_fetcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "base/test/task_environment.h"
#include "components/affiliations/core/browser/affiliation_fetcher_factory_impl.h"

namespace {

using affiliations::AffiliationFetcherInterface;

TEST(PelvaAffiliationFetcherTest, PlatformFactoryMakesOneThatAnswersEmptyLater) {
  base::test::TaskEnvironment task_environment;
  // Asks the platform's factory instead of naming the class, so the test covers the way callers
  // get a fetcher.
  std::unique_ptr<AffiliationFetcherInterface> fetcher =
      affiliations::AffiliationFetcherFactoryImpl().CreateInstance();
  ASSERT_NE(nullptr, fetcher);
  std::optional<AffiliationFetcherInterface::FetchResult> result;
  fetcher->StartRequest(
      {affiliations::FacetURI("https://a.test")}, {},
      base::BindOnce(
          [](std::optional<AffiliationFetcherInterface::FetchResult>* out,
             AffiliationFetcherInterface::FetchResult result) {
            *out = std::move(result);
          },
          &result));
  // Still unset straight after the call, which shows the callback was not run from inside
  // StartRequest.
  EXPECT_FALSE(result.has_value());
  task_environment.RunUntilIdle();
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(result->data.has_value());
  EXPECT_FALSE(result->http_status_code.has_value());
  EXPECT_FALSE(result->network_status.has_value());
}

TEST(PelvaAffiliationFetcherTest, GoneFetcherAnswersNothing) {
  base::test::TaskEnvironment task_environment;
  auto fetcher = std::make_unique<PelvaAffiliationFetcher>();
  bool answered = false;
  fetcher->StartRequest({}, {},
                        base::BindOnce(
                            [](bool* answered,
                               AffiliationFetcherInterface::FetchResult) {
                              *answered = true;
                            },
                            &answered));
  // Destroyed while the answer is still queued; running the queue afterwards must leave the flag
  // false.
  fetcher.reset();
  task_environment.RunUntilIdle();
  EXPECT_FALSE(answered);
}

}  // namespace
