# cmake -DHELP2MAN=... -DPROGRAM=... -DNAME=... -DINCLUDE=... -DOUTPUT=... -P ManPage.cmake
# A program's man page from its --help and --version by help2man, with the sections of
# INCLUDE. The "Data folder: ..." line of --help names the folder of the run that made the
# page (the build tree), so it is left out: the help's paragraph before it tells the rule.
get_filename_component(program_name "${PROGRAM}" NAME)
execute_process(
  COMMAND "${HELP2MAN}" --no-info --section=1 "--name=${NAME}" "--include=${INCLUDE}" "${PROGRAM}"
  OUTPUT_VARIABLE page
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "help2man could not make the man page of ${program_name}")
endif()
string(REGEX REPLACE "\n(\\.PP\n)?Data folder: [^\n]*" "" page "${page}")
if(page MATCHES "Data folder: ")
  message(FATAL_ERROR "the man page of ${program_name} still names the build's data folder")
endif()
file(WRITE "${OUTPUT}" "${page}")
