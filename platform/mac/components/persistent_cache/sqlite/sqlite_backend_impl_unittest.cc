/*
 * Exercises the cache backend against real database files in a temporary directory: the code
 * mapping, a round trip, several ways an open can fail, and a lock held by another connection.
 * Tests that need an existing file create it first, then start the log capture, then call the
 * backend, so that the captured lines belong to the calls being checked. Failures are checked
 * twice, by the returned error and by the logged code.
 */
#include "platform/mac/components/persistent_cache/sqlite/sqlite_backend_impl.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/test/scoped_log_capture.h"

namespace persistent_cache {
namespace {

// Covers the edges of the mapping. 3850 is 15 * 256 + 10, so its low byte alone would read as the
// permanent error 10; the whole code must be compared first. 266 has low byte 10 and follows that
// row. 256 has low byte 0, 27 lies just past the table and -1 masks to 255, so all three take the
// transient default.
TEST(PersistentCacheSqliteTest, MapsResultCodesByOneTable) {
  struct {
    int code;
    TransactionError expected;
  } cases[] = {
      {3850, TransactionError::kConnectionError},  // IOERR_LOCK before IOERR
      {0, TransactionError::kTransient},
      {1, TransactionError::kPermanent},
      {5, TransactionError::kTransient},
      {8, TransactionError::kConnectionError},
      {10, TransactionError::kPermanent},
      {11, TransactionError::kPermanent},
      {14, TransactionError::kConnectionError},
      {26, TransactionError::kPermanent},
      {27, TransactionError::kTransient},
      {256, TransactionError::kTransient},
      {261, TransactionError::kTransient},  // BUSY_RECOVERY
      {266, TransactionError::kPermanent},  // IOERR_READ
      {267, TransactionError::kPermanent},  // CORRUPT_VTAB
      {-1, TransactionError::kTransient},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MapSqliteResultCode(c.code), c.expected) << c.code;
  }
}

// Gives each test a fresh directory, removed with the fixture, so no database carries over from
// one test to the next.
class SqliteBackendImplTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.CreateUniqueTempDir()); }

  // Repeated calls within a test name the same files, which lets a test reopen one database with a
  // different access mode.
  SqliteBackendImpl::PendingBackend Pending(bool read_write) const {
    return {dir_.GetPath().AppendASCII("cache.db"),
            dir_.GetPath().AppendASCII("cache.db-journal"), read_write};
  }

  // Runs `sql` on the cache's file through a connection of its own.
  void Prepare(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Pending(true).database_path.value().c_str(), &db),
              SQLITE_OK);
    // EXPECT rather than ASSERT: a fatal failure would return at once and skip the close below,
    // leaving the connection open.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sql;
    sqlite3_close(db);
  }

  // The codes of the lines the backend logged.
  static std::vector<std::string> LoggedLines(
      const base::test::ScopedLogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& entry : log.entries()) {
      // Only a non-fatal check works here, because ASSERT macros return void and this function
      // returns a value.
      EXPECT_EQ(entry.severity, logging::LOGGING_ERROR);
      lines.push_back(entry.message);
    }
    return lines;
  }

  base::ScopedTempDir dir_;
};

using Lines = std::vector<std::string>;

TEST_F(SqliteBackendImplTest, StoresAndFindsEntries) {
  base::test::ScopedLogCapture log;
  auto backend = SqliteBackendImpl::Initialize(Pending(true));
  ASSERT_TRUE(backend.has_value());
  // The explicit length 3 keeps the bytes after the NUL; they come back only if key and content
  // are handled by size and not as C strings.
  EXPECT_TRUE((*backend)->Insert("k", std::string("a\0b", 3), {7, 9})
                  .has_value());
  // Empty content must be stored as a zero-length blob, since the column refuses NULL.
  EXPECT_TRUE((*backend)->Insert("empty", "", {}).has_value());
  auto found = (*backend)->Find("k");
  ASSERT_TRUE(found.has_value());
  ASSERT_TRUE(found->has_value());
  EXPECT_EQ((*found)->content, std::string("a\0b", 3));
  EXPECT_EQ((*found)->metadata.input_signature, 7);
  EXPECT_EQ((*found)->metadata.write_timestamp, 9);
  auto empty = (*backend)->Find("empty");
  ASSERT_TRUE(empty.has_value() && empty->has_value());
  EXPECT_EQ((*empty)->content, "");
  // A miss is a success that holds nullopt, so the outer result is checked before the inner
  // optional. It logs nothing either.
  auto missing = (*backend)->Find("nothing");
  ASSERT_TRUE(missing.has_value());
  EXPECT_FALSE(missing->has_value());
  EXPECT_EQ(log.size(), 0u);
}

