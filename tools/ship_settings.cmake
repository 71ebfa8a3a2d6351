# Puts the default game.ini (audible volumes, an empty hall of fame) into the game folder. Only where
# none exists yet: a rebuild never replaces the scores of a game played from the build folder.
# Usage: cmake -DSOURCE=content/game.ini -DTARGET=<game folder>/game.ini -P ship_settings.cmake
if(NOT EXISTS "${TARGET}" AND NOT IS_SYMLINK "${TARGET}")
  file(COPY_FILE "${SOURCE}" "${TARGET}")
endif()
