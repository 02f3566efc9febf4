/*
 * Works through removals of browsing data in the order they were asked for. The other Remove
 * variants fill in null for what they lack and end in RemoveWithFilterAndReply(), which queues the
 * request. StartNext() clears the loaded partitions and calls the delegate;
 * OnEmbedderDataRemoved() then retires the request, tells its observer and goes on with the queue.
 * A request stays at the front of the queue while it runs.
 */
#include "content/public/browser/browsing_data_remover.h"

#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/task/sequenced_task_runner.h"
#include "content/public/browser/browser_context.h"
#include "content/public/browser/browsing_data_remover_delegate.h"
#include "content/public/browser/storage_partition.h"

namespace content {

BrowsingDataRemover::BrowsingDataRemover(BrowserContext* context,
                                         BrowsingDataRemoverDelegate* delegate)
    : context_(context), delegate_(delegate) {}

BrowsingDataRemover::~BrowsingDataRemover() = default;

void BrowsingDataRemover::AddObserver(Observer* observer) {
  observers_.AddObserver(observer);
}

void BrowsingDataRemover::RemoveObserver(Observer* observer) {
  observers_.RemoveObserver(observer);
}

void BrowsingDataRemover::Remove(const base::Time& delete_begin,
                                 const base::Time& delete_end,
                                 uint64_t remove_mask,
                                 uint64_t origin_type_mask) {
  RemoveWithFilterAndReply(delete_begin, delete_end, remove_mask,
                           origin_type_mask, nullptr, nullptr);
}

void BrowsingDataRemover::RemoveWithFilter(
    const base::Time& delete_begin,
    const base::Time& delete_end,
    uint64_t remove_mask,
    uint64_t origin_type_mask,
    std::unique_ptr<BrowsingDataFilterBuilder> filter) {
  RemoveWithFilterAndReply(delete_begin, delete_end, remove_mask,
                           origin_type_mask, std::move(filter), nullptr);
}

void BrowsingDataRemover::RemoveAndReply(const base::Time& delete_begin,
                                         const base::Time& delete_end,
                                         uint64_t remove_mask,
                                         uint64_t origin_type_mask,
                                         Observer* observer) {
  RemoveWithFilterAndReply(delete_begin, delete_end, remove_mask,
                           origin_type_mask, nullptr, observer);
}

void BrowsingDataRemover::RemoveWithFilterAndReply(
    const base::Time& delete_begin,
    const base::Time& delete_end,
    uint64_t remove_mask,
    uint64_t origin_type_mask,
    std::unique_ptr<BrowsingDataFilterBuilder> filter,
    Observer* observer) {
  // Goes through the queue even when nothing runs, since StartNext() takes its work from there.
  queue_.push_back({delete_begin, delete_end, remove_mask, origin_type_mask,
                    std::move(filter), observer});
  // If a removal is under way, this request waits until OnEmbedderDataRemoved() gets to it.
  if (!running_) {
    StartNext();
  }
}

void BrowsingDataRemover::StartNext() {
  // The chain ends here with running_ still false, so the next request starts it again.
  if (queue_.empty()) {
    return;
  }
  running_ = true;
  // The entry is only borrowed: it stays queued until OnEmbedderDataRemoved() takes it out, which
  // keeps the filter alive for as long as the delegate works with the raw pointer.
  Removal& removal = queue_.front();
  // The content layer's own data: the cookies and local storage of the
  // partitions the filter reaches (every one without a filter or config).
  if (context_) {
    for (StoragePartition* partition : context_->GetLoadedStoragePartitions()) {
      if (removal.filter && removal.filter->GetStoragePartitionConfig() &&
          *removal.filter->GetStoragePartitionConfig() !=
              partition->GetConfig()) {
        continue;
      }
      partition->ClearData(removal.remove_mask, removal.filter.get());
    }
  }
  // The content layer keeps none of the data here; the delegate removes
  // the embedder's. Its answer, and so the end, comes as a later task.
  auto done = base::BindOnce(
      [](base::WeakPtr<BrowsingDataRemover> remover, uint64_t failed) {
        // A delegate may answer before RemoveEmbedderData() returns. Without the posted task the
        // entry and its filter would then be destroyed inside that call. The weak pointer drops
        // the answer if the remover is gone by then.
        base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
            FROM_HERE,
            base::BindOnce(&BrowsingDataRemover::OnEmbedderDataRemoved,
                           remover, failed));
      },
      weak_factory_.GetWeakPtr());
  if (delegate_) {
    delegate_->RemoveEmbedderData(removal.begin, removal.end,
                                  removal.remove_mask, removal.filter.get(),
                                  removal.origin_type_mask, std::move(done));
  } else {
    // No delegate means no failure to report, so the mask of failed types is 0. The end still
    // arrives through the posted task, as it does with a delegate.
    std::move(done).Run(0);
  }
}

void BrowsingDataRemover::OnEmbedderDataRemoved(uint64_t failed_data_types) {
  CHECK(!queue_.empty());
  // Moved out before the pop, because the observer pointer is still needed below.
  Removal removal = std::move(queue_.front());
  queue_.pop_front();
  running_ = false;
  // The observer may have unregistered while its removal waited or ran, so the pointer is used
  // only if the list still holds it. An observer that was never added hears nothing.
  if (removal.observer && observers_.HasObserver(removal.observer)) {
    removal.observer->OnBrowsingDataRemoverDone(failed_data_types);
  }
  StartNext();
}

}  // namespace content
