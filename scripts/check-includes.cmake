# Fails when a source file under DIR includes a header from one of the FORBIDDEN folders of src/
# (a comma-separated list): a lower layer must not reach up into a layer built on it. Include lines
# are matched in their usual forms: "sgs/x.h", <sgs/x.h>, "../sgs/x.h", "../../src/sgs/x.h".
#
#   cmake -DDIR=<folder> -DFORBIDDEN=gearmodel,sgs -P check-includes.cmake
if(NOT DIR OR NOT FORBIDDEN)
  message(FATAL_ERROR "check-includes: DIR and FORBIDDEN must be given.")
endif()
if(NOT IS_DIRECTORY "${DIR}")
  message(FATAL_ERROR "check-includes: ${DIR} is no folder.")
endif()

file(GLOB_RECURSE _files LIST_DIRECTORIES false "${DIR}/*")
list(FILTER _files INCLUDE REGEX "\\.(h|hh|hpp|hxx|c|cc|cpp|cxx|inl|ipp|tpp)$")
if(NOT _files)
  message(FATAL_ERROR "check-includes: no source files under ${DIR}.")
endif()

string(REPLACE "," "|" _folders "${FORBIDDEN}")
set(_found 0)
foreach(_file IN LISTS _files)
  file(STRINGS "${_file}" _lines REGEX "^[ \t]*#[ \t]*include")
  foreach(_line IN LISTS _lines)
    if(_line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<](\\.\\.?/)*(src/)?(${_folders})/")
      file(RELATIVE_PATH _rel "${DIR}" "${_file}")
      message("${_rel}: ${_line}")
      math(EXPR _found "${_found} + 1")
    endif()
  endforeach()
endforeach()

if(_found GREATER 0)
  message(FATAL_ERROR "check-includes: ${_found} include(s) under ${DIR} reach up into: ${FORBIDDEN}")
endif()
