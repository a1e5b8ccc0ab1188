# Sets `out` to every C++ source under `folder`. New files are picked up by the next build.
function(pellora_sources out folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Defines the library pellora_<name> from src/<name>/. Further arguments are its link libraries.
function(pellora_layer name)
  pellora_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
  list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
  add_library(pellora_${name} STATIC ${sources})
  target_include_directories(pellora_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(pellora_${name} ${ARGN})
endfunction()

# Defines a program that is the whole application under the `main` in `source`.
function(pellora_program name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE pellora_app)
  add_dependencies(${name} assets)
endfunction()
