# What ctest runs: the unit tests, the content check and every journey.
add_test(NAME unit COMMAND velmora-tests --gtest_brief=1)
add_test(NAME check COMMAND velmora-dev check)

file(GLOB journeys CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/journeys/*.play)
foreach(script ${journeys})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME journey/${name} COMMAND velmora-dev play ${script})
endforeach()
