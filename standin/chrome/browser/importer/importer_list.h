// Finds the profiles of other browsers that the user can import from.
//
//   std::vector<importer::SourceProfile> profiles =
//       DetectSourceProfilesWorker(locale, /*include_interactive_profiles=*/true);
//
// The result: the platform's Firefox and Safari profiles (Firefox first when
// it is the default http handler, else Safari first), then what the
// embedder's detector appends, then, with `include_interactive_profiles`,
// the bookmarks-file entry. The stand-in finds no Firefox or Safari profile
// of its own: tests give them.
// Threading: a thread-pool task that may block on files.

#ifndef STANDIN_CHROME_BROWSER_IMPORTER_IMPORTER_LIST_H_
#define STANDIN_CHROME_BROWSER_IMPORTER_IMPORTER_LIST_H_

#include <string>
#include <vector>

#include "chrome/common/importer/importer_data_types.h"

namespace importer {

// Appends the embedder's profiles. Installed once at start-up.
using EmbedderProfileDetector = void (*)(std::vector<SourceProfile>* profiles);
void SetEmbedderProfileDetector(EmbedderProfileDetector detector);

// The profiles the platform's own Firefox and Safari readers would find.
void SetPlatformProfilesForTesting(std::vector<SourceProfile> firefox,
                                   std::vector<SourceProfile> safari);

}  // namespace importer

std::vector<importer::SourceProfile> DetectSourceProfilesWorker(
    const std::string& locale,
    bool include_interactive_profiles);

#endif  // STANDIN_CHROME_BROWSER_IMPORTER_IMPORTER_LIST_H_
