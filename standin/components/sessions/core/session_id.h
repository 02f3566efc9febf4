// The id of a tab or window of a session: positive when valid. New ids
// come from the process's SessionIdGenerator.
//
//   SessionID id = SessionID::NewUnique();
//
// Copyable. Threading: ids are values; NewUnique() on the UI thread.

#ifndef STANDIN_COMPONENTS_SESSIONS_CORE_SESSION_ID_H_
#define STANDIN_COMPONENTS_SESSIONS_CORE_SESSION_ID_H_

#include <compare>
#include <cstdint>

class SessionID {
 public:
  static constexpr SessionID InvalidValue() { return SessionID(-1); }
  static constexpr SessionID FromSerializedValue(int32_t value) {
    return SessionID(value);
  }
  // A value no earlier call handed out, in this run or an earlier one.
  static SessionID NewUnique();

  constexpr bool is_valid() const { return id_ > 0; }
  constexpr int32_t id() const { return id_; }
  constexpr auto operator<=>(const SessionID&) const = default;

 private:
  explicit constexpr SessionID(int32_t id) : id_(id) {}

  int32_t id_;
};

#endif  // STANDIN_COMPONENTS_SESSIONS_CORE_SESSION_ID_H_
