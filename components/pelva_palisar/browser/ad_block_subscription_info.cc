/*
 * Converts a subscription's record between its struct and the dictionary it is stored as. Reading
 * runs a fixed row of converters, each filling or checking one field, and stops at the first value
 * of the wrong kind; fields already read are kept and the rest stay at their defaults. The URL
 * comes from the caller, being the key of the entry, and is not written into the dictionary.
 */
#include "components/pelva_palisar/browser/ad_block_subscription_info.h"

#include "base/strings/string_number_conversions.h"

namespace pelva_palisar {

namespace {

constexpr char kSubscriptionUrl[] = "subscription_url";
constexpr char kLastUpdateAttempt[] = "last_update_attempt";
constexpr char kLastSuccessfulUpdateAttempt[] =
    "last_successful_update_attempt";
constexpr char kEnabled[] = "enabled";
constexpr char kHomepage[] = "homepage";
constexpr char kTitle[] = "title";
constexpr char kExpires[] = "expires";

// Fills one field; false when the key holds a value of the wrong kind. An
// absent key is no error.
using FieldConverter = bool (*)(const base::Value::Dict&, SubscriptionInfo&);

template <base::Time SubscriptionInfo::*field>
bool ConvertTime(const base::Value::Dict& dict,
                 const char* key,
                 SubscriptionInfo& info) {
  const base::Value* value = dict.Find(key);
  if (!value) {
    return true;
  }
  int64_t us = 0;
  // Both forms are microseconds: the integer 1000000 and the string "1000000" each mean one second
  // after the Windows epoch. A string that is not wholly a number, such as "12x", is rejected, and
  // the field is left alone.
  if (value->is_int()) {
    us = value->GetInt();
  } else if (!value->is_string() ||
             !base::StringToInt64(value->GetString(), &us)) {
    return false;
  }
  info.*field = base::Time::FromDeltaSinceWindowsEpoch(base::Microseconds(us));
  return true;
}

template <std::optional<std::string> SubscriptionInfo::*field>
bool ConvertOptionalString(const base::Value::Dict& dict,
                           const char* key,
                           SubscriptionInfo& info) {
  const base::Value* value = dict.Find(key);
  if (!value) {
    return true;
  }
  if (!value->is_string()) {
    return false;
  }
  info.*field = value->GetString();
  return true;
}

// The order is part of the format.
constexpr FieldConverter kConverters[] = {
    [](const base::Value::Dict& d, SubscriptionInfo&) {
      // Only checked: the key of the entry is the URL.
      const base::Value* value = d.Find(kSubscriptionUrl);
      // A wrong kind here stops the reading before any other field, as this is the first
      // converter.
      return !value || value->is_string();
    },
    [](const base::Value::Dict& d, SubscriptionInfo& info) {
      return ConvertTime<&SubscriptionInfo::last_update_attempt>(
          d, kLastUpdateAttempt, info);
    },
    [](const base::Value::Dict& d, SubscriptionInfo& info) {
      return ConvertTime<&SubscriptionInfo::last_successful_update_attempt>(
          d, kLastSuccessfulUpdateAttempt, info);
    },
    [](const base::Value::Dict& d, SubscriptionInfo& info) {
      const base::Value* value = d.Find(kEnabled);
      if (!value) {
        return true;
      }
      if (!value->is_bool()) {
        return false;
      }
      info.enabled = value->GetBool();
      return true;
    },
    [](const base::Value::Dict& d, SubscriptionInfo& info) {
      return ConvertOptionalString<&SubscriptionInfo::homepage>(d, kHomepage,
                                                                info);
    },
    [](const base::Value::Dict& d, SubscriptionInfo& info) {
      return ConvertOptionalString<&SubscriptionInfo::title>(d, kTitle, info);
    },
    [](const base::Value::Dict& d, SubscriptionInfo& info) {
      const base::Value* value = d.Find(kExpires);
      if (!value) {
        return true;
      }
      // The range is checked before the cast, which would turn -1 into 65535. Both 0 and the
      // maximum itself are accepted. As the last converter, a bad value here costs no other field.
      if (!value->is_int() || value->GetInt() < 0 ||
          value->GetInt() > kSubscriptionMaxExpiresHours) {
        return false;
      }
      info.expires = static_cast<uint16_t>(value->GetInt());
      return true;
    },
};

// Text, because an integer in base::Value has 32 bits and would overflow after about 2147 seconds'
// worth of microseconds. A null time becomes "0" and reads back as null.
std::string TimeToText(base::Time time) {
  return base::NumberToString(
      time.ToDeltaSinceWindowsEpoch().InMicroseconds());
}

}  // namespace

SubscriptionInfo::SubscriptionInfo() = default;
SubscriptionInfo::SubscriptionInfo(const SubscriptionInfo&) = default;
SubscriptionInfo& SubscriptionInfo::operator=(const SubscriptionInfo&) =
    default;
SubscriptionInfo::~SubscriptionInfo() = default;

SubscriptionInfo SubscriptionInfoFromDict(const GURL& url,
                                          const base::Value::Dict& dict) {
  SubscriptionInfo info;
  info.subscription_url = url;
  // For example, with a valid "last_update_attempt" but true under
  // "last_successful_update_attempt", the first time is kept, and "enabled", "homepage", "title"
  // and "expires" are not read even if they are valid.
  for (FieldConverter convert : kConverters) {
    if (!convert(dict, info)) {
      break;
    }
  }
  return info;
}

base::Value::Dict SubscriptionInfoToDict(const SubscriptionInfo& info) {
  base::Value::Dict dict;
  dict.Set(kEnabled, info.enabled);
  dict.Set(kLastUpdateAttempt, TimeToText(info.last_update_attempt));
  dict.Set(kLastSuccessfulUpdateAttempt,
           TimeToText(info.last_successful_update_attempt));
  // An unset homepage or title gets no key, which reading accepts as absent; an empty string that
  // is set is still written, so the two stay distinct.
  if (info.homepage) {
    dict.Set(kHomepage, *info.homepage);
  }
  if (info.title) {
    dict.Set(kTitle, *info.title);
  }
  dict.Set(kExpires, static_cast<int>(info.expires));
  return dict;
}

}  // namespace pelva_palisar
