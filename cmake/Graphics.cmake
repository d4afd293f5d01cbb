# The pictures of the program folder, drawn by tools/gengraphics. The team
# helmets take their colours from the statistics template when the build makes
# one. The pictures are redrawn only when the tool or the template changes.
set(SIDELINE_GRAPHICS_STAMP ${CMAKE_BINARY_DIR}/graphics.stamp)
set(graphics_args ${SIDELINE_PROGRAM_DIR})
set(graphics_depends gengraphics)
if(TARGET sideline_templates)
  list(APPEND graphics_args ${SIDELINE_PROGRAM_DIR}/pstats.dat)
  list(APPEND graphics_depends ${SIDELINE_PROGRAM_DIR}/pstats.dat)
endif()

add_custom_command(
  OUTPUT ${SIDELINE_GRAPHICS_STAMP}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:gengraphics> ${graphics_args}
  COMMAND ${CMAKE_COMMAND} -E touch ${SIDELINE_GRAPHICS_STAMP}
  DEPENDS ${graphics_depends}
  COMMENT "Drawing the pictures into the program folder"
  VERBATIM)
add_custom_target(sideline_graphics DEPENDS ${SIDELINE_GRAPHICS_STAMP})
if(TARGET sideline_templates)
  add_dependencies(sideline_graphics sideline_templates)
endif()
add_dependencies(sideline_assets sideline_graphics)
