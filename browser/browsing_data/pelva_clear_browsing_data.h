// Clearing browsing data every time the browser quits, per kind of data as
// the user chose ("browser.clear_data.*_on_exit"). Run once from the main
// parts' PreShutdown: one removal per loaded regular profile, and the
// shutdown waits in a nested run loop until every removal is done.
//
//   PelvaClearBrowsingData::ClearOnExit();
//
// Threading: the UI thread, after the main loop has ended and before the
// browser threads go.

#ifndef BROWSER_BROWSING_DATA_PELVA_CLEAR_BROWSING_DATA_H_
#define BROWSER_BROWSING_DATA_PELVA_CLEAR_BROWSING_DATA_H_

#include <stdint.h>

#include "base/run_loop.h"
#include "base/scoped_multi_source_observation.h"
#include "content/public/browser/browsing_data_remover.h"

class PrefService;

class PelvaClearBrowsingData {
 public:
  struct RemovalMasks {
    uint64_t remove_mask = 0;
    uint64_t origin_type_mask = 0;
  };

  PelvaClearBrowsingData() = delete;

  static void ClearOnExit();
  // What a profile's on-exit switches ask to remove.
  static RemovalMasks GetClearOnExitMasks(const PrefService* prefs);
};

// Waits for the removals that ClearOnExit() starts. A stack object of one
// run; neither copyable nor movable (removers point at it).
class ClearOnExitWaiter : public content::BrowsingDataRemover::Observer {
 public:
  ClearOnExitWaiter();
  ClearOnExitWaiter(const ClearOnExitWaiter&) = delete;
  ClearOnExitWaiter& operator=(const ClearOnExitWaiter&) = delete;
  ~ClearOnExitWaiter() override;

  // Counts one removal more and observes `remover`.
  // REQUIRES: `remover` is not observed yet (checked).
  void AddRemover(content::BrowsingDataRemover* remover);
  // Runs the nested loop until every counted removal is done.
  void Wait();
  int pending() const { return pending_; }

  // content::BrowsingDataRemover::Observer:
  void OnBrowsingDataRemoverDone(uint64_t failed_data_types) override;

 private:
  base::RunLoop run_loop_;
  int32_t pending_ = 0;
  base::ScopedMultiSourceObservation<content::BrowsingDataRemover,
                                     content::BrowsingDataRemover::Observer>
      removers_{this};
};

#endif  // BROWSER_BROWSING_DATA_PELVA_CLEAR_BROWSING_DATA_H_
