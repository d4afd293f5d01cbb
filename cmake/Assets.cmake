# Lays the read-only assets into the program folder. sideline_assets gathers
# every step: the plain copy of data/program below, and the generated assets
# of cmake/Templates.cmake (league templates) and cmake/Graphics.cmake (pictures).
add_custom_target(sideline_assets ALL)

set(SIDELINE_STATIC_STAMP ${CMAKE_BINARY_DIR}/static-assets.stamp)
file(GLOB_RECURSE SIDELINE_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/program/*)
add_custom_command(
  OUTPUT ${SIDELINE_STATIC_STAMP}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data/program ${SIDELINE_PROGRAM_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${SIDELINE_STATIC_STAMP}
  DEPENDS ${SIDELINE_DATA_FILES}
  COMMENT "Copying the static assets into the program folder")
add_custom_target(sideline_static_assets DEPENDS ${SIDELINE_STATIC_STAMP})
add_dependencies(sideline_assets sideline_static_assets)

include(${CMAKE_SOURCE_DIR}/cmake/Templates.cmake OPTIONAL)
include(${CMAKE_SOURCE_DIR}/cmake/Graphics.cmake OPTIONAL)
include(${CMAKE_SOURCE_DIR}/cmake/Manual.cmake OPTIONAL)

# The league site's style sheet also serves the reports pages of every save.
set(SIDELINE_REPORTS_CSS ${SIDELINE_PROGRAM_DIR}/reports/styles.css)
add_custom_command(
  OUTPUT ${SIDELINE_REPORTS_CSS}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/program/htmlfiles/styles.css ${SIDELINE_REPORTS_CSS}
  DEPENDS ${CMAKE_SOURCE_DIR}/data/program/htmlfiles/styles.css
  COMMENT "Laying the reports style sheet into the program folder")
add_custom_target(sideline_reports_css DEPENDS ${SIDELINE_REPORTS_CSS})
add_dependencies(sideline_assets sideline_reports_css)

# The files every step above leaves, for executables that only need the assets
# when they run (sideline_link_needs_assets).
set(SIDELINE_ASSET_FILES ${SIDELINE_STATIC_STAMP} ${SIDELINE_REPORTS_CSS})
foreach(generated SIDELINE_TEMPLATE_OUTPUTS SIDELINE_GRAPHICS_STAMP SIDELINE_MANUAL)
  if(DEFINED ${generated})
    list(APPEND SIDELINE_ASSET_FILES ${${generated}})
  endif()
endforeach()

# A test or benchmark reads the assets only when it runs. Made a target
# dependency, the assets would hold back the compiling of every one of its
# units until the core was linked and every picture drawn; as a dependency of
# its link alone, its units compile beside the core's.
function(sideline_link_needs_assets target)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${SIDELINE_ASSET_FILES})
endfunction()
