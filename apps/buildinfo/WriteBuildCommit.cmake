# Writes the build's version and git commit into OUTPUT, touching it only when they changed, so a
# build without a new commit recompiles nothing. Run with -DSOURCE_DIR= -DTEMPLATE= -DOUTPUT= -DVERSION=.
set(QUEN_VERSION ${VERSION})
set(QUEN_COMMIT "")
find_program(GIT git)
if(GIT)
  execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-parse --short=12 HEAD
                  OUTPUT_VARIABLE QUEN_COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE no_commit ERROR_QUIET)
  if(no_commit)
    set(QUEN_COMMIT "")
  else()
    execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} diff-index --quiet HEAD --
                    RESULT_VARIABLE changed ERROR_QUIET)
    if(changed)
      string(APPEND QUEN_COMMIT "-dirty")
    endif()
  endif()
endif()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
