/*
 * Runs Database and Statement against a real SQLite file in a temporary directory. The fixture
 * writes a two-row table through a connection of its own, and the tests reopen that file
 * read-only. They cover reading rows, refused writes, files that fail to open, errors while
 * stepping, bindings, and statements that outlive their connection.
 */
#include "sql/database.h"

#include <sqlite3.h>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "gtest/gtest.h"

namespace sql {
namespace {

class SqlDatabaseTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.CreateUniqueTempDir());
    path_ = dir_.GetPath().Append("db");
    // This connection is local, so it is closed before the test body opens the file again.
    Database db(DatabaseOptions(), "Test");
    ASSERT_TRUE(db.Open(path_));
    ASSERT_TRUE(db.Execute(
        "CREATE TABLE t(id INTEGER, name TEXT, data BLOB);"
        "INSERT INTO t VALUES(1, 'one', x'0102'), (2, 'two', NULL);"));
  }

  base::ScopedTempDir dir_;
  base::FilePath path_;
};

TEST_F(SqlDatabaseTest, StepsRowsThenEndsWithSuccess) {
  Database db(DatabaseOptions{.read_only = true}, "Test");
  ASSERT_TRUE(db.Open(path_));
  Statement s(db.GetUniqueStatement("SELECT id, name, data FROM t ORDER BY id"));
  ASSERT_TRUE(s.is_valid());
  ASSERT_TRUE(s.Step());
  EXPECT_EQ(s.ColumnInt(0), 1);
  EXPECT_EQ(s.ColumnString(1), "one");
  EXPECT_EQ(s.ColumnBlob(2).size(), 2u);
  ASSERT_TRUE(s.Step());
  EXPECT_EQ(s.ColumnInt64(0), 2);
  // Row 2 holds NULL in data, which reads as an empty span.
  EXPECT_TRUE(s.ColumnBlob(2).empty());
  EXPECT_FALSE(s.Step());
  EXPECT_TRUE(s.Succeeded());
}

TEST_F(SqlDatabaseTest, ReadOnlyRefusesWrites) {
  Database db(DatabaseOptions{.read_only = true}, "Test");
  ASSERT_TRUE(db.Open(path_));
  EXPECT_FALSE(db.Execute("INSERT INTO t VALUES(3, 'three', NULL)"));
  // Extended result codes are on, so the primary code is only the low byte.
  EXPECT_EQ(db.GetErrorCode() & 0xff, SQLITE_READONLY);
}

TEST_F(SqlDatabaseTest, OpenRejectsFilesThatAreNoDatabase) {
  // The second case is the 16-byte magic string, its NUL included, and 84 bytes of 0xff: 16 + 84 =
  // 100, the size of a SQLite header. The explicit length 16 keeps the NUL in the string.
  const struct {
    const char* name;
    std::string bytes;
  } kCases[] = {
      {"garbage", std::string(4096, 'x')},
      {"header only", std::string("SQLite format 3\0", 16) + std::string(84, '\xff')},
  };
  for (const auto& c : kCases) {
    base::FilePath bad = dir_.GetPath().Append("bad");
    ASSERT_TRUE(base::WriteFile(bad, c.bytes));
    Database db(DatabaseOptions{.read_only = true}, "Test");
    EXPECT_FALSE(db.Open(bad)) << c.name;
    EXPECT_FALSE(db.is_open()) << c.name;
    EXPECT_FALSE(db.GetErrorMessage().empty()) << c.name;
  }
  // Read-only mode does not pass SQLITE_OPEN_CREATE, so a missing file is an error and is not
  // created.
  Database db(DatabaseOptions{.read_only = true}, "Test");
  EXPECT_FALSE(db.Open(dir_.GetPath().Append("missing")));
}

TEST_F(SqlDatabaseTest, StepErrorIsNotTheEndOfRows) {
  Database db(DatabaseOptions{.read_only = true}, "Test");
  ASSERT_TRUE(db.Open(path_));
  // Malformed JSON is a run-time error, here on the second row.
  Statement s(db.GetUniqueStatement(
      "SELECT json(CASE id WHEN 2 THEN 'x' ELSE '1' END) FROM t"));
  ASSERT_TRUE(s.is_valid());
  // Row 1 yields json('1'), which is valid; row 2 yields json('x') and fails inside the second
  // step.
  ASSERT_TRUE(s.Step());
  EXPECT_FALSE(s.Step());
  EXPECT_FALSE(s.Succeeded());
  EXPECT_NE(db.GetErrorCode(), 0);
}

TEST_F(SqlDatabaseTest, ResetClearsBindings) {
  Database db(DatabaseOptions{.read_only = true}, "Test");
  ASSERT_TRUE(db.Open(path_));
  Statement s(db.GetUniqueStatement("SELECT name FROM t WHERE id = ?"));
  // Parameter 0 is the first question mark; the value 2 selects the row named 'two'.
  ASSERT_TRUE(s.BindInt64(0, 2));
  ASSERT_TRUE(s.Step());
  EXPECT_EQ(s.ColumnString(0), "two");
  s.Reset(true);
  // With the binding cleared the parameter is NULL and matches nothing.
  EXPECT_FALSE(s.Step());
  EXPECT_TRUE(s.Succeeded());
  // Keeping the bindings keeps the cleared one too, so the rerun again finds no row.
  s.Reset(false);
  EXPECT_FALSE(s.Step());
  EXPECT_FALSE(s.BindInt(5, 1));  // out of range
}

TEST_F(SqlDatabaseTest, InvalidSqlAndClosedDatabaseGiveInvalidStatements) {
  Database db(DatabaseOptions{.read_only = true}, "Test");
  ASSERT_TRUE(db.Open(path_));
  EXPECT_FALSE(db.GetUniqueStatement("SELEKT").is_valid());
  // Table names are resolved while preparing, so an unknown table fails here and not at the first
  // step.
  EXPECT_FALSE(db.GetUniqueStatement("SELECT * FROM missing").is_valid());
  Statement s(db.GetUniqueStatement("SELECT id FROM t"));
  ASSERT_TRUE(s.is_valid());
  // Finalizes the handle under s, which still holds its reference but now sees a null handle.
  db.Close();
  EXPECT_FALSE(s.is_valid());
  EXPECT_FALSE(s.Step());
  EXPECT_FALSE(s.Succeeded());
}

}  // namespace
}  // namespace sql
