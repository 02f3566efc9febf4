// Hands out session ids, each one greater than the last (wrapping past the
// largest to 1), and keeps the last in local state so that a new run never
// repeats one of an earlier run's.
//
//   SessionIdGenerator::GetInstance()->Init(local_state);
//   SessionID id = SessionIdGenerator::GetInstance()->NewUnique();
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_SESSIONS_CORE_SESSION_ID_GENERATOR_H_
#define STANDIN_COMPONENTS_SESSIONS_CORE_SESSION_ID_GENERATOR_H_

#include <cstdint>

#include "components/sessions/core/session_id.h"

class PrefRegistrySimple;
class PrefService;

namespace sessions {

inline constexpr char kSessionIdGeneratorLastValuePref[] =
    "session_id_generator_last_value";

}  // namespace sessions

class SessionIdGenerator {
 public:
  static SessionIdGenerator* GetInstance();
  static void RegisterPrefs(PrefRegistrySimple* registry);

  SessionIdGenerator(const SessionIdGenerator&) = delete;
  SessionIdGenerator& operator=(const SessionIdGenerator&) = delete;

  // Goes on from the value `local_state` kept. `local_state` outlives the
  // generator's use of it, or Shutdown() runs first.
  void Init(PrefService* local_state);
  // Forgets local state; ids go on from the last one, kept nowhere.
  void Shutdown();

  SessionID NewUnique();

 private:
  SessionIdGenerator() = default;

  PrefService* local_state_ = nullptr;
  int32_t last_value_ = 0;
};

#endif  // STANDIN_COMPONENTS_SESSIONS_CORE_SESSION_ID_GENERATOR_H_
