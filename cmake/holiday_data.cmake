# The official holiday schedules shipped with the program (resources/holidays/YYYY.txt): copied
# into the build tree where the programs built there look for them, and installed where the
# installed programs do (platform::ShippedDataFolder): share/qelmora/holidays on Linux, a
# holidays folder beside qelmora.exe on Windows.
include(GNUInstallDirs)

file(GLOB QELMORA_HOLIDAY_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/holidays/*.txt)
if(WIN32)
  set(holiday_build_folder ${CMAKE_BINARY_DIR}/frontend-win32/holidays)
  set(holiday_install_folder holidays)
else()
  # Beside build/cli and build/app, as /usr/share is beside /usr/bin.
  set(holiday_build_folder ${CMAKE_BINARY_DIR}/share/qelmora/holidays)
  set(holiday_install_folder ${CMAKE_INSTALL_DATADIR}/qelmora/holidays)
endif()

# A schedule removed from the sources leaves the build tree too.
file(GLOB built_holiday_files ${holiday_build_folder}/*.txt)
foreach(built ${built_holiday_files})
  get_filename_component(name ${built} NAME)
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/resources/holidays/${name})
    file(REMOVE ${built})
  endif()
endforeach()

set(copied_holiday_files)
foreach(source ${QELMORA_HOLIDAY_FILES})
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${holiday_build_folder}/${name}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${holiday_build_folder}
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${holiday_build_folder}/${name}
                     DEPENDS ${source} VERBATIM)
  list(APPEND copied_holiday_files ${holiday_build_folder}/${name})
endforeach()
add_custom_target(qelmora_holiday_data ALL DEPENDS ${copied_holiday_files})
if(QELMORA_HOLIDAY_FILES)
  install(FILES ${QELMORA_HOLIDAY_FILES} DESTINATION ${holiday_install_folder})
endif()
# A program built alone finds its schedules in the build tree too.
foreach(program qelmora qelmora-cal)
  if(TARGET ${program})
    add_dependencies(${program} qelmora_holiday_data)
  endif()
endforeach()
