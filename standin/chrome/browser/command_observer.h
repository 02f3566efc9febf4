// Hears when a command of a CommandUpdater turns enabled or disabled.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_COMMAND_OBSERVER_H_
#define STANDIN_CHROME_BROWSER_COMMAND_OBSERVER_H_

class CommandObserver {
 public:
  virtual void EnabledStateChangedForCommand(int id, bool enabled) {}

 protected:
  virtual ~CommandObserver() = default;
};

#endif  // STANDIN_CHROME_BROWSER_COMMAND_OBSERVER_H_
