# Starts the built browser headless on a fresh profile, as tools/run does,
# with and without "disable-pelva-update", and checks the application
# updater's start in its log.
#   cmake -DLAUNCHER=<Tessal> -DWORK=<scratch dir> -P check_updater_start.cmake
set(_line "pelva update: Failed to load sparkle framework")
file(REMOVE_RECURSE "${WORK}")
foreach(_case default disabled)
  set(_args --headless "--user-data-dir=${WORK}/${_case}")
  if(_case STREQUAL "disabled")
    list(APPEND _args --disable-pelva-update)
  endif()
  execute_process(COMMAND "${LAUNCHER}" ${_args}
                  RESULT_VARIABLE _rc OUTPUT_QUIET ERROR_VARIABLE _err
                  TIMEOUT 60)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${_case}: exit ${_rc}\n${_err}")
  endif()
  string(FIND "${_err}" "${_line}" _at)
  if(_case STREQUAL "default" AND _at EQUAL -1)
    message(FATAL_ERROR "${_case}: no '${_line}' in\n${_err}")
  elseif(_case STREQUAL "disabled" AND NOT _at EQUAL -1)
    message(FATAL_ERROR "${_case}: a glue was made:\n${_err}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
