# cmake -DSOURCE_DIR=... -DDEST_DIR=... -P CopyIfMissing.cmake
# Puts each sample file into DEST_DIR unless a file of that name is already there: a
# station list, time zone or frequency list the user has edited is never overwritten.
file(GLOB samples "${SOURCE_DIR}/*")
foreach(sample IN LISTS samples)
  get_filename_component(name "${sample}" NAME)
  if(NOT EXISTS "${DEST_DIR}/${name}")
    file(COPY "${sample}" DESTINATION "${DEST_DIR}")
  endif()
endforeach()
