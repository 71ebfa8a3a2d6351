# The newest release in the metainfo and in the package changelog is the project's version, so release
# notes cannot be forgotten when the version moves.
#   cmake -DVERSION=x.y.z -DMETAINFO=file -DCHANGELOG=file -P check_release.cmake
file(READ ${METAINFO} metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${metainfo}")
set(metainfo_version "${CMAKE_MATCH_1}")
file(STRINGS ${CHANGELOG} first_line LIMIT_COUNT 1)
string(REGEX MATCH "^quillane \\(([^)]*)\\)" _ "${first_line}")
set(changelog_version "${CMAKE_MATCH_1}")
if(NOT metainfo_version STREQUAL VERSION OR NOT changelog_version STREQUAL VERSION)
  message(FATAL_ERROR "version ${VERSION}: the metainfo's newest release is '${metainfo_version}', the "
                      "changelog's '${changelog_version}'")
endif()
