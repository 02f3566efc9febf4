// The browser-wide service of the local data files component (the rule
// files several services read: webcompat exceptions and others). Each time
// the component is ready (at registration when a version is installed, and
// after every update) every observer is told its install directory.
//
//   LocalDataFilesService service(&delegate);
//   MyObserver observer(&service);  // a ComponentDataObserver
//   service.Start();
//
// Threading: the UI thread.

#ifndef COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_LOCAL_DATA_FILES_SERVICE_H_
#define COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_LOCAL_DATA_FILES_SERVICE_H_

#include <string>
#include <vector>

#include <cstdint>

#include "base/files/file_path.h"
#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "components/pelva_component_updater/browser/pelva_component.h"

namespace pelva_component_updater {

class ComponentDataObserver;

// The component's id (the one derived from the key) and its public key.
inline constexpr char kLocalDataFilesComponentName[] =
    "Tessal Local Data Updater";
inline constexpr char kLocalDataFilesComponentId[] =
    "pejkeaehefnnbedfofbjkeaihloebcio";
inline constexpr char kLocalDataFilesComponentBase64PublicKey[] =
    "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEArlvNXBTfp7swsWiRNh/2RD22858v"
    "GiE5yTJAVYT0Afvppnz9J4uJrLfJmOWEtyjjWtb91wFIzG1KJ7HLz84kBRTu1mZYzZ9D8FJy"
    "zOvqlP9c5cE4BZ5ERbdzSxbBPoRzxydkN5kHEw0gvPuqKxe42FzJo+aN6LIgjNl6yD3qXdps"
    "LCpn7VZ+F7lrrKINSfC/nvDAVXld1z+uQJeILKyAQWVhAyS3KdsvunwoccUDFcg+R/nsdAcr"
    "x+V4YbyOFb6SFM4JNBqX7ikP0bs5hlDGP6KrLMY+4Sf94AAR/dkdhX/ypNIFU6EKCy1N04cu"
    "wWZp2e1RBX0jipe00bGEEhWw3QIDAQAB";

class LocalDataFilesService : public PelvaComponent {
 public:
  // `delegate`, when given, registers the component at Start() and must
  // outlive the service.
  explicit LocalDataFilesService(PelvaComponent::Delegate* delegate = nullptr);
  LocalDataFilesService(const LocalDataFilesService&) = delete;
  LocalDataFilesService& operator=(const LocalDataFilesService&) = delete;
  // Observers still listed are detached.
  ~LocalDataFilesService() override;

  // Registers the component once; true every time.
  bool Start();
  bool is_started() const { return started_; }

  // An observer is added once (checked) and must be removed before it dies.
  void AddObserver(ComponentDataObserver* observer);
  void RemoveObserver(ComponentDataObserver* observer);

  // PelvaComponent: every observer in list order.
  void OnComponentReady(const std::string& component_id,
                        const base::FilePath& install_dir,
                        const std::string& manifest) override;

 private:
  bool started_ = false;
  std::vector<ComponentDataObserver*> observers_;
};

// A consumer of the component: added to the service's observers on
// construction, removed by ResetObservation() or destruction.
class ComponentDataObserver {
 public:
  // `service` must outlive the observer or its ResetObservation().
  explicit ComponentDataObserver(LocalDataFilesService* service);
  ComponentDataObserver(const ComponentDataObserver&) = delete;
  ComponentDataObserver& operator=(const ComponentDataObserver&) = delete;
  virtual ~ComponentDataObserver();

  virtual void OnComponentReady(const std::string& component_id,
                                const base::FilePath& install_dir,
                                const std::string& manifest) = 0;
  virtual void ResetObservation();

 private:
  friend class LocalDataFilesService;

  LocalDataFilesService* service_;
};

// A consumer that reads one file of the component's version directory
// ("<install_dir>/1/<file_name>") on the thread pool at each delivery and is
// handed its text (empty when unreadable) on the UI thread.
class DATFileDataObserver : public ComponentDataObserver {
 public:
  // `file_name` must outlive the observer (a literal).
  DATFileDataObserver(LocalDataFilesService* service, const char* file_name);
  ~DATFileDataObserver() override;

  virtual void OnDATFileDataReady(const std::string& contents) = 0;

  // ComponentDataObserver:
  void OnComponentReady(const std::string& component_id,
                        const base::FilePath& install_dir,
                        const std::string& manifest) override;

 private:
  const char* const file_name_;
  base::WeakPtrFactory<DATFileDataObserver> weak_factory_{this};
};

// Keeps the latest readable text of one file of the component (an
// unreadable delivery keeps the previous text); "" until the first.
class LatestDATFile : public DATFileDataObserver {
 public:
  LatestDATFile(LocalDataFilesService* service, const char* file_name);
  ~LatestDATFile() override;

  const std::string& contents() const { return contents_; }

  // `on_updated` runs after each delivery that brings a readable text, so
  // those who use the text can take the new one; null removes.
  void SetOnUpdated(base::RepeatingClosure on_updated);

  // DATFileDataObserver:
  void OnDATFileDataReady(const std::string& contents) override;

 private:
  std::string contents_;
  base::RepeatingClosure on_updated_;
};

// The whole content of the file; "" (with a logged error) when it cannot be
// read or is empty. Blocks: run it on a thread-pool sequence that may block.
std::string GetDATFileAsString(const base::FilePath& file_path);

// The file's bytes; none, with a logged error, when it is missing or
// unreadable (an empty file gives none without one). Blocks, as above.
std::vector<uint8_t> GetDATFileData(const base::FilePath& file_path);

}  // namespace pelva_component_updater

#endif  // COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_LOCAL_DATA_FILES_SERVICE_H_
