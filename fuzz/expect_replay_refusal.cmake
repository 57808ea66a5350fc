# Runs a corpus replay that must fail, saying EXPECTED on its error output;
# the replay's arguments are joined by "|":
#   cmake -DREPLAY=replay -DARGUMENTS=a|b -DEXPECTED=text -P expect_replay_refusal.cmake
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
execute_process(COMMAND ${REPLAY} ${arguments} RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
string(FIND "${errors}" "${EXPECTED}" at)
if(status EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "The replay ended with ${status} and said:\n${errors}\nexpected a failure saying: ${EXPECTED}")
endif()
