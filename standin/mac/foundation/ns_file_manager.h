// Foundation's file manager over the real file system, as far as the system
// uses it: existence, removal, and the recursive copy that asks its delegate
// about every item before copying it and about every error.
//
//   NSFileManager manager;
//   manager.setDelegate(&delegate);
//   NSError error;
//   if (!manager.copyItemAtPath(from, to, &error)) Log(error);
//
// The copy takes a symbolic link as a link (never what it points to), keeps
// permission bits, refuses an existing target (NSFileWriteFileExistsError)
// and fails on an item it cannot read or write with a Cocoa-domain error
// whose underlying error is the POSIX one; the delegate then decides whether
// to skip the item and go on. Devices, pipes and sockets are never opened
// (a pipe would block): they fail as unreadable items.
//
// Not copyable: the delegate is borrowed and must outlive the copy.
// Threading: any thread; one copy at a time per manager.

#ifndef STANDIN_MAC_FOUNDATION_NS_FILE_MANAGER_H_
#define STANDIN_MAC_FOUNDATION_NS_FILE_MANAGER_H_

#include <functional>
#include <string>

#include "mac/foundation/ns_error.h"

class NSFileManager;

class NSFileManagerDelegate {
 public:
  virtual ~NSFileManagerDelegate() = default;

  // fileManager:shouldCopyItemAtPath:toPath: (a directory answered no is
  // skipped with all it holds). Yes by default.
  virtual bool fileManagerShouldCopyItemAtPath(NSFileManager* manager,
                                               const std::string& src_path,
                                               const std::string& dst_path);
  // fileManager:shouldProceedAfterError:copyingItemAtPath:toPath: (yes skips
  // the item and goes on). No by default.
  virtual bool fileManagerShouldProceedAfterError(NSFileManager* manager,
                                                  const NSError& error,
                                                  const std::string& src_path,
                                                  const std::string& dst_path);
};

class NSFileManager {
 public:
  NSFileManager() = default;
  NSFileManager(const NSFileManager&) = delete;
  NSFileManager& operator=(const NSFileManager&) = delete;

  void setDelegate(NSFileManagerDelegate* delegate) { delegate_ = delegate; }

  // Follows a final symbolic link: a dangling link does not exist.
  bool fileExistsAtPath(const std::string& path) const;
  // Copies `src_path` to `dst_path`, which must not exist. `error` may be
  // null.
  bool copyItemAtPath(const std::string& src_path,
                      const std::string& dst_path,
                      NSError* error);
  // Removes a file, a link or a directory with everything in it.
  bool removeItemAtPath(const std::string& path, NSError* error);

 private:
  bool CopyItem(const std::string& src_path,
                const std::string& dst_path,
                NSError* error);
  // The delegate's answer to `failure`: true to go on without the item.
  bool ProceedAfter(const NSError& failure,
                    const std::string& src_path,
                    const std::string& dst_path,
                    NSError* error);

  NSFileManagerDelegate* delegate_ = nullptr;
};

namespace mac {
// Runs `hook` with each directory's path after the copy has listed the
// directory and before it copies what it holds (a test removes a file in
// between); an empty function removes the hook.
void SetCopyListingHookForTesting(
    std::function<void(const std::string& directory)> hook);
}  // namespace mac

#endif  // STANDIN_MAC_FOUNDATION_NS_FILE_MANAGER_H_
