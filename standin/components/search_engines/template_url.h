// One search engine of a profile: its record (TemplateURLData) and its kind,
// with the extension that provides it, if any.
//
//   TemplateURL url(data);  // a normal engine
//   url.SupportsReplacement();  // its search URL takes search terms
//
// Threading: the UI thread. Copyable: no (the service hands out pointers).

#ifndef STANDIN_COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_H_
#define STANDIN_COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_H_

#include <stdint.h>

#include <string>

#include "base/time/time.h"
#include "components/search_engines/template_url_data.h"

class GURL;
class SearchTermsData;

class TemplateURL {
 public:
  enum Type {
    // Kept by the user, sync, policy or prepopulated data.
    NORMAL = 0,
    // Given by an extension that controls the default engine.
    NORMAL_CONTROLLED_BY_EXTENSION = 1,
    // An extension's omnibox keyword.
    OMNIBOX_API_EXTENSION = 2,
  };

  explicit TemplateURL(const TemplateURLData& data, Type type = NORMAL);
  // An engine of an extension.
  TemplateURL(const TemplateURLData& data,
              Type type,
              std::string extension_id,
              base::Time install_time,
              bool wants_to_be_default_engine);
  TemplateURL(const TemplateURL&) = delete;
  TemplateURL& operator=(const TemplateURL&) = delete;
  ~TemplateURL();

  const TemplateURLData& data() const { return data_; }
  const std::u16string& short_name() const { return data_.short_name(); }
  const std::u16string& keyword() const { return data_.keyword(); }
  const std::string& url() const { return data_.url(); }
  const std::string& sync_guid() const { return data_.sync_guid; }
  int64_t id() const { return data_.id; }
  int prepopulate_id() const { return data_.prepopulate_id; }
  TemplateURLData::PolicyOrigin policy_origin() const {
    return data_.policy_origin;
  }
  bool created_from_play_api() const { return data_.created_from_play_api; }
  // Made by the browser from a site; may give way to a newer one.
  bool safe_for_autoreplace() const { return data_.safe_for_autoreplace; }

  Type type() const { return type_; }
  // Empty for a normal engine.
  const std::string& GetExtensionId() const { return extension_id_; }
  base::Time extension_install_time() const { return install_time_; }
  bool wants_to_be_default_engine() const {
    return wants_to_be_default_engine_;
  }

  // Whether the search URL template is a valid http(s) URL with a place for
  // the search terms.
  bool SupportsReplacement() const;
  static bool URLTemplateSupportsReplacement(const std::string& url);
  // The search URL for `search_terms` (escaped for a query, spaces as
  // "+"), the template's other parameters from `search_terms_data`; not
  // valid when the template does not make a URL.
  GURL GenerateSearchURL(const SearchTermsData& search_terms_data,
                         const std::u16string& search_terms) const;

 private:
  friend class TemplateURLService;

  TemplateURLData data_;
  const Type type_;
  const std::string extension_id_;
  const base::Time install_time_;
  const bool wants_to_be_default_engine_ = false;
};

#endif  // STANDIN_COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_H_
