// The key of services that exist before, and without, a full browser
// context: a path and whether it is off the record. A profile owns its key.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_KEYED_SERVICE_CORE_SIMPLE_FACTORY_KEY_H_
#define STANDIN_COMPONENTS_KEYED_SERVICE_CORE_SIMPLE_FACTORY_KEY_H_

#include "base/files/file_path.h"

class SimpleFactoryKey {
 public:
  SimpleFactoryKey(const base::FilePath& path, bool is_off_the_record)
      : path_(path), is_off_the_record_(is_off_the_record) {}
  SimpleFactoryKey(const SimpleFactoryKey&) = delete;
  SimpleFactoryKey& operator=(const SimpleFactoryKey&) = delete;
  virtual ~SimpleFactoryKey() = default;

  const base::FilePath& GetPath() const { return path_; }
  bool IsOffTheRecord() const { return is_off_the_record_; }

 private:
  const base::FilePath path_;
  const bool is_off_the_record_;
};

#endif  // STANDIN_COMPONENTS_KEYED_SERVICE_CORE_SIMPLE_FACTORY_KEY_H_
