# Packs the Windows zip (cmake -P): the program stripped, LICENSE.txt and README.txt, in that
# order, the same to the byte for the same program and SOURCE_DATE_EPOCH. The members get that
# date, taken as UTC (a zip holds local dates), fixed modes, and no Unix extra fields (owner,
# precise times).
if(NOT ZIP)
  message(FATAL_ERROR "zip is missing: tools/setup/install-deps.sh zip")
endif()

file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
execute_process(COMMAND ${STRIP} --strip-all -o ${STAGE}/zorbin.exe ${EXE}
                COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE ${LICENSE} ${STAGE}/LICENSE.txt)
file(COPY_FILE ${README} ${STAGE}/README.txt)
set(members zorbin.exe LICENSE.txt README.txt)

file(CHMOD ${STAGE}/zorbin.exe PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
           GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(CHMOD ${STAGE}/LICENSE.txt ${STAGE}/README.txt PERMISSIONS OWNER_READ OWNER_WRITE
           GROUP_READ WORLD_READ)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND touch -d @$ENV{SOURCE_DATE_EPOCH} ${members}
                  WORKING_DIRECTORY ${STAGE} COMMAND_ERROR_IS_FATAL ANY)
endif()

file(REMOVE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC0 ${ZIP} -X -D -q -9 ${OUT} ${members}
                WORKING_DIRECTORY ${STAGE} COMMAND_ERROR_IS_FATAL ANY)
