// Build tool: writes a resource pack from "<id>=<file>" arguments.
//   make_pak OUT.pak [ID=FILE ...]
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "ui/base/resource/data_pack.h"

// Collects the resources in a map and writes the pack once all the inputs have been read, so a bad
// argument or unreadable file leaves the output untouched. An id must be a decimal number from 1
// to 65535, used once and directly followed by the first '='; "=f" parses as 0 and is refused.
// Exit code 2 means bad arguments, 1 a failed read or write.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_pak OUT.pak [ID=FILE ...]\n");
    return 2;
  }
  std::map<uint16_t, std::string> resources;
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i];
    size_t eq = arg.find('=');
    char* end = nullptr;
    unsigned long id = std::strtoul(arg.c_str(), &end, 10);
    if (eq == std::string::npos || end != arg.c_str() + eq || id == 0 ||
        id > 0xffff || resources.contains(static_cast<uint16_t>(id))) {
      std::fprintf(stderr, "make_pak: bad resource argument '%s'\n", argv[i]);
      return 2;
    }
    std::string bytes;
    if (!base::ReadFileToString(base::FilePath(arg.substr(eq + 1)), &bytes)) {
      std::fprintf(stderr, "make_pak: cannot read '%s'\n", arg.c_str() + eq + 1);
      return 1;
    }
    resources[static_cast<uint16_t>(id)] = std::move(bytes);
  }
  if (!ui::DataPack::WritePack(base::FilePath(argv[1]), resources)) {
    std::fprintf(stderr, "make_pak: cannot write '%s'\n", argv[1]);
    return 1;
  }
  return 0;
}