// An empty journal path is turned down before SQLite is called, so there is no result code to log.
TEST_F(SqliteBackendImplTest, FilesThatCannotBeTakenFailWithoutALine) {
  base::test::ScopedLogCapture log;
  SqliteBackendImpl::PendingBackend pending = Pending(true);
  pending.journal_path = base::FilePath();
  auto backend = SqliteBackendImpl::Initialize(pending);
  ASSERT_FALSE(backend.has_value());
  EXPECT_EQ(backend.error(), TransactionError::kConnectionError);
  EXPECT_EQ(log.size(), 0u);
}

// Opening for writing may create the file but not its parent directory, so SQLite answers 14.
TEST_F(SqliteBackendImplTest, AnOpenThatFailsLogsCantOpen) {
  base::test::ScopedLogCapture log;
  SqliteBackendImpl::PendingBackend pending = Pending(true);
  pending.database_path =
      dir_.GetPath().AppendASCII("no-such-dir").AppendASCII("cache.db");
  auto backend = SqliteBackendImpl::Initialize(pending);
  ASSERT_FALSE(backend.has_value());
  EXPECT_EQ(backend.error(), TransactionError::kConnectionError);
  EXPECT_EQ(LoggedLines(log),
            Lines{"Tessal B1d: persistent cache SQLite error 14"});
}

// Version 2 is not the current 3, and a read-only connection cannot rebuild the table. The backend
// itself picks code 8 for this, which maps to a connection error.
TEST_F(SqliteBackendImplTest, AReadOnlyCacheOfAnotherSchemaIsRefused) {
  Prepare("CREATE TABLE entries(key BLOB); PRAGMA user_version=2");
  base::test::ScopedLogCapture log;
  auto backend = SqliteBackendImpl::Initialize(Pending(false));
  ASSERT_FALSE(backend.has_value());
  EXPECT_EQ(backend.error(), TransactionError::kConnectionError);
  EXPECT_EQ(LoggedLines(log),
            Lines{"Tessal B1d: persistent cache SQLite error 8"});
}

// The old table has no content column. Finding nothing under "k" shows that the old row was
// dropped, and the insert shows that the new columns exist.
TEST_F(SqliteBackendImplTest, AWritableCacheOfAnotherSchemaIsRebuilt) {
  Prepare(
      "CREATE TABLE entries(key BLOB, old TEXT); INSERT INTO entries "
      "VALUES('k', 'x'); PRAGMA user_version=2");
  base::test::ScopedLogCapture log;
  auto backend = SqliteBackendImpl::Initialize(Pending(true));
  ASSERT_TRUE(backend.has_value());
  auto found = (*backend)->Find("k");
  ASSERT_TRUE(found.has_value());
  EXPECT_FALSE(found->has_value());
  EXPECT_TRUE((*backend)->Insert("k", "v", {}).has_value());
  // Destroys the backend held inside the result, closing its connection before the file is opened
  // again.
  backend->reset();
  // The rebuilt schema is version 3, so a read-only open now succeeds.
  EXPECT_TRUE(SqliteBackendImpl::Initialize(Pending(false)).has_value());
  EXPECT_EQ(log.size(), 0u);
}

// SQLite does not read the file's header while opening it, so the open succeeds and the schema
// version query is what reports 26.
TEST_F(SqliteBackendImplTest, AFileOfGarbageIsNotADatabase) {
  ASSERT_TRUE(base::WriteFile(Pending(true).database_path,
                              std::string(4096, 'g')));
  base::test::ScopedLogCapture log;
  auto backend = SqliteBackendImpl::Initialize(Pending(true));
  ASSERT_FALSE(backend.has_value());
  EXPECT_EQ(backend.error(), TransactionError::kPermanent);
  EXPECT_EQ(LoggedLines(log),
            Lines{"Tessal B1d: persistent cache SQLite error 26"});
}

// The backend is opened before the lock is taken, because its schema check has to read the file.
// An exclusive transaction then keeps out readers as well as writers, and with no busy timeout set
// both calls fail at once with code 5.
TEST_F(SqliteBackendImplTest, AnotherConnectionsWriteLockIsTransient) {
  auto backend = SqliteBackendImpl::Initialize(Pending(true));
  ASSERT_TRUE(backend.has_value());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(Pending(true).database_path.value().c_str(), &other),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
            SQLITE_OK);
  base::test::ScopedLogCapture log;
  auto inserted = (*backend)->Insert("k", "v", {});
  ASSERT_FALSE(inserted.has_value());
  EXPECT_EQ(inserted.error(), TransactionError::kTransient);
  auto found = (*backend)->Find("k");
  ASSERT_FALSE(found.has_value());
  EXPECT_EQ(found.error(), TransactionError::kTransient);
  // The extra parentheses keep the comma between the two strings from splitting the macro's
  // arguments.
  EXPECT_EQ(LoggedLines(log),
            (Lines{"Tessal B1d: persistent cache SQLite error 5",
                   "Tessal B1d: persistent cache SQLite error 5"}));
  // Once the lock is gone the same backend must work again without being reopened, which is what a
  // transient error promises.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE((*backend)->Insert("k", "v", {}).has_value());
}

}  // namespace
}  // namespace persistent_cache
