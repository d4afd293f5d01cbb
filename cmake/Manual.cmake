# The manual the help buttons open: help/sidelinemanual.pdf, written by
# tools/makemanual from its plain-text source in data/manual.
set(SIDELINE_MANUAL ${SIDELINE_PROGRAM_DIR}/help/sidelinemanual.pdf)
set(SIDELINE_MANUAL_SOURCE ${CMAKE_SOURCE_DIR}/data/manual/sidelinemanual.txt)
add_custom_command(
  OUTPUT ${SIDELINE_MANUAL}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SIDELINE_PROGRAM_DIR}/help
  COMMAND $<TARGET_FILE:makemanual> ${SIDELINE_MANUAL_SOURCE} ${SIDELINE_MANUAL}
  DEPENDS makemanual ${SIDELINE_MANUAL_SOURCE}
  COMMENT "Writing the manual into the program folder"
  VERBATIM)
add_custom_target(sideline_manual DEPENDS ${SIDELINE_MANUAL})
add_dependencies(sideline_assets sideline_manual)
