# cmake -DSOURCE=<file> -DTARGET=<file> -P CopyIfMissing.cmake
# Puts a default file in place only where there is none: a player's own file survives rebuilds.
if(NOT EXISTS "${TARGET}")
  file(COPY_FILE "${SOURCE}" "${TARGET}")
endif()
