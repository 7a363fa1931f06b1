# The release: CMake's project version is its one number. The newest entry of each place that
# names a release says the same number and the same day, or the configure step stops and says
# which one differs:
#   NEWS.md                            what each release brings, for users ("## 0.2.0 (2027-01-03)")
#   data/changelog                     the Debian package's changelog
#   data/<app id>.metainfo.xml.in      AppStream's newest <release>
# The program's --version, the package's version and the manual page take PROJECT_VERSION; the
# manual page's date is OK_RELEASE_DATE, set here. (The "Version" tag on the screens is the
# classic program's own text and stays as it is.)
set(OK_NEWS ${CMAKE_SOURCE_DIR}/NEWS.md)
set(OK_CHANGELOG ${CMAKE_SOURCE_DIR}/data/changelog)
set(OK_METAINFO ${CMAKE_SOURCE_DIR}/data/invalid.ortskurven.ortskurven.metainfo.xml.in)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${OK_NEWS} ${OK_CHANGELOG}
                                                                ${OK_METAINFO})

function(ok_check_release)
  set(wrong "")
  # NEWS.md: the first "## VERSION (YYYY-MM-DD)" heading (a "## Coming next" above it gathers what
  # the next release will bring).
  file(STRINGS ${OK_NEWS} heading REGEX "^## [0-9]" LIMIT_COUNT 1)
  if(heading MATCHES "^## ([0-9][0-9.]*) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
    set(news_version ${CMAKE_MATCH_1})
    set(OK_RELEASE_DATE ${CMAKE_MATCH_2})
    set(OK_RELEASE_DATE ${CMAKE_MATCH_2} PARENT_SCOPE)
  else()
    string(APPEND wrong "\n  NEWS.md: no heading \"## VERSION (YYYY-MM-DD)\" (the first: \"${heading}\")")
  endif()
  if(DEFINED news_version AND NOT news_version STREQUAL PROJECT_VERSION)
    string(APPEND wrong "\n  NEWS.md: its newest release is ${news_version}")
  endif()

  # data/changelog: "ortskurven (VERSION) ..." on the first line, the date on the first " -- " line.
  file(STRINGS ${OK_CHANGELOG} first LIMIT_COUNT 1)
  file(STRINGS ${OK_CHANGELOG} signed REGEX "^ -- " LIMIT_COUNT 1)
  if(NOT first MATCHES "^ortskurven \\(([^)]*)\\) ")
    string(APPEND wrong "\n  data/changelog: its first line \"${first}\" names no version")
  elseif(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    string(APPEND wrong "\n  data/changelog: its newest entry is ${CMAKE_MATCH_1}")
  endif()
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  if(signed MATCHES ", ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    list(FIND months ${CMAKE_MATCH_2} month)
    math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
    if(month LESS 10)
      set(month 0${month})
    endif()
    if(DEFINED OK_RELEASE_DATE AND NOT "${year}-${month}-${day}" STREQUAL OK_RELEASE_DATE)
      string(APPEND wrong "\n  data/changelog: its newest entry is of ${year}-${month}-${day}")
    endif()
  else()
    string(APPEND wrong "\n  data/changelog: its first entry has no \" -- name <mail>  date\" line")
  endif()

  # The metainfo: the first <release version="..." date="..."/>.
  file(RELATIVE_PATH metainfo ${CMAKE_SOURCE_DIR} ${OK_METAINFO})
  file(STRINGS ${OK_METAINFO} release REGEX "<release " LIMIT_COUNT 1)
  if(NOT release MATCHES "<release version=\"([^\"]*)\" date=\"([^\"]*)\"")
    string(APPEND wrong "\n  ${metainfo}: no <release version=\"...\" date=\"...\">")
  else()
    if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
      string(APPEND wrong "\n  ${metainfo}: its newest release is ${CMAKE_MATCH_1}")
    endif()
    if(DEFINED OK_RELEASE_DATE AND NOT CMAKE_MATCH_2 STREQUAL OK_RELEASE_DATE)
      string(APPEND wrong "\n  ${metainfo}: its newest release is of ${CMAKE_MATCH_2}")
    endif()
  endif()

  if(wrong)
    set(dated "")
    if(DEFINED OK_RELEASE_DATE)
      set(dated ", dated ${OK_RELEASE_DATE} in NEWS.md")
    endif()
    message(FATAL_ERROR "The release is ${PROJECT_VERSION} (project() in CMakeLists.txt)${dated}, "
                        "but:${wrong}\nA new release names its number in all four places and its "
                        "day in the last three.")
  endif()
endfunction()
ok_check_release()
