# Lays the read-only assets from data/ into the program folder.
set(SIDELINE_ASSET_STAMP ${CMAKE_BINARY_DIR}/assets.stamp)
file(GLOB_RECURSE SIDELINE_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/program/*)
add_custom_command(
  OUTPUT ${SIDELINE_ASSET_STAMP}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data/program ${SIDELINE_PROGRAM_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${SIDELINE_ASSET_STAMP}
  DEPENDS ${SIDELINE_DATA_FILES}
  COMMENT "Laying out the program folder")
add_custom_target(sideline_assets ALL DEPENDS ${SIDELINE_ASSET_STAMP})
