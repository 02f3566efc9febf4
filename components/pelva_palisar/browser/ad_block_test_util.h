// Test helpers around a real AdBlockService: the ad-block task runner as the
// browser makes it, and a query run there with its answer brought back.
//
//   bool blocked = RunOnAdBlockTaskRunner(task_environment, service,
//       base::BindOnce([](AdBlockService* s) { return ...; }));
//
// Threading: the test's main thread; the query runs on the task runner.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_TEST_UTIL_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_TEST_UTIL_H_

#include <optional>
#include <utility>

#include "base/functional/bind.h"
#include "base/task/thread_pool.h"
#include "base/test/task_environment.h"
#include "components/pelva_palisar/browser/ad_block_service.h"

namespace pelva_palisar {

inline scoped_refptr<base::SequencedTaskRunner> CreateAdBlockTaskRunner() {
  return base::ThreadPool::CreateSequencedTaskRunner(
      {base::MayBlock(), base::TaskPriority::USER_BLOCKING,
       base::TaskShutdownBehavior::SKIP_ON_SHUTDOWN});
}

// Runs the environment until idle, so rebuilds queued before the query
// have run too.
template <typename Result>
Result RunOnAdBlockTaskRunner(
    base::test::TaskEnvironment& task_environment,
    AdBlockService* service,
    base::OnceCallback<Result(AdBlockService*)> query) {
  std::optional<Result> result;
  service->GetTaskRunner()->PostTask(
      FROM_HERE,
      base::BindOnce(
          [](AdBlockService* service,
             base::OnceCallback<Result(AdBlockService*)> query,
             std::optional<Result>* result) {
            *result = std::move(query).Run(service);
          },
          service, std::move(query), &result));
  task_environment.RunUntilIdle();
  return std::move(*result);
}

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_TEST_UTIL_H_
