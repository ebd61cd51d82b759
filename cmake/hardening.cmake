# Debian's hardening for the programs we ship on Linux: stack protection,
# checked string and memory functions, format checks, read-only relocations
# bound at start-up, and position-independent executables.  Left out of
# fuzzing builds, whose sanitizers do their own checking.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT LEDGERWICK_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  # Fortified functions need the optimiser; a Debug build goes without.
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
