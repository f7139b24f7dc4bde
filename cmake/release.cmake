# SPDX-FileCopyrightText: 2026 The truth-tables authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The version and the date of a release stand in one place, the newest entry of
# debian/changelog, from which the Debian package takes them as well. Sets RELEASE_VERSION
# ("1.0") and RELEASE_DATE ("2026-12-13", the day as the entry writes it).
set(changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} entry_lines REGEX "^[a-z]|^ -- ")

list(GET entry_lines 0 heading)
if(NOT heading MATCHES "^[a-z0-9.+-]+ \\(([0-9.]+)\\) ")
    message(FATAL_ERROR "debian/changelog: no version in \"${heading}\"")
endif()
set(RELEASE_VERSION ${CMAKE_MATCH_1})

list(GET entry_lines 1 trailer)
if(NOT trailer MATCHES ", ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "debian/changelog: no date in \"${trailer}\"")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
foreach(part day month)
    if(${part} LESS 10)
        string(PREPEND ${part} 0)
    endif()
endforeach()
set(RELEASE_DATE ${year}-${month}-${day})
