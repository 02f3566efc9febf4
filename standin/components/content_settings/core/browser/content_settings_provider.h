// A source of rules that HostContentSettingsMap consults in a fixed order
// (policy, user preferences, webcompat exceptions, defaults). Providers that
// change tell their observers (the map).
//
// Threading: created and written on the UI thread; readers may ask from any
// thread where the provider says so.

#ifndef STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_PROVIDER_H_
#define STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_PROVIDER_H_

#include <memory>
#include <vector>

#include "base/values.h"
#include "components/content_settings/core/browser/content_settings_observer.h"
#include "components/content_settings/core/browser/content_settings_rule.h"
#include "components/content_settings/core/common/content_settings.h"

class GURL;

namespace content_settings {

class ProviderInterface {
 public:
  virtual ~ProviderInterface() = default;

  // Null when the provider has no rules of `type`.
  virtual std::unique_ptr<RuleIterator> GetRuleIterator(
      ContentSettingsType type,
      bool off_the_record) const = 0;
  // The first rule of `type` (in precedence order) whose patterns match the
  // URLs; null when none does.
  virtual std::unique_ptr<Rule> GetRule(const GURL& primary_url,
                                        const GURL& secondary_url,
                                        ContentSettingsType type,
                                        bool off_the_record) const;
  // Stores `value` (none removes) for the pattern pair. False when the
  // provider does not take the write, so the map asks the next one.
  virtual bool SetWebsiteSetting(
      const ContentSettingsPattern& primary_pattern,
      const ContentSettingsPattern& secondary_pattern,
      ContentSettingsType type,
      base::Value&& value,
      const ContentSettingConstraints& constraints) = 0;
  virtual void ClearAllContentSettingsRules(ContentSettingsType type) = 0;
  virtual void ShutdownOnUIThread() {}
};

class ObservableProvider : public ProviderInterface {
 public:
  ObservableProvider();
  ~ObservableProvider() override;

  // `observer` must be removed before it dies.
  void AddObserver(Observer* observer);
  void RemoveObserver(Observer* observer);

 protected:
  void NotifyObservers(const ContentSettingsPattern& primary_pattern,
                       const ContentSettingsPattern& secondary_pattern,
                       ContentSettingsType type);
  void RemoveAllObservers() { observers_.clear(); }

 private:
  std::vector<Observer*> observers_;
};

}  // namespace content_settings

#endif  // STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_PROVIDER_H_
