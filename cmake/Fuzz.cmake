# Runs a fuzzer from fresh seeds: cmake -DFUZZER=program -DSOURCE=checkout -DSEEDS=folder [-DARGUMENTS=...] -P Fuzz.cmake
# The seeds of fuzz-Slots are the test saves, each as it stands ("0") and to be encrypted first ("1"); those of
# fuzz-RichText are texts with every kind of tag. What the fuzzer finds stays in the folder, and a fault beside it.
get_filename_component(name ${FUZZER} NAME)
file(REMOVE_RECURSE ${SEEDS})
file(MAKE_DIRECTORY ${SEEDS})
if(name MATCHES "Slots")
    file(GLOB saves ${SOURCE}/tests/saves/*.json)
    foreach(save ${saves})
        get_filename_component(save_name ${save} NAME_WE)
        file(READ ${save} text)
        file(WRITE ${SEEDS}/${save_name}.plain "0${text}")
        file(WRITE ${SEEDS}/${save_name}.encrypted "1${text}")
    endforeach()
    set(limits -max_len=65536)
else()
    set(texts "Plain words, 3 digits and 海賊." "<b>Bold</b> and <color=#E8C170>gold</color> <sprite=0>"
              "<color=Danger>Red <b>and bold</color></b>" "<noparse><b>shown</b></noparse><sprite=icons/Crew>"
              "<sprite=99><color=#12345><</color>>" "Tabs\tand\r\nlines, a hyphen-ated word")
    set(index 0)
    foreach(text IN LISTS texts)
        file(WRITE ${SEEDS}/${index}.txt "${text}")
        math(EXPR index "${index} + 1")
    endforeach()
    set(limits -max_len=2048)
endif()
# Leaks are the sanitizer build's tests' to find; looking for them after every input is most of the fuzzer's time.
execute_process(COMMAND ${FUZZER} ${limits} -keep_seed=1 -detect_leaks=0 ${ARGUMENTS} -artifact_prefix=${SEEDS}/../${name}- ${SEEDS}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${name} found a fault: see ${SEEDS}/../${name}-*")
endif()
