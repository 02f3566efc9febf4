# The ad-block engine's folders as one-way layers. Each engine folder is one
# target; a folder's sources may include headers of their own folder and of
# the folders of their target's (transitive) engine DEPS, and no header of
# another component; no target may reach itself through DEPS. CMake links
# static libraries in a cycle without a word, so this check is what makes a
# cycle or a wrong-way include a build error: it runs at
# configure time and again as the CTest test "adblock_engine_layers", which
# sees includes added since the last configure.
#
#   adblock_engine_library(<name> SOURCES ... [DEPS ...] [FOLDERS ...])
#   adblock_engine_test(<name> SOURCES ... [DEPS ...])
#     tessal_library / tessal_test with NO_STANDIN, recorded for the check.
#     The target's folder is the calling directory; FOLDERS adds the engine
#     root itself (".") for the target that owns the public header.
#   adblock_engine_check_layers()
#     After every engine folder: checks now and registers the test.
#
# In script mode (cmake -DMANIFEST=<file> -P engine_layers.cmake) it reads the
# manifest that adblock_engine_check_layers wrote and checks again.

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.20)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/include_graph.cmake)

# The folder of an include path below the engine root ("." for the root's own
# files), or nothing when the path is not the engine's.
function(_adblock_folder_of out path)
  set(_folder "")
  if(path MATCHES "^components/adblock_engine/([^/]+)/")
    set(_folder "${CMAKE_MATCH_1}")
  elseif(path MATCHES "^components/adblock_engine/[^/]+$")
    set(_folder ".")
  endif()
  set(${out} "${_folder}" PARENT_SCOPE)
endfunction()

# Reads the manifest's targets and reports every include a target may not
# make, as file:include lines in one FATAL_ERROR.
function(adblock_check_engine_manifest manifest)
  include("${manifest}")
  set(_errors)
  foreach(_target IN LISTS ADBLOCK_LAYER_TARGETS)
    set(_allowed ${ADBLOCK_LAYER_${_target}_ALLOWED})
    list(JOIN _allowed " " _shown_allowed)
    foreach(_source IN LISTS ADBLOCK_LAYER_${_target}_SOURCES)
      tessal_quoted_includes(_includes "${_source}")
      file(RELATIVE_PATH _shown "${ADBLOCK_LAYER_ROOT}" "${_source}")
      foreach(_include IN LISTS _includes)
        _adblock_folder_of(_folder "${_include}")
        if(_folder STREQUAL "")
          if(_include MATCHES "^components/")
            list(APPEND _errors "  ${_shown}:${_include} (another component)")
          endif()
        elseif(NOT _folder IN_LIST _allowed)
          list(APPEND _errors
               "  ${_shown}:${_include} (${_target} may include: ${_shown_allowed})")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(_errors)
    list(JOIN _errors "\n" _text)
    message(FATAL_ERROR "Wrong-way includes in components/adblock_engine:\n${_text}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  if(NOT MANIFEST)
    message(FATAL_ERROR "usage: cmake -DMANIFEST=<file> -P engine_layers.cmake")
  endif()
  adblock_check_engine_manifest("${MANIFEST}")
  return()
endif()

function(_adblock_record name kind)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;FOLDERS" ${ARGN})
  file(RELATIVE_PATH _folder "${ADBLOCK_ENGINE_ROOT}" "${CMAKE_CURRENT_SOURCE_DIR}")
  if(_folder STREQUAL "")
    set(_folder ".")
  endif()
  set(_sources)
  foreach(_source IN LISTS ARG_SOURCES)
    get_filename_component(_abs "${_source}" ABSOLUTE)
    list(APPEND _sources "${_abs}")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ADBLOCK_LAYER_TARGETS ${name})
  set_property(GLOBAL PROPERTY ADBLOCK_LAYER_${name}_KIND ${kind})
  set_property(GLOBAL PROPERTY ADBLOCK_LAYER_${name}_FOLDERS ${_folder} ${ARG_FOLDERS})
  set_property(GLOBAL PROPERTY ADBLOCK_LAYER_${name}_SOURCES ${_sources})
  set_property(GLOBAL PROPERTY ADBLOCK_LAYER_${name}_DEPS ${ARG_DEPS})
endfunction()

function(adblock_engine_library name)
  _adblock_record(${name} library ${ARGN})
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;FOLDERS" ${ARGN})
  tessal_library(${name} NO_STANDIN SOURCES ${ARG_SOURCES} DEPS ${ARG_DEPS})
endfunction()

function(adblock_engine_test name)
  _adblock_record(${name} test ${ARGN})
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  tessal_test(${name} NO_STANDIN SOURCES ${ARG_SOURCES} DEPS ${ARG_DEPS})
endfunction()

