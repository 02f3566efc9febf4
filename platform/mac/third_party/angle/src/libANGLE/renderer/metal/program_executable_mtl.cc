/*
 * Numbers the programs and, when a pipeline build fails, writes what is needed to reproduce it. A
 * draw goes through setupDraw, which asks the cache first and on the program's first failure
 * checks the environment variable before dumping the description and the stages present. The
 * serial appears on every marker line, so the parts of one program can be matched up in a shared
 * log.
 */
#include "platform/mac/third_party/angle/src/libANGLE/renderer/metal/program_executable_mtl.h"

#include <stdlib.h>
#include <string.h>

#include <atomic>

namespace rx {
namespace {

// fetch_add returns the value before the addition, so the first program gets 1 and the next 2.
std::atomic<uint64_t> g_next_serial{1};
std::atomic<FILE*> g_dump_stream{nullptr};

FILE* DumpStream() {
  // Null stands for standard error and is resolved at each dump, so a changed stream takes effect
  // at once.
  FILE* stream = g_dump_stream.load();
  return stream ? stream : stderr;
}

void DumpStage(FILE* out,
               uint64_t serial,
               const char* stage,
               const std::string& msl) {
  fprintf(out, "TESSAL-MSL-BEGIN prog=%llu %s\n",
          static_cast<unsigned long long>(serial), stage);
  // Written by length and not as a format string, so percent signs in the source come out
  // unchanged.
  fwrite(msl.data(), 1, msl.size(), out);
  // The leading newline puts the end marker on its own line even if the source lacks a final one;
  // a source that has one is followed by a blank line.
  fprintf(out, "\nTESSAL-MSL-END prog=%llu %s\n",
          static_cast<unsigned long long>(serial), stage);
}

}  // namespace

ProgramExecutableMtl::ProgramExecutableMtl(
    std::optional<std::string> vertex_msl,
    std::optional<std::string> fragment_msl)
    : serial_(g_next_serial.fetch_add(1)),
      vertex_msl_(std::move(vertex_msl)),
      fragment_msl_(std::move(fragment_msl)) {}

ProgramExecutableMtl::~ProgramExecutableMtl() = default;

bool ProgramExecutableMtl::setupDraw(const mtl::RenderPipelineDesc& desc,
                                     const PipelineCache& pipeline_cache) {
  if (pipeline_cache(desc)) {
    return true;
  }
  if (!dump_attempted_) {
    // Set before the variable is read, so a first failure with the dump switched off uses up the
    // program's one attempt too.
    dump_attempted_ = true;
    // The MSL derives from page shaders: it leaves the process only when
    // someone diagnosing a machine asks for exactly this value.
    const char* dump = getenv(kMetalDumpVariable);
    if (dump && strcmp(dump, "1") == 0) {
      dumpFailedPipeline(desc);
    }
  }
  return false;
}

void ProgramExecutableMtl::dumpFailedPipeline(
    const mtl::RenderPipelineDesc& desc) const {
  FILE* out = DumpStream();
  // Write errors are ignored: the dump never changes the draw's result.
  fprintf(out,
          "TESSAL-MSL-PIPELINE prog=%llu rasterization=%d samples=%u "
          "depthFormat=%lu stencilFormat=%lu alphaToCoverage=%d\n",
          static_cast<unsigned long long>(serial_),
          static_cast<int>(desc.rasterizationType), desc.rasterSampleCount,
          desc.depthAttachmentPixelFormat, desc.stencilAttachmentPixelFormat,
          desc.alphaToCoverageEnabled ? 1 : 0);
  if (vertex_msl_) {
    DumpStage(out, serial_, "vert", *vertex_msl_);
  }
  if (fragment_msl_) {
    DumpStage(out, serial_, "frag", *fragment_msl_);
  }
  fflush(out);
}

// static
void ProgramExecutableMtl::SetDumpStreamForTesting(FILE* stream) {
  g_dump_stream.store(stream);
}

}  // namespace rx
