# Windows DLLs that only a rarely used command needs (the save dialog of the export, the holiday
# download) are loaded at their first call rather than at every start: each brings further DLLs
# along (the save dialog OLE and the print spooler, WinHTTP the sockets), which cost the start
# time and memory, markedly so under Wine. dlltool makes a delay-load import library from the
# list of the functions the program calls (cmake/delay_load/NAME.def); MinGW-w64's runtime loads
# the DLL when one of them is first called. A function missing from the list fails the link.
#   qelmora_delay_loaded_library(NAME) defines the imported library NAME_delayed.
find_program(QELMORA_DLLTOOL NAMES ${MINGW_TRIPLET}-dlltool x86_64-w64-mingw32-dlltool dlltool REQUIRED)

function(qelmora_delay_loaded_library name)
  if(TARGET ${name}_delayed)
    return()
  endif()
  set(definition ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/delay_load/${name}.def)
  set(output ${CMAKE_BINARY_DIR}/delay_load/lib${name}_delayed.a)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/delay_load
    COMMAND ${QELMORA_DLLTOOL} --input-def ${definition} --dllname ${name}.dll --output-delaylib ${output}
    DEPENDS ${definition}
    COMMENT "Delay-load import library of ${name}.dll")
  add_custom_target(${name}_delayed_import DEPENDS ${output})
  add_library(${name}_delayed STATIC IMPORTED GLOBAL)
  set_target_properties(${name}_delayed PROPERTIES IMPORTED_LOCATION ${output})
  add_dependencies(${name}_delayed ${name}_delayed_import)
endfunction()
