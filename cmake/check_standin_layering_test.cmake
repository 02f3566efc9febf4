# Runs check_standin_layering.cmake over small trees written under <WORK>:
# each with one stand-in include (the script mode), or one stand-in target
# (a configure of a small project), and expects it to pass or to name
# exactly that include or target.
#
#   cmake -DWORK=<scratch dir> -P cmake/check_standin_layering_test.cmake

cmake_minimum_required(VERSION 3.25)
set(_check "${CMAKE_CURRENT_LIST_DIR}/check_standin_layering.cmake")
if(NOT WORK)
  message(FATAL_ERROR "usage: cmake -DWORK=<scratch dir> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

# Every tree has these files besides the including one.
set(_tree_files
  "browser/only_system.h"
  "components/shared/both.h"
  "standin/components/shared/both.h"
  "standin/components/platform/only_standin.h"
  "standin/chrome/sibling.h")

# name | include written in standin/chrome/a.cc | leak expected
set(_cases
  "system_browser_header|browser/only_system.h|1"
  "standin_header|components/platform/only_standin.h|0"
  "same_directory|sibling.h|0"
  "root_wins_over_standin|components/shared/both.h|1"
  "relative_escape|../../browser/only_system.h|1"
  "missing_header|browser/not_there.h|0")

set(_failures)
foreach(_case IN LISTS _cases)
  string(REPLACE "|" ";" _fields "${_case}")
  list(GET _fields 0 _name)
  list(GET _fields 1 _include)
  list(GET _fields 2 _leak)
  set(_root "${WORK}/${_name}")
  file(REMOVE_RECURSE "${_root}")
  foreach(_file IN LISTS _tree_files)
    file(WRITE "${_root}/${_file}" "#pragma once\n")
  endforeach()
  file(WRITE "${_root}/standin/chrome/a.cc" "#include \"${_include}\"\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DROOT=${_root} -P ${_check}
    RESULT_VARIABLE _result OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  string(FIND "${_err}" "standin/chrome/a.cc:${_include}" _named)
  if(_leak AND (_result EQUAL 0 OR _named EQUAL -1))
    list(APPEND _failures "${_name}: \"${_include}\" was not reported (${_result}): ${_err}")
  elseif(NOT _leak AND NOT _result EQUAL 0)
    list(APPEND _failures "${_name}: \"${_include}\" was reported: ${_err}")
  endif()
endforeach()

# name | what the stand-in target "platform" is given | expected text
# ("" for none). Every tree has a system target and a second stand-in one.
set(_target_cases
  "links_system|INTERFACE_LINK_LIBRARIES system_lib|platform: links system_lib"
  "compiles_system|SOURCES ${WORK}/targets_compiles_system/browser/x.cc|platform: compiles browser/x.cc"
  "clean|INTERFACE_LINK_LIBRARIES other_platform|")

foreach(_case IN LISTS _target_cases)
  string(REPLACE "|" ";" _fields "${_case}")
  list(GET _fields 0 _name)
  list(GET _fields 1 _property)
  list(GET _fields 2 _expected)
  set(_root "${WORK}/targets_${_name}")
  file(REMOVE_RECURSE "${_root}")
  file(WRITE "${_root}/browser/x.cc" "")
  file(WRITE "${_root}/CMakeLists.txt"
    "cmake_minimum_required(VERSION 3.25)\n"
    "project(layering_check_test LANGUAGES NONE)\n"
    "add_library(system_lib INTERFACE)\n"
    "add_subdirectory(standin)\n"
    "include(${_check})\n"
    "tessal_check_standin_layering()\n")
  file(WRITE "${_root}/standin/CMakeLists.txt"
    "add_library(other_platform INTERFACE)\n"
    "add_library(platform INTERFACE)\n"
    "set_property(TARGET platform PROPERTY ${_property})\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${_root} -B ${_root}/build
    RESULT_VARIABLE _result OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(_expected)
    string(FIND "${_err}" "${_expected}" _named)
    if(_result EQUAL 0 OR _named EQUAL -1)
      list(APPEND _failures "${_name}: \"${_expected}\" was not reported (${_result}): ${_err}")
    endif()
  elseif(NOT _result EQUAL 0)
    list(APPEND _failures "${_name}: a clean target was reported: ${_err}")
  endif()
endforeach()

if(_failures)
  list(JOIN _failures "\n" _text)
  message(FATAL_ERROR "${_text}")
endif()
