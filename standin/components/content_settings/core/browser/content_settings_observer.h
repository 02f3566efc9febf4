// Told when settings change: the patterns of the changed rule (both wildcard
// for a default) and the changed type (DEFAULT: every type).
//
// Threading: called on the sequence that made the change (the UI thread).

#ifndef STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_OBSERVER_H_
#define STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_OBSERVER_H_

#include "components/content_settings/core/common/content_settings_pattern.h"
#include "components/content_settings/core/common/content_settings_types.h"

class ContentSettingsTypeSet {
 public:
  // DEFAULT stands for all types.
  explicit ContentSettingsTypeSet(ContentSettingsType type) : type_(type) {}
  bool ContainsAllTypes() const {
    return type_ == ContentSettingsType::DEFAULT;
  }
  bool Contains(ContentSettingsType type) const {
    return ContainsAllTypes() || type_ == type;
  }
  // REQUIRES: !ContainsAllTypes().
  ContentSettingsType GetType() const { return type_; }

 private:
  ContentSettingsType type_;
};

namespace content_settings {

class Observer {
 public:
  virtual void OnContentSettingChanged(
      const ContentSettingsPattern& primary_pattern,
      const ContentSettingsPattern& secondary_pattern,
      ContentSettingsTypeSet content_type_set) = 0;

 protected:
  virtual ~Observer() = default;
};

}  // namespace content_settings

#endif  // STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_OBSERVER_H_
