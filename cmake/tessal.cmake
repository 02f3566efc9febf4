# Build conventions shared by every directory.
#
#   tessal_library(<name> [NO_STANDIN] SOURCES ... [DEPS ...])
#     A static library; DEPS are linked publicly. The repository root and the
#     stand-in platform (standin/) are include roots of every target; with
#     NO_STANDIN the stand-in is not, so a stand-in include fails to compile
#     (the ad-block engine depends on no stand-in).
#   tessal_test(<name> [NO_STANDIN] SOURCES ... [DEPS ...])
#     A GoogleTest executable linked with gtest_main and registered with CTest.
#   tessal_benchmark(<name> SOURCES ... [DEPS ...])
#     A Google Benchmark program under <build>/bench/.
#   tessal_fuzzer(<name> [NO_STANDIN] SOURCES ... [DEPS ...])
#     A libFuzzer target (only when TESSAL_BUILD_FUZZERS is on).
#   tessal_test_reads_shipped_pack(<test>)
#     The test reads the built resource pack (TESSAL_FRAMEWORK_DIR); a no-op
#     when tests are not built.

# Release keeps assertions on: DCHECK and assert stay live in every build we ship
# to tests. Asan is ASan+UBSan; Tsan is ThreadSanitizer. The sanitizer builds keep
# line tables only (-g1): enough for symbolized reports, and full debug info in
# every statically linked test binary would fill the CI disk.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1" CACHE STRING "" FORCE)
set(CMAKE_C_FLAGS_RELEASE "-O2 -g1" CACHE STRING "" FORCE)
set(_tessal_asan "-O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all")
set(CMAKE_CXX_FLAGS_ASAN "${_tessal_asan}" CACHE STRING "" FORCE)
set(CMAKE_C_FLAGS_ASAN "${_tessal_asan}" CACHE STRING "" FORCE)
set(CMAKE_EXE_LINKER_FLAGS_ASAN "-fsanitize=address,undefined" CACHE STRING "" FORCE)
set(CMAKE_SHARED_LINKER_FLAGS_ASAN "-fsanitize=address,undefined" CACHE STRING "" FORCE)
set(_tessal_tsan "-O1 -g1 -fno-omit-frame-pointer -fsanitize=thread")
set(CMAKE_CXX_FLAGS_TSAN "${_tessal_tsan}" CACHE STRING "" FORCE)
set(CMAKE_C_FLAGS_TSAN "${_tessal_tsan}" CACHE STRING "" FORCE)
set(CMAKE_EXE_LINKER_FLAGS_TSAN "-fsanitize=thread" CACHE STRING "" FORCE)
set(CMAKE_SHARED_LINKER_FLAGS_TSAN "-fsanitize=thread" CACHE STRING "" FORCE)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Release, Debug, Asan or Tsan" FORCE)
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)

find_package(GTest REQUIRED)
include(GoogleTest)
find_package(Threads REQUIRED)

# The include roots of a target: the repository root, the stand-in unless
# NO_STANDIN, and the generated sources.
# The platform allocator. The real platform runs every process on its own
# allocator, built for many small short-lived blocks (the values, texts and
# lists an engine answer is read into); the stand-in has none, so executables
# that stand for a platform process (the browser, the tests and benchmarks)
# get tcmalloc in its place. The sanitizer and fuzzer builds keep the C
# library's allocator, which their runtimes replace.
#   tessal_platform_allocator(<target>)
set(TESSAL_PLATFORM_ALLOCATOR "")
if(NOT CMAKE_BUILD_TYPE MATCHES "^(Asan|Tsan)$" AND NOT TESSAL_BUILD_FUZZERS)
  find_library(TESSAL_TCMALLOC_MINIMAL tcmalloc_minimal REQUIRED)
  set(TESSAL_PLATFORM_ALLOCATOR ${TESSAL_TCMALLOC_MINIMAL})
endif()
function(tessal_platform_allocator target)
  if(TESSAL_PLATFORM_ALLOCATOR)
    # Linked even where no symbol of it is named: it replaces malloc.
    # One item, so that the link line's de-duplication cannot split it.
    target_link_libraries(${target} PRIVATE
      "-Wl,--push-state,--no-as-needed,${TESSAL_PLATFORM_ALLOCATOR},--pop-state")
  endif()
endfunction()

function(_tessal_include_roots out no_standin)
  set(_roots ${PROJECT_SOURCE_DIR})
  if(NOT no_standin)
    list(APPEND _roots ${PROJECT_SOURCE_DIR}/standin)
  endif()
  list(APPEND _roots ${PROJECT_BINARY_DIR}/gen)
  set(${out} ${_roots} PARENT_SCOPE)
endfunction()

