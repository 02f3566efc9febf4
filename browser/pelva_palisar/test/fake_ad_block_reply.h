// Stands in for the request pipeline's reply to the ad-block check of one
// request, which answers off the UI thread: a blocked request's event is
// posted to the UI thread, where the Palisar host observer takes it.
//
//   FakeAdBlockReply reply;  // on the UI thread
//   reply.OnShouldBlockRequestResult(url, frame_tree_node_id, true);  // any
//
// Threading: made on the UI thread; answered on any sequence.

#ifndef BROWSER_PELVA_PALISAR_TEST_FAKE_AD_BLOCK_REPLY_H_
#define BROWSER_PELVA_PALISAR_TEST_FAKE_AD_BLOCK_REPLY_H_

#include "base/memory/scoped_refptr.h"
#include "base/task/sequenced_task_runner.h"
#include "url/gurl.h"

namespace pelva_palisar {

class FakeAdBlockReply {
 public:
  FakeAdBlockReply();
  FakeAdBlockReply(const FakeAdBlockReply&) = delete;
  FakeAdBlockReply& operator=(const FakeAdBlockReply&) = delete;
  ~FakeAdBlockReply();

  // `did_block`: the check blocked the request.
  void OnShouldBlockRequestResult(const GURL& request_url,
                                  int frame_tree_node_id,
                                  bool did_block) const;

 private:
  const scoped_refptr<base::SequencedTaskRunner> ui_task_runner_;
};

}  // namespace pelva_palisar

#endif  // BROWSER_PELVA_PALISAR_TEST_FAKE_AD_BLOCK_REPLY_H_
