# The target `content`: packs content/ into ZV_CONTENT_DIR, with one build step for each output.
set(ZV_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)
set(content_root ${PROJECT_SOURCE_DIR}/content)
set(content_outputs "")

# The files that match the patterns, at any depth and in name order, relative to content/.
function(zv_content_glob result)
  list(TRANSFORM ARGN PREPEND ${content_root}/)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${content_root} ${ARGN})
  list(SORT files)
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# zv_pack(<step> OUTPUTS <file>... SOURCES <file>... [READS <file>...]) runs `zovevuva-pack <step>
# <first output> <sources>`. The sources are on the command line, so removing one repacks too.
# READS are files that the sources may refer to.
function(zv_pack step)
  cmake_parse_arguments(arg "" "" "OUTPUTS;SOURCES;READS" ${ARGN})
  list(GET arg_OUTPUTS 0 output)
  list(TRANSFORM arg_OUTPUTS PREPEND ${ZV_CONTENT_DIR}/)
  list(TRANSFORM arg_SOURCES PREPEND ${content_root}/ REGEX "^[^/]")
  list(TRANSFORM arg_READS PREPEND ${content_root}/)
  add_custom_command(OUTPUT ${arg_OUTPUTS}
    COMMAND zovevuva-pack ${step} ${ZV_CONTENT_DIR}/${output} ${arg_SOURCES}
    DEPENDS zovevuva-pack ${arg_SOURCES} ${arg_READS}
    COMMENT "Packing ${output}" VERBATIM)
  set(content_outputs ${content_outputs} ${arg_OUTPUTS} PARENT_SCOPE)
endfunction()

zv_content_glob(textures art/textures/*.svg art/web/*.svg)

# Atlases: those of the creatures, and every folder of art/ that has no other use.
zv_content_glob(art art/*.svg art/*.tsv)
list(TRANSFORM art REPLACE "^art/([^/]+)/.*" "\\1" OUTPUT_VARIABLE atlases)
set(creature_atlases nubi0 nubi1 nubi2 nubi3 nubi4 nubi5)
list(APPEND atlases ${creature_atlases})
list(REMOVE_DUPLICATES atlases)
list(REMOVE_ITEM atlases creatures textures web)
zv_content_glob(creature_art art/creatures/*.svg art/creatures/*.tsv)
foreach(atlas IN LISTS atlases)
  set(sources ${art})
  list(FILTER sources INCLUDE REGEX "^art/${atlas}/")
  set(step atlas)
  if(atlas IN_LIST creature_atlases)
    set(step creatures)
    list(PREPEND sources ${creature_art})
  endif()
  zv_pack(${step} OUTPUTS atlases/${atlas}.pix atlases/${atlas}.tsv SOURCES ${sources}
    READS ${textures})
endforeach()

# The game's own pictures are packed to load fast; those that the web server hands out stay PNG.
foreach(source IN LISTS textures)
  string(REGEX REPLACE "^art/textures/(.*)\\.svg$" "\\1.pix" output ${source})
  string(REGEX REPLACE "^art/(web/.*)\\.svg$" "\\1.png" output ${output})
  zv_pack(texture OUTPUTS ${output} SOURCES ${source})
endforeach()

zv_content_glob(sounds audio/*.abc)
foreach(source IN LISTS sounds)
  cmake_path(GET source STEM key)
  zv_pack(sound OUTPUTS Audio/${key}.wav SOURCES ${source})
endforeach()

zv_content_glob(table_sources tables/*.tsv)
list(TRANSFORM table_sources REPLACE "^tables/([^/]+)/.*" "\\1" OUTPUT_VARIABLE tables)
list(REMOVE_DUPLICATES tables)
foreach(table IN LISTS tables)
  set(sources ${table_sources})
  list(FILTER sources INCLUDE REGEX "^tables/${table}/")
  zv_pack(table OUTPUTS json/${table} SOURCES ${sources})
endforeach()

zv_content_glob(strings strings/*.tsv)
zv_pack(strings OUTPUTS json/string json/string.ids SOURCES ${strings})

# Whatever a row names must be among what was packed.
zv_pack(check OUTPUTS checked SOURCES ${table_sources} ${content_outputs})

zv_content_glob(templates templates/*.xml)
foreach(template IN LISTS templates)
  add_custom_command(OUTPUT ${ZV_CONTENT_DIR}/${template}
    COMMAND ${CMAKE_COMMAND} -E copy ${content_root}/${template} ${ZV_CONTENT_DIR}/${template}
    DEPENDS ${content_root}/${template}
    COMMENT "Copying ${template}" VERBATIM)
  list(APPEND content_outputs ${ZV_CONTENT_DIR}/${template})
endforeach()

add_custom_target(content ALL DEPENDS ${content_outputs})

# What was packed from a source that is gone must not linger for the game to find.
file(GLOB_RECURSE stale ${ZV_CONTENT_DIR}/*)
list(REMOVE_ITEM stale ${content_outputs})
if(stale)
  file(REMOVE ${stale})
endif()
