#include "components/tessal_os_crypt/ts1_aware_readers.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/scoped_temp_dir.h"
#include "base/test/metrics/histogram_tester.h"
#include "components/os_crypt/async/common/encryptor.h"
#include "components/password_manager/core/browser/login_database.h"
#include "sql/statement.h"

namespace tessal_os_crypt {
namespace {

using os_crypt_async::Algorithm;
using os_crypt_async::Encryptor;
using password_manager::DatabaseCleanupResult;
using password_manager::LoginDatabase;

// Keys of two runs: this one's, and another device's whose values this run
// cannot read although it has a ts1 key.
Encryptor MakeEncryptor(uint8_t ts1_fill, bool ts1_delivered) {
  Encryptor::KeyRing keys;
  keys.emplace("v10", Encryptor::Key(std::vector<uint8_t>(16, 0x10),
                                     Algorithm::kAES128CBC));
  std::set<std::string, std::less<>> unavailable;
  if (ts1_delivered) {
    keys.emplace("ts1", Encryptor::Key(std::vector<uint8_t>(32, ts1_fill),
                                       Algorithm::kAES256GCM));
  } else {
    unavailable.insert("ts1");
  }
  return Encryptor(std::move(keys), ts1_delivered ? "ts1" : "v10",
                   std::move(unavailable));
}

std::string Encrypt(const Encryptor& encryptor, std::string_view text) {
  std::string value;
  EXPECT_TRUE(encryptor.EncryptString(text, &value));
  return value;
}

std::string V10Value(std::string_view text) {
  Encryptor::KeyRing keys;
  keys.emplace("v10", Encryptor::Key(std::vector<uint8_t>(16, 0x77),
                                     Algorithm::kAES128CBC));
  return Encrypt(Encryptor(std::move(keys), "v10", {}), text);
}

class Ts1AwareReadersTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.CreateUniqueTempDir());
    InstallTs1AwareReaders();
  }
  void TearDown() override {
    LoginDatabase::SetKeepUndecryptableLoginsHook(nullptr);
    net::SQLitePersistentCookieStore::SetUndecryptableValueHook(nullptr);
  }

  base::ScopedTempDir dir_;
  base::HistogramTester histograms_;
  const Encryptor current_ = MakeEncryptor(0x01, true);
  const Encryptor other_device_ = MakeEncryptor(0x02, true);
};

int CountRows(sql::Database& db, const char* table) {
  sql::Statement count(db.GetUniqueStatement(
      std::string("SELECT COUNT(*) FROM ") + table));
  EXPECT_TRUE(count.Step());
  return count.ColumnInt(0);
}

void AddLogin(LoginDatabase& db, std::string_view password_value) {
  sql::Statement insert(db.db().GetUniqueStatement(
      "INSERT INTO logins (origin_url, username_value, password_value, "
      "signon_realm) VALUES ('https://a.test/', 'me', ?, 'https://a.test/')"));
  ASSERT_TRUE(insert.BindBlob(
      0, std::span(reinterpret_cast<const uint8_t*>(password_value.data()),
                   password_value.size())));
  ASSERT_TRUE(insert.Run());
}

TEST_F(Ts1AwareReadersTest, LoginCleanupKeepsEverythingForTaggedValues) {
  struct Case {
    const char* name;
    std::string undecryptable;
    DatabaseCleanupResult result;
    int rows_left;
  };
  const Case kCases[] = {
      {"ts1 of another key", Encrypt(other_device_, "pw"),
       DatabaseCleanupResult::kEncryptionUnavailable, 4},
      {"v10 of another key", V10Value("pw"),
       DatabaseCleanupResult::kEncryptionUnavailable, 4},
      {"untagged", "garbage", DatabaseCleanupResult::kSuccess, 2},
  };
  for (const Case& c : kCases) {
    base::HistogramTester histograms;
    base::ScopedTempDir dir;
    ASSERT_TRUE(dir.CreateUniqueTempDir());
    LoginDatabase db(dir.GetPath().Append("Login Data"), &current_);
    ASSERT_TRUE(db.Init());
    AddLogin(db, Encrypt(current_, "good"));
    // An undecryptable untagged row comes first: it is not removed either
    // when a tagged one stops the clean-up.
    AddLogin(db, "untagged first");
    AddLogin(db, c.undecryptable);
    AddLogin(db, Encrypt(current_, "also good"));
    EXPECT_EQ(db.DeleteUndecryptableLogins(), c.result) << c.name;
    EXPECT_EQ(CountRows(db.db(), "logins"), c.rows_left) << c.name;
    histograms.ExpectUniqueSample(
        password_manager::kDeleteUndecryptableLoginsHistogram,
        static_cast<int>(c.result), 1);
  }
}

