/*
 * Turns a list file on disk into a step that adds its rules to a filter set. LoadFilterSet reads
 * the file on the thread pool, and OnListRead hands the caller a closure holding the bytes, which
 * does the parsing when the caller runs it. That closure does not refer to the provider, so it
 * still works if the provider is destroyed first.
 */
#include "components/pelva_palisar/browser/ad_block_subscription_filters_provider.h"

#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/task/bind_post_task.h"
#include "base/task/sequenced_task_runner.h"
#include "base/task/thread_pool.h"
#include "components/pelva_component_updater/browser/local_data_files_service.h"

namespace pelva_palisar {

namespace {

std::string ReadList(const base::FilePath& path) {
  std::vector<uint8_t> bytes = pelva_component_updater::GetDATFileData(path);
  return std::string(bytes.begin(), bytes.end());
}

// Runs on the ad-block task runner; `on_metadata` hops back on its own.
void AddListToFilterSet(
    const AdBlockSubscriptionFiltersProvider::OnMetadataCallback& on_metadata,
    const std::string& bytes,
    FilterSetBuilder* set) {
  // Subscriptions are whatever URL the user entered: no scriptlet rights.
  FilterListMetadataValue metadata = set->AddFilterList(bytes, 0);
  // A list that fails to parse is only logged; the metadata callback does not run for it.
  if (!metadata.error.empty()) {
    VLOG(0) << kSubscriptionParseErrorLog << metadata.error;
    return;
  }
  on_metadata.Run(metadata);
}

}  // namespace

AdBlockSubscriptionFiltersProvider::AdBlockSubscriptionFiltersProvider(
    PrefService* local_state,
    base::FilePath list_file,
    OnMetadataCallback on_metadata)
    : AdBlockFiltersProvider(/*is_default_engine=*/false),
      list_file_(std::move(list_file)),
      on_metadata_(std::move(on_metadata)) {}

AdBlockSubscriptionFiltersProvider::~AdBlockSubscriptionFiltersProvider() =
    default;

void AdBlockSubscriptionFiltersProvider::LoadFilterSet(
    FilterSetLoadedCallback callback) {
  // The weak pointer guards the reply: if the provider goes away during the read, `callback` is
  // destroyed without being run.
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE, {base::MayBlock()}, base::BindOnce(&ReadList, list_file_),
      base::BindOnce(&AdBlockSubscriptionFiltersProvider::OnListRead,
                     weak_factory_.GetWeakPtr(), std::move(callback)));
}

void AdBlockSubscriptionFiltersProvider::OnListRead(
    FilterSetLoadedCallback callback,
    std::string bytes) {
  // Must be wrapped here, on the provider's own sequence, since GetCurrentDefault() inside the
  // closure would name the sequence that does the parsing.
  OnMetadataCallback on_metadata = base::BindPostTask(
      base::SequencedTaskRunner::GetCurrentDefault(), on_metadata_);
  std::move(callback).Run(base::BindOnce(&AddListToFilterSet,
                                         std::move(on_metadata),
                                         std::move(bytes)));
}

std::string AdBlockSubscriptionFiltersProvider::GetNameForDebugging() {
  return "AdBlockSubscriptionFiltersProvider";
}

}  // namespace pelva_palisar
