# The stand-in platform (standin/) never depends on the system: no stand-in
# file includes a header of the system (anything outside standin/), and
# no stand-in target compiles a source from outside standin/ or links a
# system target. Where the platform calls the system, it does so through a
# hook that the system fills at start-up.
#
#   include(cmake/check_standin_layering.cmake)
#   tessal_check_standin_layering()   # after every add_subdirectory
#
#   cmake -DROOT=<repository> -P cmake/check_standin_layering.cmake
#     The include check alone, as a test; fails listing every leak.
#
# An include "x" of a file resolves as the compiler resolves it: the file's
# own directory, then the repository root, then standin/ (the include roots'
# order). It is a leak when the first hit lies outside standin/: every other
# top-level directory (components/, browser/, app/, platform/, utility/, ...)
# is the system's.

include(${CMAKE_CURRENT_LIST_DIR}/include_graph.cmake)

# <out>: "file:include" of every leaking include under <root>/standin.
function(tessal_standin_include_leaks out root)
  file(GLOB_RECURSE _files LIST_DIRECTORIES false
       "${root}/standin/*.h" "${root}/standin/*.cc" "${root}/standin/*.c"
       "${root}/standin/*.mm" "${root}/standin/*.inc")
  list(SORT _files)
  set(_leaks)
  foreach(_file IN LISTS _files)
    get_filename_component(_dir "${_file}" DIRECTORY)
    file(RELATIVE_PATH _rel_file "${root}" "${_file}")
    tessal_quoted_includes(_includes "${_file}")
    foreach(_include IN LISTS _includes)
      set(_hit)
      foreach(_base IN ITEMS "${_dir}" "${root}" "${root}/standin")
        if(EXISTS "${_base}/${_include}" AND NOT IS_DIRECTORY "${_base}/${_include}")
          get_filename_component(_hit "${_base}/${_include}" ABSOLUTE)
          break()
        endif()
      endforeach()
      if(NOT _hit)
        continue()
      endif()
      file(RELATIVE_PATH _rel_hit "${root}" "${_hit}")
      if(NOT _rel_hit MATCHES "^standin/")
        list(APPEND _leaks "${_rel_file}:${_include}")
      endif()
    endforeach()
  endforeach()
  set(${out} "${_leaks}" PARENT_SCOPE)
endfunction()

# <out>: every target defined in <dir> or below it.
function(_tessal_targets_below out dir)
  get_property(_targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(_sub IN LISTS _subdirs)
    _tessal_targets_below(_more "${_sub}")
    list(APPEND _targets ${_more})
  endforeach()
  set(${out} "${_targets}" PARENT_SCOPE)
endfunction()

# <out>: "target: source" and "target: links system target" of every stand-in
# target that reaches outside standin/.
function(tessal_standin_target_leaks out)
  set(_standin "${PROJECT_SOURCE_DIR}/standin")
  _tessal_targets_below(_targets "${_standin}")
  set(_leaks)
  foreach(_target IN LISTS _targets)
    get_target_property(_source_dir ${_target} SOURCE_DIR)
    get_target_property(_sources ${_target} SOURCES)
    foreach(_source IN LISTS _sources)
      if(NOT _source OR _source MATCHES "^\\$<")
        continue()
      endif()
      get_filename_component(_abs "${_source}" ABSOLUTE BASE_DIR "${_source_dir}")
      string(FIND "${_abs}/" "${_standin}/" _in_standin)
      string(FIND "${_abs}" "${PROJECT_BINARY_DIR}/" _generated)
      if(NOT _in_standin EQUAL 0 AND NOT _generated EQUAL 0)
        file(RELATIVE_PATH _rel "${PROJECT_SOURCE_DIR}" "${_abs}")
        list(APPEND _leaks "${_target}: compiles ${_rel}")
      endif()
    endforeach()
    set(_links)
    foreach(_property IN ITEMS LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(_items ${_target} ${_property})
      if(_items)
        list(APPEND _links ${_items})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES _links)
    foreach(_link IN LISTS _links)
      # $<LINK_ONLY:x> and the like wrap a target name.
      string(REGEX REPLACE "^\\$<[A-Z_]+:([^>]+)>$" "\\1" _link "${_link}")
      if(NOT TARGET "${_link}")
        continue()
      endif()
      get_target_property(_aliased "${_link}" ALIASED_TARGET)
      if(_aliased)
        set(_link "${_aliased}")
      endif()
      get_target_property(_imported "${_link}" IMPORTED)
      if(_imported OR "${_link}" IN_LIST _targets)
        continue()
      endif()
      list(APPEND _leaks "${_target}: links ${_link}")
    endforeach()
  endforeach()
  set(${out} "${_leaks}" PARENT_SCOPE)
endfunction()

function(_tessal_fail_on_leaks what leaks)
  if(leaks)
    list(JOIN leaks "\n  " _text)
    message(FATAL_ERROR "The stand-in depends on the system (${what}):\n  ${_text}\n"
                        "Call the system through a hook it installs at start-up instead.")
  endif()
endfunction()

function(tessal_check_standin_layering)
  tessal_standin_include_leaks(_include_leaks "${PROJECT_SOURCE_DIR}")
  tessal_standin_target_leaks(_target_leaks)
  _tessal_fail_on_leaks("includes" "${_include_leaks}")
  _tessal_fail_on_leaks("targets" "${_target_leaks}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT ROOT)
    message(FATAL_ERROR "usage: cmake -DROOT=<repository> -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  tessal_standin_include_leaks(_leaks "${ROOT}")
  _tessal_fail_on_leaks("includes" "${_leaks}")
endif()
