// A linked program of the Metal back end, as far as the system changes it:
// every program gets a process-wide serial, and the first time one of its
// render pipelines cannot be built, the pipeline's description and the
// program's MSL are written to a dump stream (standard error) when
// "TESSAL_MTL_DUMP" is exactly "1". Later failures of the same program
// write nothing.
//
//   rx::ProgramExecutableMtl program(vertex_msl, fragment_msl);
//   if (!program.setupDraw(desc, pipeline_cache)) ...  // the platform's error
//
// Threading: a program is used on one GPU thread; serials are drawn
// atomically, so programs made on different threads never share one.

#ifndef PLATFORM_MAC_THIRD_PARTY_ANGLE_SRC_LIBANGLE_RENDERER_METAL_PROGRAM_EXECUTABLE_MTL_H_
#define PLATFORM_MAC_THIRD_PARTY_ANGLE_SRC_LIBANGLE_RENDERER_METAL_PROGRAM_EXECUTABLE_MTL_H_

#include <stdint.h>
#include <stdio.h>

#include <functional>
#include <optional>
#include <string>

#include "third_party/angle/src/libANGLE/renderer/metal/mtl_render_pipeline_desc.h"

namespace rx {

inline constexpr char kMetalDumpVariable[] = "TESSAL_MTL_DUMP";

class ProgramExecutableMtl {
 public:
  // Builds the pipeline state of the program's functions and `desc`; false
  // when it cannot (the platform's pipeline cache).
  using PipelineCache = std::function<bool(const mtl::RenderPipelineDesc&)>;

  // The translated MSL of each stage; nullopt for a stage without source.
  ProgramExecutableMtl(std::optional<std::string> vertex_msl,
                       std::optional<std::string> fragment_msl);
  ProgramExecutableMtl(const ProgramExecutableMtl&) = delete;
  ProgramExecutableMtl& operator=(const ProgramExecutableMtl&) = delete;
  ~ProgramExecutableMtl();

  uint64_t serial() const { return serial_; }
  bool dumpAttempted() const { return dump_attempted_; }

  // The draw set-up on a changed pipeline description: false when the
  // pipeline cannot be built, with or without the dump.
  bool setupDraw(const mtl::RenderPipelineDesc& desc,
                 const PipelineCache& pipeline_cache);

  // Where dumps go; null restores standard error.
  static void SetDumpStreamForTesting(FILE* stream);

 private:
  void dumpFailedPipeline(const mtl::RenderPipelineDesc& desc) const;

  const uint64_t serial_;
  const std::optional<std::string> vertex_msl_;
  const std::optional<std::string> fragment_msl_;
  bool dump_attempted_ = false;
};

}  // namespace rx

#endif  // PLATFORM_MAC_THIRD_PARTY_ANGLE_SRC_LIBANGLE_RENDERER_METAL_PROGRAM_EXECUTABLE_MTL_H_
