# What ctest runs: the unit tests, the content check and every journey.
add_test(NAME unit COMMAND velmora-tests --gtest_brief=1)
add_test(NAME check COMMAND velmora-dev check)

file(GLOB journeys CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/journeys/*.play)
foreach(script ${journeys})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME journey/${name} COMMAND velmora-dev play ${script})
endforeach()

# The real game's window on a virtual display, clicked through the window system. Not in the sanitizer build, which
# would check the display's own libraries too.
add_test(NAME window/clicks COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/window/clicks.py ${PROJECT_BINARY_DIR})
add_test(NAME window/new-game COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/window/new_game.py ${PROJECT_BINARY_DIR})
add_test(NAME window/installed COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/window/installed.py ${PROJECT_BINARY_DIR})
set_tests_properties(window/clicks window/new-game window/installed PROPERTIES LABELS release-only TIMEOUT 300)

# Hundreds of whole fights: too slow for a build with sanitizers.
add_test(NAME duels/balance COMMAND velmora-dev balance)
add_test(NAME duels/all COMMAND velmora-dev duels --count 500)
set_tests_properties(duels/balance duels/all PROPERTIES LABELS release-only)

# A whole new game by touch, on one seed. The simulated clock runs as fast as the frames can be made.
add_test(NAME campaign COMMAND velmora-dev campaign --seed 1)
set_tests_properties(campaign PROPERTIES LABELS release-only TIMEOUT 900)

# The recogniser against made-up strokes of the combo signs, dots, scribbles and other shapes.
add_test(NAME gesture/strokes COMMAND ${CMAKE_COMMAND} -DDEV=$<TARGET_FILE:velmora-dev>
    -DSTROKES=${PROJECT_SOURCE_DIR}/tests/engine/gesture/strokes -P ${PROJECT_SOURCE_DIR}/cmake/GestureRates.cmake)

# The game killed at random moments as it trades, crafts and arrives leaves a whole slot. docs/robustness.md has more.
add_test(NAME robust/kills COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/robust/kills.py ${PROJECT_BINARY_DIR} --kills 12
    ${PROJECT_SOURCE_DIR}/tests/journeys/trade-run.play ${PROJECT_SOURCE_DIR}/tests/journeys/forge.play)
set_tests_properties(robust/kills PROPERTIES LABELS release-only TIMEOUT 600)

# Ten minutes of game time of random touches, shared among the main scenes. docs/robustness.md has the long run.
add_test(NAME monkey/short COMMAND velmora-dev monkey --minutes 10 --seed 7)

# Memory stays level as the game goes round its main scenes again and again.
add_test(NAME memory/scenes COMMAND velmora-dev memory --changes 84)
set_tests_properties(memory/scenes PROPERTIES LABELS release-only)

# A full disk, a read-only data folder and two copies at once, on a file system of the test's own.
add_test(NAME robust/disks COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/robust/disks.py ${PROJECT_BINARY_DIR})

# A few thousand made-up slots and texts from seeds: the sanitizers stop at the first fault. scripts/fuzz.sh runs longer.
if(VELMORA_SANITIZE)
    foreach(target Slots RichText)
        add_test(NAME fuzz/${target} COMMAND ${CMAKE_COMMAND} -DFUZZER=$<TARGET_FILE:fuzz-${target}>
            -DSOURCE=${PROJECT_SOURCE_DIR} -DSEEDS=${PROJECT_BINARY_DIR}/fuzz/${target} -DARGUMENTS=-runs=10000
            -P ${PROJECT_SOURCE_DIR}/cmake/Fuzz.cmake)
    endforeach()
endif()
