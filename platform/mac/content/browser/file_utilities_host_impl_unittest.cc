// The browser's set-length service for renderers of older systems: served
// only for a writable regular file, refused for the rest, and a bad message
// for a bad request or on a system whose renderers need no help.

#include "platform/mac/content/browser/file_utilities_host_impl.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "mac/test/scoped_os_version.h"
#include "mojo/public/cpp/system/functions.h"

namespace {

enum class Opened { kReadWrite, kAppend, kReadOnly, kDirectory, kInvalid };

// One request and its expected outcome. bad_message is separate from success because a refusal is
// not always a bad message: append mode, read-only and a directory just get false.
struct Case {
  const char* name;
  const char* version;
  Opened opened;
  int64_t length;
  bool success;
  const char* bad_message;  // null for none
};

// The file holds 10 bytes, so 3 shortens it and 100 lengthens it. The last two requests match the
// first one, so only the version makes them fail.
constexpr Case kCases[] = {
    {"writable file", "10.14.6", Opened::kReadWrite, 3, true, nullptr},
    {"writable file, longer", "10.14.6", Opened::kReadWrite, 100, true,
     nullptr},
    {"append mode", "10.14.6", Opened::kAppend, 3, false, nullptr},
    {"read-only", "10.14.6", Opened::kReadOnly, 3, false, nullptr},
    {"a directory", "10.14.6", Opened::kDirectory, 3, false, nullptr},
    {"invalid file", "10.14.6", Opened::kInvalid, 3, false,
     content::kSetLengthInvalidMessage},
    {"negative length", "10.14.6", Opened::kReadWrite, -1, false,
     content::kSetLengthInvalidMessage},
    {"on 10.15", "10.15.0", Opened::kReadWrite, 3, false,
     content::kSetLengthDisabledMessage},
    {"on 12.0", "12.0", Opened::kReadWrite, 3, false,
     content::kSetLengthDisabledMessage},
};

TEST(FileUtilitiesHostImplTest, SetLength) {
  base::ScopedTempDir temp;
  ASSERT_TRUE(temp.CreateUniqueTempDir());
  std::vector<std::string> reports;
  mojo::SetDefaultProcessErrorHandler(base::BindRepeating(
      [](std::vector<std::string>* reports, const std::string& error) {
        reports->push_back(error);
      },
      &reports));
  for (const Case& c : kCases) {
    mac::test::ScopedOSVersion os(c.version);
    reports.clear();
    const base::FilePath path = temp.GetPath().Append("file");
    // Written anew for each case, since an earlier success leaves 3 or 100 bytes behind.
    ASSERT_TRUE(base::WriteFile(path, "0123456789"));
    int fd = -1;
    switch (c.opened) {
      case Opened::kReadWrite:
        fd = open(path.value().c_str(), O_RDWR);
        break;
      case Opened::kAppend:
        fd = open(path.value().c_str(), O_RDWR | O_APPEND);
        break;
      case Opened::kReadOnly:
        fd = open(path.value().c_str(), O_RDONLY);
        break;
      case Opened::kDirectory:
        fd = open(temp.GetPath().value().c_str(), O_RDONLY | O_DIRECTORY);
        break;
      // fd stays -1, which makes the base::File invalid.
      case Opened::kInvalid:
        break;
    }
    bool answered = false;
    // Starts as the wrong answer, so a callback that never ran fails the comparison below as well.
    bool success = !c.success;
    bool file_returned = false;
    // The callback writes to locals of this iteration and must have run by the time SetLength
    // returns, as the checks follow without waiting. It also compares the returned file's validity
    // with that of the file sent, so a lost descriptor shows.
    content::FileUtilitiesHostImpl().SetLength(
        base::File(fd), c.length,
        base::BindOnce(
            [](bool* answered, bool* success, bool* returned, bool valid,
               base::File file, bool ok) {
              *answered = true;
              *success = ok;
              *returned = file.IsValid() == valid;
            },
            &answered, &success, &file_returned, c.opened != Opened::kInvalid));
    EXPECT_TRUE(answered) << c.name;
    EXPECT_TRUE(file_returned) << c.name;
    EXPECT_EQ(success, c.success) << c.name;
    int64_t size = 0;
    ASSERT_TRUE(base::GetFileSize(path, &size));
    // A refusal must leave the 10 bytes in place.
    EXPECT_EQ(size, c.success ? c.length : 10) << c.name;
    if (c.bad_message) {
      // Exactly one report is allowed, so a second one fails as well.
      EXPECT_EQ(reports, std::vector<std::string>{c.bad_message}) << c.name;
    } else {
      EXPECT_TRUE(reports.empty()) << c.name;
    }
  }
  // The handler holds a pointer to reports, so it is removed before that vector goes out of scope.
  mojo::SetDefaultProcessErrorHandler({});
}

}  // namespace
