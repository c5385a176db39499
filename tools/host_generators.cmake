# A build for another system (Windows with mingw-w64) cannot run the
# generators it would build: they are built for the building machine in a
# native build of this tree, MAGICSHOP_HOST_BUILD (made here when it does not
# exist yet; scripts/test.sh passes its own), and run from there as
# host::magicshop_artgen and host::magicshop_bellfont, and MAGICSHOP_CHIME_PROGRAM.
set(MAGICSHOP_HOST_BUILD "${CMAKE_BINARY_DIR}/host" CACHE PATH "A native build of this tree whose generators a cross build runs")
set(host_export ${MAGICSHOP_HOST_BUILD}/magicshop_host_generators.cmake)
if(NOT EXISTS ${host_export})
  message(STATUS "Configuring the generators for the building machine in ${MAGICSHOP_HOST_BUILD}")
  # The cross compiler's settings must not reach the native build.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=CC --unset=CXX --unset=CFLAGS --unset=CXXFLAGS --unset=LDFLAGS
            ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR} -B ${MAGICSHOP_HOST_BUILD} -G ${CMAKE_GENERATOR}
            -DCMAKE_BUILD_TYPE=Release -DMAGICSHOP_BUILD_GUI=OFF -DMAGICSHOP_BUILD_TESTS=OFF -DMAGICSHOP_BUILD_BENCH=OFF
    RESULT_VARIABLE host_failed)
  if(host_failed OR NOT EXISTS ${host_export})
    message(FATAL_ERROR "The native build of the generators in ${MAGICSHOP_HOST_BUILD} could not be configured")
  endif()
endif()
include(${host_export})

# Brought up to date with every build, so that a changed generator runs as it
# now is.
set(host_programs "")
foreach(generator IN LISTS MAGICSHOP_GENERATORS)
  get_target_property(location host::${generator} LOCATION)
  list(APPEND host_programs ${location})
endforeach()
add_custom_target(magicshop_host_generators
  COMMAND ${CMAKE_COMMAND} --build ${MAGICSHOP_HOST_BUILD} --target ${MAGICSHOP_GENERATORS}
  BYPRODUCTS ${host_programs}
  COMMENT "Building the generators for the building machine"
  VERBATIM)
foreach(generator IN LISTS MAGICSHOP_GENERATORS)
  add_dependencies(host::${generator} magicshop_host_generators)
endforeach()
set(artgen host::magicshop_artgen)
set(bellfont host::magicshop_bellfont)
# The chime is rendered where the Windows program is built (frontends/windows/).
get_target_property(chime_program host::magicshop_chime LOCATION)
set(MAGICSHOP_CHIME_PROGRAM ${chime_program} PARENT_SCOPE)
