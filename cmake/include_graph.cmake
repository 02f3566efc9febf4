# Reading the include graph, for the layering checks that run at configure
# time and again as tests (cmake -P).
#
#   tessal_quoted_includes(<out> <file>)
#     The paths of a file's quoted #include lines, in order.

function(tessal_quoted_includes out file)
  file(STRINGS "${file}" _lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  set(_paths)
  foreach(_line IN LISTS _lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" _path "${_line}")
    list(APPEND _paths "${_path}")
  endforeach()
  set(${out} "${_paths}" PARENT_SCOPE)
endfunction()
