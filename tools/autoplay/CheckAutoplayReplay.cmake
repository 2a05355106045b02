# Records GAMES autoplayed games, then plays each replay back in a new process (a restart between recording and
# watching) and checks that the playback prints the recording's lines exactly. A damaged and a foreign replay
# are each refused with one line, and leave the store as it was.

cmake_minimum_required(VERSION 3.25)

if(DEFINED ENV{TMPDIR})
  set(temporary "$ENV{TMPDIR}")
else()
  set(temporary /tmp)
endif()
string(RANDOM LENGTH 12 suffix)
set(WORK "${temporary}/vekt-replay-check-${suffix}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND ${AUTOPLAY} --games ${GAMES} --seed ${SEED} --max-levels ${MAX_LEVELS}
                        --record "${WORK}/replays" --store "${WORK}/record.sqlite3"
  OUTPUT_VARIABLE recorded ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "recording failed (${rc}):\n${err}")
endif()

set(replays)
foreach(game RANGE 1 ${GAMES})
  if(game LESS 10)
    set(game "0${game}")
  endif()
  list(APPEND replays --replay "${WORK}/replays/game${game}.vreplay")
endforeach()
execute_process(COMMAND ${AUTOPLAY} ${replays} --max-levels ${MAX_LEVELS} --store "${WORK}/watch.sqlite3"
  OUTPUT_VARIABLE played ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "playback failed (${rc}):\n${err}")
endif()
if(NOT played STREQUAL recorded)
  message(FATAL_ERROR "the playback differs from the recording:\n--- recorded\n${recorded}\n--- played\n${played}")
endif()

# Damage: one byte changed in the middle; foreign: another program's file; cut: the first half only.
file(READ "${WORK}/replays/game01.vreplay" bytes)
string(LENGTH "${bytes}" length)
math(EXPR middle "${length} / 2")
string(SUBSTRING "${bytes}" 0 ${middle} head)
math(EXPR after "${middle} + 1")
string(SUBSTRING "${bytes}" ${after} -1 tail)
file(WRITE "${WORK}/damaged.vreplay" "${head}#${tail}")
file(WRITE "${WORK}/cut.vreplay" "${head}")
file(WRITE "${WORK}/foreign.vreplay" "GIF89a: another program's file\n")
file(SHA256 "${WORK}/watch.sqlite3" store_before)
foreach(bad damaged cut foreign)
  execute_process(COMMAND ${AUTOPLAY} --replay "${WORK}/${bad}.vreplay" --store "${WORK}/watch.sqlite3"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  string(REGEX MATCHALL "\n" newlines "${err}")
  list(LENGTH newlines lines)
  if(rc EQUAL 0 OR NOT out STREQUAL "" OR NOT lines EQUAL 1 OR NOT err MATCHES "${bad}.vreplay: ")
    message(FATAL_ERROR "the ${bad} replay was not refused with one line (${rc}):\n${out}\n${err}")
  endif()
endforeach()
file(SHA256 "${WORK}/watch.sqlite3" store_after)
if(NOT store_before STREQUAL store_after)
  message(FATAL_ERROR "refusing a replay changed the store")
endif()
file(REMOVE_RECURSE "${WORK}")
