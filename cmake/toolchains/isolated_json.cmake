# For the cross toolchains.  nlohmann/json is headers only and the same for
# every target, but Debian keeps it in /usr/include among the Linux C
# headers, which must never reach a cross compile.  The build gets a folder
# that holds nlohmann's headers and package files alone.
get_property(inTryCompile GLOBAL PROPERTY IN_TRY_COMPILE)
set(debianJsonPackage /usr/share/cmake/nlohmann_json)
if(NOT inTryCompile AND EXISTS ${debianJsonPackage})
  set(jsonPrefix ${CMAKE_BINARY_DIR}/nlohmann_json)
  if(NOT EXISTS ${jsonPrefix}/include/nlohmann)
    file(MAKE_DIRECTORY ${jsonPrefix}/include ${jsonPrefix}/share/cmake)
    file(CREATE_LINK /usr/include/nlohmann ${jsonPrefix}/include/nlohmann SYMBOLIC)
    file(COPY ${debianJsonPackage} DESTINATION ${jsonPrefix}/share/cmake)
  endif()
  set(nlohmann_json_DIR ${jsonPrefix}/share/cmake/nlohmann_json CACHE PATH "nlohmann/json, apart from the host's C headers")
endif()
