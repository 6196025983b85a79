# SPDX-License-Identifier: MIT
# The toolkit as an installed package for programs of its users: one static library, libuikit.a,
# made of the objects of the toolkit, the graphics library, the PC, the hosts, the codecs, the
# scenario language and the launch; the public headers under include/ in the source layout; a CMake package (uikit::uikit)
# and a pkg-config file. Included at the end of the top CMakeLists, once every library is defined.
# It is installed on request only (cmake --install BUILD --component development); a plain
# installation holds the programs.
include(CMakePackageConfigHelpers)
include(${CMAKE_CURRENT_LIST_DIR}/PublicHeaders.cmake)

# The project's static libraries a program of the toolkit needs, found by following the links of
# the toolkit and of the launch; `external` gets the imported libraries they use.
function(uikit_package_parts out external)
  set(parts)
  set(imported)
  set(queue uikit machine_launch)
  while(queue)
    list(POP_FRONT queue t)
    if(NOT TARGET ${t} OR t IN_LIST parts OR t IN_LIST imported)
      continue()
    endif()
    get_target_property(is_imported ${t} IMPORTED)
    if(is_imported)
      list(APPEND imported ${t})
      continue()
    endif()
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(APPEND parts ${t})
      get_target_property(links ${t} LINK_LIBRARIES)
    else()
      get_target_property(links ${t} INTERFACE_LINK_LIBRARIES)
    endif()
    if(links)
      list(APPEND queue ${links})
    endif()
  endwhile()
  set(${out} ${parts} PARENT_SCOPE)
  set(${external} ${imported} PARENT_SCOPE)
endfunction()

uikit_package_parts(parts external)
set(objects)
foreach(p ${parts})
  set_target_properties(${p} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  list(APPEND objects $<TARGET_OBJECTS:${p}>)
endforeach()
add_library(uikit_package STATIC ${objects})
set_target_properties(uikit_package PROPERTIES OUTPUT_NAME uikit EXPORT_NAME uikit
                      ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/package)
target_link_libraries(uikit_package INTERFACE ${external})
target_include_directories(uikit_package INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
target_compile_features(uikit_package INTERFACE cxx_std_20)

foreach(h ${UIKIT_PUBLIC_HEADERS})
  get_filename_component(dir ${h} DIRECTORY)
  install(FILES ${h} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${dir} COMPONENT development EXCLUDE_FROM_ALL)
endforeach()
set(forwarding ${UIKIT_FORWARDING_HEADERS})
while(forwarding)
  list(POP_FRONT forwarding source installed)
  get_filename_component(dir ${installed} DIRECTORY)
  get_filename_component(name ${installed} NAME)
  install(FILES ${source} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${dir} RENAME ${name} COMPONENT development)
endwhile()

set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/uikit)
install(TARGETS uikit_package EXPORT uikitTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        COMPONENT development EXCLUDE_FROM_ALL)
# A stripping installation (--strip, cpack) keeps the library's symbols and drops its debugging
# information, which is most of its size.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug --remove-section=.comment --remove-section=.note
                          --enable-deterministic-archives
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/libuikit.a\")
endif()" COMPONENT development EXCLUDE_FROM_ALL)
install(EXPORT uikitTargets NAMESPACE uikit:: DESTINATION ${config_dir} COMPONENT development EXCLUDE_FROM_ALL)
configure_package_config_file(cmake/uikitConfig.cmake.in ${CMAKE_BINARY_DIR}/package/uikitConfig.cmake
                              INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/uikitConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/package/uikitConfig.cmake ${CMAKE_BINARY_DIR}/package/uikitConfigVersion.cmake
        DESTINATION ${config_dir} COMPONENT development EXCLUDE_FROM_ALL)

# pkg-config: the prefix is found from the file's own place, so an installed tree can be moved.
file(RELATIVE_PATH pc_to_prefix /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
configure_file(cmake/uikit.pc.in ${CMAKE_BINARY_DIR}/package/uikit.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/package/uikit.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT development EXCLUDE_FROM_ALL)
