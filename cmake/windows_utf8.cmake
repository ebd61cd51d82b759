# Windows hands a program its command line, and takes the names of files it
# opens, in the system's code page, unless the program's manifest asks for
# UTF-8 (Windows 10 version 1903 and later).  Without it a saved game named
# in Greek on a Western system could not even be named.  Every program of
# the project, tests included, gets that manifest.

# The executables defined in the directory and below it.
function(ledgerwick_programs_below directory result)
  set(programs)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      list(APPEND programs ${target})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    ledgerwick_programs_below(${subdirectory} below)
    list(APPEND programs ${below})
  endforeach()
  set(${result} ${programs} PARENT_SCOPE)
endfunction()

function(ledgerwick_add_utf8_manifests)
  ledgerwick_programs_below(${PROJECT_SOURCE_DIR} programs)
  foreach(program IN LISTS programs)
    target_sources(${program} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/windows/utf8_code_page.rc)
  endforeach()
endfunction()
