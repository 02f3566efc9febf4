// The content layer's default driver of saved navigation entries: what a
// session writes of an entry's page state, and how an entry is made safe
// before it is restored. One process-wide instance, created on first use;
// the browser installs a driver of its own in its place at start-up.
//
//   sessions::SessionNavigationDriver::Get()->Sanitize(&entry);
//
// The embedder may set a first step of the default driver's `Sanitize`, once
// at start-up.
//
// Threading: the UI thread.

#ifndef COMPONENTS_SESSIONS_CONTENT_SESSION_NAVIGATION_DRIVER_H_
#define COMPONENTS_SESSIONS_CONTENT_SESSION_NAVIGATION_DRIVER_H_

#include <string>

namespace sessions {

class SessionNavigationEntry;

class SessionNavigationDriver {
 public:
  using SanitizeStep = void (*)(SessionNavigationEntry*);

  SessionNavigationDriver(const SessionNavigationDriver&) = delete;
  SessionNavigationDriver& operator=(const SessionNavigationDriver&) = delete;

  // The active driver: the installed one, else the default.
  static SessionNavigationDriver* Get();
  // The content layer's default driver.
  static SessionNavigationDriver* GetInstance();
  // `driver` (which must outlive its use) becomes the active one; nullptr
  // puts the default back.
  static void SetInstance(SessionNavigationDriver* driver);

  static void SetEmbedderSanitizeStep(SanitizeStep step);

  // The page state a session stores for `entry`: none for an internal page,
  // whose state is the browser's own and not worth restoring.
  virtual std::string GetSanitizedPageStateForWrite(
      const SessionNavigationEntry& entry) const;

  // Called on each entry before it is restored.
  virtual void Sanitize(SessionNavigationEntry* entry) const;

 protected:
  SessionNavigationDriver();
  virtual ~SessionNavigationDriver();
};

}  // namespace sessions

#endif  // COMPONENTS_SESSIONS_CONTENT_SESSION_NAVIGATION_DRIVER_H_
