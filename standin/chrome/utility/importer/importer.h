// The base of every importer of the import utility: it holds the bridge and
// a cancel flag. StartImport runs the whole import on the import thread;
// Cancel may be called from any thread and is seen at the importer's next
// test of cancelled().

#ifndef STANDIN_CHROME_UTILITY_IMPORTER_IMPORTER_H_
#define STANDIN_CHROME_UTILITY_IMPORTER_IMPORTER_H_

#include <stdint.h>

#include <atomic>

#include "base/memory/ref_counted.h"
#include "base/memory/scoped_refptr.h"
#include "chrome/common/importer/importer_bridge.h"
#include "chrome/common/importer/importer_data_types.h"

class Importer : public base::RefCountedThreadSafe<Importer> {
 public:
  Importer(const Importer&) = delete;
  Importer& operator=(const Importer&) = delete;

  // `items` is a mask of importer::ImportItem.
  virtual void StartImport(const importer::SourceProfile& source_profile,
                           uint16_t items,
                           ImporterBridge* bridge) = 0;

  virtual void Cancel();
  bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

 protected:
  friend class base::RefCountedThreadSafe<Importer>;
  Importer();
  virtual ~Importer();

  scoped_refptr<ImporterBridge> bridge_;

 private:
  std::atomic<bool> cancelled_{false};
};

#endif  // STANDIN_CHROME_UTILITY_IMPORTER_IMPORTER_H_
