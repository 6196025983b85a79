# SPDX-License-Identifier: MIT
# cmake -DBUILD_DIR=BUILD -P uninstall.cmake: removes every file that an installation from BUILD put
# in place (install_manifest.txt, and install_manifest_COMPONENT.txt for each component installed on
# its own), then the project's own folders that are left empty. Other folders (bin,
# share/man/man1 ...) stay, even when empty: they may have been there before.
file(GLOB manifests ${BUILD_DIR}/install_manifest*.txt)
if(NOT manifests)
  message(STATUS "Nothing to remove: no installation from ${BUILD_DIR}")
  return()
endif()
set(folders)
foreach(manifest ${manifests})
  file(STRINGS ${manifest} files)
  foreach(f ${files})
    if(EXISTS ${f} OR IS_SYMLINK ${f})
      message(STATUS "Removing ${f}")
      file(REMOVE ${f})
    endif()
    get_filename_component(dir ${f} DIRECTORY)
    list(APPEND folders ${dir})
  endforeach()
  file(REMOVE ${manifest})
endforeach()
# The deepest folders first, so that a folder emptied by removing its subfolders goes too; rmdir
# removes only empty ones.
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
set(own "/(share/paintbox|share/doc/paintbox|share/doc/libuikit-dev|include/uikit|include/machine|cmake/uikit)(/.*)?$")
foreach(dir ${folders})
  while(dir MATCHES "${own}" AND IS_DIRECTORY ${dir})
    execute_process(COMMAND rmdir ${dir} RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0)
      break()
    endif()
    get_filename_component(dir ${dir} DIRECTORY)
  endwhile()
endforeach()