function(tessal_library name)
  cmake_parse_arguments(ARG "NO_STANDIN" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  _tessal_include_roots(_roots "${ARG_NO_STANDIN}")
  target_include_directories(${name} PUBLIC ${_roots})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

function(tessal_test name)
  if(NOT TESSAL_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "NO_STANDIN" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  _tessal_include_roots(_roots "${ARG_NO_STANDIN}")
  target_include_directories(${name} PRIVATE ${_roots})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main Threads::Threads)
  tessal_platform_allocator(${name})
  target_compile_definitions(${name} PRIVATE
    TESSAL_TEST_DATA_DIR="${TESSAL_TEST_DATA_DIR}"
    TESSAL_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "TESSAL_TEST_DATA_DIR=${TESSAL_TEST_DATA_DIR}")
endfunction()

function(tessal_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark Threads::Threads)
  tessal_platform_allocator(${name})
  target_compile_definitions(${name} PRIVATE TESSAL_TEST_DATA_DIR="${TESSAL_TEST_DATA_DIR}")
endfunction()

function(tessal_fuzzer name)
  cmake_parse_arguments(ARG "NO_STANDIN" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  _tessal_include_roots(_roots "${ARG_NO_STANDIN}")
  target_include_directories(${name} PRIVATE ${_roots})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  # tools/fuzz builds only what the fuzzers need.
  if(NOT TARGET fuzzers)
    add_custom_target(fuzzers)
  endif()
  add_dependencies(fuzzers ${name})
endfunction()

# tessal_flatbuffers(<name> SCHEMAS a.fbs ... [INCLUDE_DIRS ...])
#   Generates <schema>_generated.h for each schema under <build>/gen/<same
#   relative directory>, so sources include it by its repository path, and
#   makes <name> an interface library that carries the headers and the
#   FlatBuffers runtime. Schemas may include each other by path relative to
#   the repository root.
find_program(TESSAL_FLATC flatc REQUIRED)
function(tessal_flatbuffers name)
  cmake_parse_arguments(ARG "" "" "SCHEMAS" ${ARGN})
  set(_outputs)
  foreach(_schema ${ARG_SCHEMAS})
    get_filename_component(_abs ${_schema} ABSOLUTE)
    file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${_abs})
    get_filename_component(_rel_dir ${_rel} DIRECTORY)
    get_filename_component(_stem ${_rel} NAME_WE)
    set(_out_dir ${PROJECT_BINARY_DIR}/gen/${_rel_dir})
    set(_out ${_out_dir}/${_stem}_generated.h)
    add_custom_command(
      OUTPUT ${_out}
      COMMAND ${TESSAL_FLATC} --cpp --scoped-enums --keep-prefix
              -I ${PROJECT_SOURCE_DIR} -o ${_out_dir} ${_abs}
      DEPENDS ${_abs} ${ARG_SCHEMAS}
      COMMENT "flatc ${_rel}"
      VERBATIM)
    list(APPEND _outputs ${_out})
  endforeach()
  add_custom_target(${name}_gen DEPENDS ${_outputs})
  add_library(${name} INTERFACE)
  add_dependencies(${name} ${name}_gen)
  target_include_directories(${name} INTERFACE ${PROJECT_BINARY_DIR}/gen)
endfunction()

# tessal_protobuf(<name> PROTOS a.proto ...)
#   Runs protoc on each file into <build>/gen/<same relative directory>, so
#   sources include <stem>.pb.h by its repository-relative path, and makes
#   <name> a static library of the generated code with the protobuf runtime.
function(tessal_protobuf name)
  cmake_parse_arguments(ARG "" "" "PROTOS" ${ARGN})
  find_package(Protobuf REQUIRED)
  set(_sources)
  foreach(_proto ${ARG_PROTOS})
    get_filename_component(_abs ${_proto} ABSOLUTE)
    get_filename_component(_abs_dir ${_abs} DIRECTORY)
    file(RELATIVE_PATH _rel_dir ${PROJECT_SOURCE_DIR}/standin ${_abs_dir})
    get_filename_component(_stem ${_abs} NAME_WE)
    set(_out_dir ${PROJECT_BINARY_DIR}/gen/${_rel_dir})
    add_custom_command(
      OUTPUT ${_out_dir}/${_stem}.pb.cc ${_out_dir}/${_stem}.pb.h
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_out_dir}
      COMMAND protobuf::protoc --cpp_out=${_out_dir} -I ${_abs_dir} ${_abs}
      DEPENDS ${_abs}
      COMMENT "protoc ${_rel_dir}/${_stem}.proto"
      VERBATIM)
    list(APPEND _sources ${_out_dir}/${_stem}.pb.cc)
  endforeach()
  add_library(${name} STATIC ${_sources})
  target_include_directories(${name} SYSTEM PUBLIC ${PROJECT_BINARY_DIR}/gen)
  target_link_libraries(${name} PUBLIC protobuf::libprotobuf-lite)
endfunction()

# Puts localised strings into the resource pack: each entry is
# "ID=NAME=text"; the text is written to DIR/NAME, which the pack reads as
# resource ID. Texts may not contain ";" (CMake's list separator).
function(tessal_test_reads_shipped_pack target)
  if(TARGET ${target})
    add_dependencies(${target} pelva_resource_packs)
    target_compile_definitions(${target} PRIVATE
      TESSAL_FRAMEWORK_DIR="${TESSAL_FRAMEWORK_DIR}")
  endif()
endfunction()

function(tessal_platform_strings dir)
  foreach(entry IN LISTS ARGN)
    if(NOT entry MATCHES "^([0-9]+)=([A-Z0-9_]+)=(.*)$")
      message(FATAL_ERROR "tessal_platform_strings: bad entry: ${entry}")
    endif()
    file(CONFIGURE OUTPUT "${dir}/${CMAKE_MATCH_2}" CONTENT "${CMAKE_MATCH_3}"
         @ONLY)
    set_property(GLOBAL APPEND PROPERTY TESSAL_PLATFORM_STRINGS
      "${CMAKE_MATCH_1}=${dir}/${CMAKE_MATCH_2}")
  endforeach()
endfunction()