struct CookieRow {
  const char* name;
  const char* host_key;
  std::string encrypted_value;
};

class CookieLoaderTest : public Ts1AwareReadersTest {
 protected:
  std::vector<std::string> LoadNames(const Encryptor& encryptor,
                                     const std::vector<CookieRow>& rows,
                                     int* rows_left) {
    net::SQLitePersistentCookieStore store(dir_.GetPath().Append("Cookies"),
                                           &encryptor);
    EXPECT_TRUE(store.Init());
    EXPECT_TRUE(store.db().Execute("DELETE FROM cookies"));
    for (const CookieRow& row : rows) {
      sql::Statement insert(store.db().GetUniqueStatement(
          "INSERT INTO cookies VALUES (?, '', ?, '', ?, '/', 2, 443, 0)"));
      EXPECT_TRUE(insert.BindString(0, row.host_key) &&
                  insert.BindString(1, row.name) &&
                  insert.BindBlob(2, std::span(reinterpret_cast<const uint8_t*>(
                                                   row.encrypted_value.data()),
                                               row.encrypted_value.size())) &&
                  insert.Run());
    }
    std::vector<std::string> names;
    for (const net::LoadedCookie& cookie : store.Load()) {
      names.push_back(cookie.name + "=" + cookie.value);
    }
    *rows_left = CountRows(store.db(), "cookies");
    return names;
  }
};

TEST_F(CookieLoaderTest, UndecryptableTs1CookieGoesAlone) {
  int rows_left = 0;
  std::vector<std::string> names =
      LoadNames(current_,
                {{"a", "a.test", Encrypt(current_, "1")},
                 {"bad", "a.test", Encrypt(other_device_, "2")},
                 {"c", "a.test", Encrypt(current_, "3")},
                 {"d", "b.test", Encrypt(current_, "4")}},
                &rows_left);
  EXPECT_EQ(names, (std::vector<std::string>{"a=1", "c=3", "d=4"}));
  EXPECT_EQ(rows_left, 3);
  histograms_.ExpectTotalCount(net::kCookieLoadProblemHistogram, 0);
}

TEST_F(CookieLoaderTest, WithoutTheTs1KeyNothingIsDeleted) {
  std::string ts1_value = Encrypt(current_, "1");
  std::string v10_value = Encrypt(MakeEncryptor(0x01, false), "2");
  int rows_left = 0;
  std::vector<std::string> names = LoadNames(
      MakeEncryptor(0x01, false),
      {{"a", "a.test", ts1_value}, {"b", "a.test", v10_value}}, &rows_left);
  EXPECT_EQ(names, (std::vector<std::string>{"b=2"}));
  EXPECT_EQ(rows_left, 2);
  // Next run the key is back and the cookie loads.
  names = LoadNames(current_,
                    {{"a", "a.test", ts1_value}, {"b", "a.test", v10_value}},
                    &rows_left);
  EXPECT_EQ(names, (std::vector<std::string>{"a=1", "b=2"}));
}

TEST_F(CookieLoaderTest, OtherUndecryptableValuesFailTheirBatchAsBefore) {
  int rows_left = 0;
  std::vector<std::string> names =
      LoadNames(current_,
                {{"a", "a.test", Encrypt(current_, "1")},
                 {"bad", "a.test", V10Value("2")},
                 {"d", "b.test", Encrypt(current_, "4")}},
                &rows_left);
  EXPECT_EQ(names, (std::vector<std::string>{"d=4"}));
  EXPECT_EQ(rows_left, 1);
  histograms_.ExpectUniqueSample(net::kCookieLoadProblemHistogram, 0, 1);
}

}  // namespace
}  // namespace tessal_os_crypt
