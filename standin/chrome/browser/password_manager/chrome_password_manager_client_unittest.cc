/*
 * Tests filling and saving over a table that varies the off-the-record flag, the presence of a
 * condition and its answer. The condition is a plain function pointer and can capture nothing, so
 * it works through globals: set-up gives it its answer, and it records the arguments it was called
 * with.
 */
#include "chrome/browser/password_manager/chrome_password_manager_client.h"

#include <gtest/gtest.h>

#include "components/prefs/testing_pref_service.h"

namespace {

// What the embedder's condition was last asked, and its answer.
const PrefService* g_asked_prefs = nullptr;
bool g_asked_off_the_record = false;
bool g_answer = false;

bool RecordingCondition(const PrefService* prefs, bool is_off_the_record) {
  g_asked_prefs = prefs;
  g_asked_off_the_record = is_off_the_record;
  return g_answer;
}

// One row of the table: `answer` matters only when `with_condition` is true, and `filling` is the
// expected result.
struct FillingCase {
  bool off_the_record;
  bool with_condition;
  bool answer;
  bool filling;
};

class PasswordManagerClientTest : public testing::TestWithParam<FillingCase> {
 protected:
  void SetUp() override {
    // Cleared so that a later match with this test's prefs shows the condition was asked in this
    // case, not in an earlier one.
    g_asked_prefs = nullptr;
    g_answer = GetParam().answer;
    ChromePasswordManagerClient::SetEmbedderFillingCondition(
        GetParam().with_condition ? &RecordingCondition : nullptr);
  }
  void TearDown() override {
    ChromePasswordManagerClient::SetEmbedderFillingCondition(nullptr);
  }

  TestingPrefServiceSimple prefs_;
};

TEST_P(PasswordManagerClientTest, TheEmbeddersConditionDecidesFilling) {
  const FillingCase& c = GetParam();
  ChromePasswordManagerClient client(&prefs_, c.off_the_record);
  EXPECT_EQ(c.filling, client.IsFillingEnabled())
      << "otr " << c.off_the_record << " condition " << c.with_condition
      << " answer " << c.answer;
  // With no condition installed nothing is recorded, so the arguments are checked only in the
  // other cases.
  if (c.with_condition) {
    EXPECT_EQ(&prefs_, g_asked_prefs);
    EXPECT_EQ(c.off_the_record, g_asked_off_the_record);
  }
  // Saving is the platform's own decision.
  EXPECT_EQ(!c.off_the_record, client.IsSavingAndFillingEnabled());
}

// The first two rows install no condition and expect filling although `answer` is false; the other
// three expect exactly the condition's answer. In {true, true, true, true} filling is on while
// saving is off.
INSTANTIATE_TEST_SUITE_P(All,
                         PasswordManagerClientTest,
                         testing::Values(FillingCase{false, false, false, true},
                                         FillingCase{true, false, false, true},
                                         FillingCase{true, true, false, false},
                                         FillingCase{true, true, true, true},
                                         FillingCase{false, true, false,
                                                     false}));

}  // namespace
