/*
 * Counts ids up in one process-wide object and writes each new value to a local state pref before
 * returning it. RegisterPrefs() has to run before Init(), which reads that pref.
 */
#include "components/sessions/core/session_id_generator.h"

#include <limits>

#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"

// static
SessionIdGenerator* SessionIdGenerator::GetInstance() {
  static SessionIdGenerator* const instance = new SessionIdGenerator();
  return instance;
}

// static
void SessionIdGenerator::RegisterPrefs(PrefRegistrySimple* registry) {
  registry->RegisterIntegerPref(sessions::kSessionIdGeneratorLastValuePref, 0);
}

void SessionIdGenerator::Init(PrefService* local_state) {
  local_state_ = local_state;
  if (local_state_) {
    last_value_ =
        local_state_->GetInteger(sessions::kSessionIdGeneratorLastValuePref);
  }
}

void SessionIdGenerator::Shutdown() {
  local_state_ = nullptr;
}

SessionID SessionIdGenerator::NewUnique() {
  // The limit is tested before adding, since one more than the largest int32_t would overflow. A
  // last value of 41 gives 42; the largest value, or a negative one read from the pref, gives 1.
  last_value_ = last_value_ >= std::numeric_limits<int32_t>::max() ||
                        last_value_ < 0
                    ? 1
                    : last_value_ + 1;
  if (local_state_) {
    local_state_->SetInteger(sessions::kSessionIdGeneratorLastValuePref,
                             last_value_);
  }
  return SessionID::FromSerializedValue(last_value_);
}

// static
SessionID SessionID::NewUnique() {
  return SessionIdGenerator::GetInstance()->NewUnique();
}
