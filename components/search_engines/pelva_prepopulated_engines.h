// The system's prepopulated search engines: ten records of its own and the
// map from engine id to record (which also holds the platform's records for
// Naver and Daum).
//
//   const PrepopulatedEngine* engine =
//       TemplateURLPrepopulateData::FindPelvaEngine(PREPOPULATED_ENGINE_ID_PELVA);
//
// Constant data, immutable and safe to share from any thread.

#ifndef COMPONENTS_SEARCH_ENGINES_PELVA_PREPOPULATED_ENGINES_H_
#define COMPONENTS_SEARCH_ENGINES_PELVA_PREPOPULATED_ENGINES_H_

#include "base/containers/span.h"
#include "components/search_engines/prepopulated_engines.h"

namespace TemplateURLPrepopulateData {

enum PelvaPrepopulatedEngineID : int {
  PREPOPULATED_ENGINE_ID_GOOGLE = 1,
  PREPOPULATED_ENGINE_ID_BING = 3,
  PREPOPULATED_ENGINE_ID_YANDEX = 15,
  PREPOPULATED_ENGINE_ID_NAVER = 67,
  PREPOPULATED_ENGINE_ID_DAUM = 68,
  PREPOPULATED_ENGINE_ID_ECOSIA = 101,
  PREPOPULATED_ENGINE_ID_DUCKDUCKGO = 501,
  PREPOPULATED_ENGINE_ID_QWANT = 506,
  PREPOPULATED_ENGINE_ID_STARTPAGE = 510,
  PREPOPULATED_ENGINE_ID_DUCKDUCKGO_DE = 515,
  PREPOPULATED_ENGINE_ID_DUCKDUCKGO_AU_NZ_IE = 516,
  PREPOPULATED_ENGINE_ID_PELVA = 550,
};

extern const PrepopulatedEngine pelva;
extern const PrepopulatedEngine duckduckgo;
extern const PrepopulatedEngine duckduckgo_de;
extern const PrepopulatedEngine duckduckgo_au_nz_ie;
extern const PrepopulatedEngine qwant;
extern const PrepopulatedEngine startpage;
extern const PrepopulatedEngine ecosia;
extern const PrepopulatedEngine yandex;
extern const PrepopulatedEngine bing;
extern const PrepopulatedEngine google;

struct PelvaEngineMapEntry {
  int id;
  const PrepopulatedEngine* engine;
};

// The twelve entries, sorted by id.
base::span<const PelvaEngineMapEntry> GetPelvaEnginesMap();

// The record of `id`, or null when the map holds none. O(log n).
const PrepopulatedEngine* FindPelvaEngine(int id);

}  // namespace TemplateURLPrepopulateData

#endif  // COMPONENTS_SEARCH_ENGINES_PELVA_PREPOPULATED_ENGINES_H_
