// A progress observer that records each notification as a line, for tests
// of the importer host, client and bridge.
//
//   std::vector<std::string> calls;
//   RecordingProgressObserver observer(&calls);
//   host->set_observer(&observer);  // "started", "item ended 128", "ended"
//
// Threading: the UI thread.

#ifndef BROWSER_IMPORTER_TEST_RECORDING_PROGRESS_OBSERVER_H_
#define BROWSER_IMPORTER_TEST_RECORDING_PROGRESS_OBSERVER_H_

#include <string>
#include <utility>
#include <vector>

#include "base/functional/callback.h"
#include "chrome/browser/importer/importer_progress_observer.h"

class RecordingProgressObserver : public importer::ImporterProgressObserver {
 public:
  // `calls` outlives the observer; other recorders may share it.
  explicit RecordingProgressObserver(std::vector<std::string>* calls)
      : calls_(calls) {}

  void ImportStarted() override { calls_->push_back("started"); }
  void ImportItemStarted(importer::ImportItem item) override {
    calls_->push_back("item started " + std::to_string(item));
  }
  void ImportItemEnded(importer::ImportItem item) override {
    calls_->push_back("item ended " + std::to_string(item));
  }
  void ImportEnded() override {
    calls_->push_back("ended");
    if (on_ended) {
      std::move(on_ended).Run();
    }
  }

  // Runs once, at the next ImportEnded.
  base::OnceClosure on_ended;

 private:
  std::vector<std::string>* const calls_;
};

#endif  // BROWSER_IMPORTER_TEST_RECORDING_PROGRESS_OBSERVER_H_
