// The password manager's per-tab client: whether the tab's page may have
// passwords saved and filled. The embedder adds its conditions after the
// platform's own.
//
//   ChromePasswordManagerClient client(profile_prefs, /*off_the_record=*/true);
//   if (client.IsFillingEnabled()) ...
//
// REQUIRES: `prefs` (the tab's profile's) outlives the client.
// Threading: UI thread.

#ifndef STANDIN_CHROME_BROWSER_PASSWORD_MANAGER_CHROME_PASSWORD_MANAGER_CLIENT_H_
#define STANDIN_CHROME_BROWSER_PASSWORD_MANAGER_CHROME_PASSWORD_MANAGER_CLIENT_H_

class PrefService;

class ChromePasswordManagerClient {
 public:
  ChromePasswordManagerClient(PrefService* prefs, bool is_off_the_record);
  ChromePasswordManagerClient(const ChromePasswordManagerClient&) = delete;
  ChromePasswordManagerClient& operator=(const ChromePasswordManagerClient&) =
      delete;
  ~ChromePasswordManagerClient();

  // Never in an off-the-record profile.
  bool IsSavingAndFillingEnabled() const;
  bool IsFillingEnabled() const;

  // The embedder's condition on filling, asked after the platform's own;
  // null (the default) adds none. Install at start-up.
  using FillingCondition = bool (*)(const PrefService* prefs,
                                    bool is_off_the_record);
  static void SetEmbedderFillingCondition(FillingCondition condition);

 private:
  PrefService* const prefs_;
  const bool is_off_the_record_;
};

#endif  // STANDIN_CHROME_BROWSER_PASSWORD_MANAGER_CHROME_PASSWORD_MANAGER_CLIENT_H_
