// The sequence on which extension files (and the extension settings
// stores) are read and written.
//
// Threading: any thread.

#ifndef STANDIN_EXTENSIONS_BROWSER_EXTENSION_FILE_TASK_RUNNER_H_
#define STANDIN_EXTENSIONS_BROWSER_EXTENSION_FILE_TASK_RUNNER_H_

#include "base/memory/scoped_refptr.h"
#include "base/task/sequenced_task_runner.h"

namespace extensions {

scoped_refptr<base::SequencedTaskRunner> GetExtensionFileTaskRunner();

}  // namespace extensions

#endif  // STANDIN_EXTENSIONS_BROWSER_EXTENSION_FILE_TASK_RUNNER_H_
