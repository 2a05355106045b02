# Pictures of every level at its start and with a full container, at the sizes a store page wants, played by
# vekt-autoplay one level at a time from the level menu, whose order is the templates' name order. Run through
# the level-screens target.
#   AUTOPLAY  the player;  LEVELS  the folder of level templates;  OUT  where the pictures go, one folder a size.

cmake_minimum_required(VERSION 3.25)

set(sizes 1080x1920 1920x1080 1280x800)
file(GLOB templates RELATIVE ${LEVELS} ${LEVELS}/*.json)
list(SORT templates)
list(LENGTH templates count)
math(EXPR last "${count} - 1")

foreach(size ${sizes})
  file(MAKE_DIRECTORY ${OUT}/${size})
  foreach(level RANGE ${last})
    list(GET templates ${level} template)
    get_filename_component(name ${template} NAME_WE)
    set(work ${OUT}/${size}/play-${name})
    file(REMOVE_RECURSE ${work})
    execute_process(COMMAND ${AUTOPLAY} --game-type single --level ${level} --max-levels 1 --seed 1
                            --size ${size} --screenshots ${work}
      OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "vekt-autoplay failed on ${name} at ${size} (${rc}):\n${err}")
    endif()
    foreach(moment start full)
      if(EXISTS ${work}/game01-level01-${moment}.png)
        file(RENAME ${work}/game01-level01-${moment}.png ${OUT}/${size}/${name}-${moment}.png)
      else()
        message(WARNING "${name} at ${size}: no ${moment} picture")
      endif()
    endforeach()
    file(REMOVE_RECURSE ${work})
    message(STATUS "${size} ${name}")
  endforeach()
endforeach()
