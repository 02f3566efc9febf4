/*
 * Exercises SetLength on real temporary files, with a fake browser host and faked system versions.
 * MakeDelegate registers a binder that creates the host on demand, and the host notes each
 * requested length in the fixture. The tests can therefore tell a local resize from one done by
 * the browser, and check that the file and the tracker agree with the outcome.
 */
#include "platform/mac/third_party/blink/renderer/modules/file_system_access/file_system_access_regular_file_delegate.h"

#include <fcntl.h>
#include <stdio.h>

#include <gtest/gtest.h>

#include "mac/test/scoped_os_version.h"

namespace blink {
namespace {

// The browser's side, as a test answers it: records each call and changes
// the length itself, or fails when told to.
class FakeFileUtilitiesHost : public mojom::FileUtilitiesHost {
 public:
  explicit FakeFileUtilitiesHost(std::vector<int64_t>* calls, bool fail)
      : calls_(calls), fail_(fail) {}

  bool SetLength(base::File file,
                 int64_t length,
                 base::File* out_file,
                 bool* out_success) override {
    // Noted before the outcome is decided, so failed requests are listed too.
    calls_->push_back(length);
    *out_success = !fail_ && file.SetLength(length);
    *out_file = std::move(file);
    // The call counts as answered even when the resize fails; that failure travels through
    // out_success, and the file is handed back either way.
    return true;
  }

 private:
  std::vector<int64_t>* const calls_;
  const bool fail_;
};

class RegularFileDelegateTest : public testing::Test {
 protected:
  // A file of 100 bytes with 50 bytes of quota left.
  std::unique_ptr<FileSystemAccessRegularFileDelegate> MakeDelegate(
      bool host_fails = false) {
    // tmpfile gives an already unlinked file. The duplicated descriptor keeps it alive after
    // fclose, and the file disappears once the last descriptor is closed.
    FILE* f = tmpfile();
    EXPECT_TRUE(f);
    base::File file(dup(fileno(f)));
    fclose(f);
    // Brings the real file to the size the tracker starts with.
    EXPECT_TRUE(file.SetLength(100));
    broker_.SetBinderForTesting<mojom::FileUtilitiesHost,
                                FakeFileUtilitiesHost>([this, host_fails] {
      return std::make_unique<FakeFileUtilitiesHost>(&host_calls_, host_fails);
    });
    return std::make_unique<FileSystemAccessRegularFileDelegate>(
        std::move(file), &tracker_, &broker_);
  }

  // With 100 bytes in use and 50 left, 150 is the largest length the quota allows.
  FileSystemAccessCapacityTracker tracker_{100, 50};
  BrowserInterfaceBrokerProxy broker_;
  std::vector<int64_t> host_calls_;
};

TEST_F(RegularFileDelegateTest, OlderSystemsChangeTheLengthInTheBrowser) {
  mac::test::ScopedOSVersion os("10.14.6");
  auto delegate = MakeDelegate();
  EXPECT_EQ(delegate->SetLength(0), base::File::FILE_OK);
  EXPECT_EQ(delegate->file().GetLength(), 0);
  EXPECT_EQ(delegate->SetLength(120), base::File::FILE_OK);
  EXPECT_EQ(delegate->file().GetLength(), 120);
  // Both requests reach the host in order, although the host is bound a single time.
  EXPECT_EQ(host_calls_, (std::vector<int64_t>{0, 120}));
  EXPECT_EQ(broker_.binds(),
            std::vector<std::string>{"blink.mojom.FileUtilitiesHost"})
      << "bound once, on first use";
  EXPECT_EQ(tracker_.file_size(), 120);
}

TEST_F(RegularFileDelegateTest, BeyondTheQuotaFailsBeforeAnyCall) {
  for (const char* version : {"10.14.6", "10.15.0"}) {
    mac::test::ScopedOSVersion os(version);
    auto delegate = MakeDelegate();
    // 151 needs 51 more bytes with 50 left, one past the limit. The check comes before the version
    // is looked at, so both systems give the same error.
    EXPECT_EQ(delegate->SetLength(151), base::File::FILE_ERROR_NO_SPACE)
        << version;
    EXPECT_EQ(delegate->file().GetLength(), 100);
    EXPECT_TRUE(host_calls_.empty());
    EXPECT_TRUE(broker_.binds().empty());
  }
}

TEST_F(RegularFileDelegateTest, ABrowserFailureIsAGeneralFailure) {
  mac::test::ScopedOSVersion os("10.14.6");
  auto delegate = MakeDelegate(/*host_fails=*/true);
  // Shrinking to 10 needs no extra quota, so the request gets as far as the browser and fails
  // there.
  EXPECT_EQ(delegate->SetLength(10), base::File::FILE_ERROR_FAILED);
  EXPECT_TRUE(delegate->file().IsValid()) << "the returned file is kept";
  EXPECT_EQ(tracker_.file_size(), 100) << "the tracker is not told";
}

TEST_F(RegularFileDelegateTest, NoBinderIsAGeneralFailureThatKeepsTheFile) {
  mac::test::ScopedOSVersion os("10.14.6");
  FILE* f = tmpfile();
  ASSERT_TRUE(f);
  // Nothing is registered with this broker, so asking it for the host leaves the delegate without
  // one.
  BrowserInterfaceBrokerProxy empty_broker;
  FileSystemAccessRegularFileDelegate delegate(base::File(dup(fileno(f))),
                                               &tracker_, &empty_broker);
  fclose(f);
  EXPECT_EQ(delegate.SetLength(10), base::File::FILE_ERROR_FAILED);
  // The file is still valid because it is not moved into a call until a host is bound.
  EXPECT_TRUE(delegate.file().IsValid());
}

TEST_F(RegularFileDelegateTest, NewerSystemsChangeTheLengthThemselves) {
  mac::test::ScopedOSVersion os("10.15.0");
  // A working binder is registered here as well, so the empty lists below show that the browser
  // was not asked, not that it was out of reach.
  auto delegate = MakeDelegate();
  EXPECT_EQ(delegate->SetLength(0), base::File::FILE_OK);
  EXPECT_EQ(delegate->file().GetLength(), 0);
  EXPECT_TRUE(host_calls_.empty());
  EXPECT_TRUE(broker_.binds().empty());
}

}  // namespace
}  // namespace blink
