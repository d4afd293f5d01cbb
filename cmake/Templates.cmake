# The league templates psetup.dat and pstats.dat, built from the SQL text under
# data/template/ by tools/maketemplate. The files of each folder run in name
# order (schema first). A template is rebuilt only when one of its .sql files
# or the tool changes.
set(SIDELINE_TEMPLATE_SOURCE ${CMAKE_SOURCE_DIR}/data/template)
set(SIDELINE_TEMPLATE_OUTPUTS)

foreach(template setup stats)
  file(GLOB template_sql CONFIGURE_DEPENDS ${SIDELINE_TEMPLATE_SOURCE}/${template}/*.sql)
  list(SORT template_sql)
  set(template_file ${SIDELINE_PROGRAM_DIR}/p${template}.dat)
  add_custom_command(
    OUTPUT ${template_file}
    COMMAND maketemplate ${template_file} ${template_sql}
    DEPENDS maketemplate ${template_sql}
    COMMENT "Building the league template p${template}.dat"
    VERBATIM)
  list(APPEND SIDELINE_TEMPLATE_OUTPUTS ${template_file})
endforeach()

add_custom_target(sideline_templates DEPENDS ${SIDELINE_TEMPLATE_OUTPUTS})
add_dependencies(sideline_assets sideline_templates)
