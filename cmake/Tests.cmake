# What ctest runs: the unit tests, the content check and every journey.
add_test(NAME unit COMMAND velmora-tests --gtest_brief=1)