# The folders a target may include: its own and those of every engine target
# it reaches through DEPS. A target that reaches itself is a cycle, which
# would let two folders include each other.
function(_adblock_allowed_folders out name)
  set(_seen)
  get_property(_queue GLOBAL PROPERTY ADBLOCK_LAYER_${name}_DEPS)
  get_property(_folders GLOBAL PROPERTY ADBLOCK_LAYER_${name}_FOLDERS)
  while(_queue)
    list(POP_FRONT _queue _current)
    if(_current STREQUAL name)
      message(FATAL_ERROR "components/adblock_engine: ${name} depends on itself through its DEPS")
    endif()
    if(_current IN_LIST _seen)
      continue()
    endif()
    list(APPEND _seen ${_current})
    get_property(_known GLOBAL PROPERTY ADBLOCK_LAYER_${_current}_KIND SET)
    if(NOT _known)
      continue()  # not an engine target: a library or a schema
    endif()
    get_property(_own GLOBAL PROPERTY ADBLOCK_LAYER_${_current}_FOLDERS)
    get_property(_deps GLOBAL PROPERTY ADBLOCK_LAYER_${_current}_DEPS)
    list(APPEND _folders ${_own})
    list(APPEND _queue ${_deps})
  endwhile()
  list(REMOVE_DUPLICATES _folders)
  set(${out} ${_folders} PARENT_SCOPE)
endfunction()

function(adblock_engine_check_layers)
  get_property(_targets GLOBAL PROPERTY ADBLOCK_LAYER_TARGETS)
  set(_text "set(ADBLOCK_LAYER_ROOT \"${ADBLOCK_ENGINE_ROOT}\")\n")
  string(APPEND _text "set(ADBLOCK_LAYER_TARGETS \"${_targets}\")\n")
  foreach(_target IN LISTS _targets)
    _adblock_allowed_folders(_allowed ${_target})
    get_property(_sources GLOBAL PROPERTY ADBLOCK_LAYER_${_target}_SOURCES)
    string(APPEND _text "set(ADBLOCK_LAYER_${_target}_ALLOWED \"${_allowed}\")\n")
    string(APPEND _text "set(ADBLOCK_LAYER_${_target}_SOURCES \"${_sources}\")\n")
  endforeach()
  set(_manifest "${PROJECT_BINARY_DIR}/adblock_engine_layers.cmake")
  file(WRITE "${_manifest}" "${_text}")
  adblock_check_engine_manifest("${_manifest}")
  if(NOT TESSAL_BUILD_TESTS)
    return()
  endif()
  add_test(NAME adblock_engine_layers
           COMMAND ${CMAKE_COMMAND} -DMANIFEST=${_manifest}
                   -P ${PROJECT_SOURCE_DIR}/cmake/engine_layers.cmake)

  # The check itself, on a made-up folder that includes upwards, another
  # component, and what it may: only the first two are reported.
  set(_fixture "${PROJECT_BINARY_DIR}/adblock_engine_layers_fixture")
  file(WRITE "${_fixture}/parser/wrong.cc"
       "#include \"components/adblock_engine/parser/own.h\"\n"
       "#include \"components/adblock_engine/internal/check.h\"\n"
       "#include \"components/adblock_engine/adblock_engine.h\"\n"
       "#include \"components/adblock_engine/matcher/rule_matcher.h\"\n"
       "#include \"components/pelva_palisar/browser/domain_resolver.h\"\n"
       "#include \"re2/re2.h\"\n")
  file(WRITE "${_fixture}/manifest.cmake"
       "set(ADBLOCK_LAYER_ROOT \"${_fixture}\")\n"
       "set(ADBLOCK_LAYER_TARGETS \"fixture_parser\")\n"
       "set(ADBLOCK_LAYER_fixture_parser_ALLOWED \"parser;internal;.\")\n"
       "set(ADBLOCK_LAYER_fixture_parser_SOURCES \"${_fixture}/parser/wrong.cc\")\n")
  add_test(NAME adblock_engine_layers_reports_wrong_way_includes
           COMMAND ${CMAKE_COMMAND} -DMANIFEST=${_fixture}/manifest.cmake
                   -P ${PROJECT_SOURCE_DIR}/cmake/engine_layers.cmake)
  set_tests_properties(adblock_engine_layers_reports_wrong_way_includes PROPERTIES
    PASS_REGULAR_EXPRESSION
    "parser/wrong.cc:components/adblock_engine/matcher/rule_matcher.h[^\n]*\n[^\n]*parser/wrong.cc:components/pelva_palisar/browser/domain_resolver.h"
    FAIL_REGULAR_EXPRESSION "parser/own.h|internal/check.h|adblock_engine.h \\(|re2")
endfunction()
