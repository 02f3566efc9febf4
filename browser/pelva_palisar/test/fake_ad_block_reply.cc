/*
 * Remembers the sequence it is constructed on and posts blocked requests back there, so the place
 * of construction decides where the observer is called.
 */
#include "browser/pelva_palisar/test/fake_ad_block_reply.h"

#include <string>

#include "base/functional/bind.h"
#include "base/location.h"
#include "browser/pelva_palisar/pelva_palisar_web_contents_observer.h"

namespace pelva_palisar {

FakeAdBlockReply::FakeAdBlockReply()
    : ui_task_runner_(base::SequencedTaskRunner::GetCurrentDefault()) {}

FakeAdBlockReply::~FakeAdBlockReply() = default;

void FakeAdBlockReply::OnShouldBlockRequestResult(const GURL& request_url,
                                                  int frame_tree_node_id,
                                                  bool did_block) const {
  // An allowed request raises no event, so no task is posted.
  if (!did_block) {
    return;
  }
  // BindOnce stores its own copy of the URL, because the caller's reference may be gone when the
  // task runs.
  ui_task_runner_->PostTask(
      FROM_HERE,
      base::BindOnce(&PelvaPalisarWebContentsObserver::DispatchBlockedEvent,
                     request_url, frame_tree_node_id,
                     std::string("palisarAds")));
}

}  // namespace pelva_palisar
