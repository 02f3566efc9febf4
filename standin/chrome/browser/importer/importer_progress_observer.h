// What an import's host tells the page that started it.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_IMPORTER_IMPORTER_PROGRESS_OBSERVER_H_
#define STANDIN_CHROME_BROWSER_IMPORTER_IMPORTER_PROGRESS_OBSERVER_H_

#include "chrome/common/importer/importer_data_types.h"

namespace importer {

class ImporterProgressObserver {
 public:
  virtual void ImportStarted() = 0;
  virtual void ImportItemStarted(ImportItem item) = 0;
  virtual void ImportItemEnded(ImportItem item) = 0;
  virtual void ImportEnded() = 0;

 protected:
  virtual ~ImporterProgressObserver() = default;
};

}  // namespace importer

#endif  // STANDIN_CHROME_BROWSER_IMPORTER_IMPORTER_PROGRESS_OBSERVER_H_
