/*
 * Checks that ids grow by one, that the last is stored, and that counting resumes from the store
 * and wraps at the maximum.
 */
#include "components/sessions/core/session_id_generator.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "components/prefs/testing_pref_service.h"
#include "components/sessions/core/session_id.h"

namespace {

TEST(SessionIdGeneratorTest, KeepsItsLastValueAcrossRuns) {
  TestingPrefServiceSimple local_state;
  SessionIdGenerator::RegisterPrefs(local_state.registry());
  SessionIdGenerator* generator = SessionIdGenerator::GetInstance();
  // The generator is one object for the whole process, so calling Init() again plays a restart: it
  // overwrites the count in memory with the stored one.
  generator->Init(&local_state);
  const SessionID first = generator->NewUnique();
  const SessionID second = generator->NewUnique();
  EXPECT_GT(second, first);
  EXPECT_EQ(local_state.GetInteger("session_id_generator_last_value"),
            second.id());

  // The next run goes on from there.
  generator->Init(&local_state);
  EXPECT_EQ(generator->NewUnique().id(), second.id() + 1);
  // Past the largest value, ids start again at 1.
  local_state.SetInteger("session_id_generator_last_value",
                         std::numeric_limits<int32_t>::max());
  generator->Init(&local_state);
  EXPECT_EQ(generator->NewUnique().id(), 1);
  // The generator outlives this test's local_state, so it has to drop its pointer here.
  generator->Shutdown();
}

}  // namespace
