# The date of a release, as Debian's tools take it: from the trailer line of
# the top entry of the changelog,
#
#    -- Name <address>  Sun, 20 Dec 2026 00:00:00 +0000
#
# so that what is built from one commit carries the same dates with or
# without its git history.
#
# card24_changelog_date(FILE VERSION EPOCH_VAR DAY_VAR) checks that the top
# entry of FILE is for VERSION and sets EPOCH_VAR to its date in seconds
# since 1970 (UTC) and DAY_VAR to its day as YYYY-MM-DD. Anything else in
# the file stops configuring with the reason.
#
# card24_package_date(FILE VERSION), for cpack's project configuration
# files: where SOURCE_DATE_EPOCH is not set, sets it to that date, which
# cpack then gives every file in a package and the package itself. Git is
# not asked: a tree without history gives the same bytes as a clone.
function(card24_changelog_date file version epoch_var day_var)
  file(STRINGS "${file}" heading LIMIT_COUNT 1)
  if(NOT heading MATCHES "^[a-z0-9.+-]+ \\(([^)]+)\\)")
    message(FATAL_ERROR "${file}: the first line is not an entry's heading: ${heading}")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL version)
    message(FATAL_ERROR "${file}: the top entry is for ${CMAKE_MATCH_1}, the project is "
                        "${version}: add an entry for ${version}")
  endif()
  file(STRINGS "${file}" trailer REGEX "^ -- " LIMIT_COUNT 1)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  if(NOT trailer MATCHES "^ -- .*>  [^0-9]*([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-][0-9][0-9][0-9][0-9])$")
    message(FATAL_ERROR "${file}: the top entry has no trailer line of the form "
                        "\" -- Name <address>  Sun, 20 Dec 2026 00:00:00 +0000\"")
  endif()
  set(day ${CMAKE_MATCH_1})
  list(FIND months ${CMAKE_MATCH_2} month)
  set(year ${CMAKE_MATCH_3})
  math(EXPR seconds "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
  string(SUBSTRING "${CMAKE_MATCH_7}" 0 1 offset_sign)
  string(SUBSTRING "${CMAKE_MATCH_7}" 1 2 offset_hours)
  string(SUBSTRING "${CMAKE_MATCH_7}" 3 2 offset_minutes)
  math(EXPR offset "${offset_sign}(${offset_hours} * 3600 + ${offset_minutes} * 60)")
  if(month LESS 0 OR day LESS 1 OR day GREATER 31 OR year LESS 1970)
    message(FATAL_ERROR "${file}: the top entry's date is not a date: ${trailer}")
  endif()
  math(EXPR month "${month} + 1")

  # Days since 1970-01-01 of a day of the proleptic Gregorian calendar,
  # counted in years that begin on 1 March, so that a leap day ends its year.
  if(month LESS_EQUAL 2)
    math(EXPR shifted_year "${year} - 1")
    math(EXPR shifted_month "${month} + 9")
  else()
    set(shifted_year ${year})
    math(EXPR shifted_month "${month} - 3")
  endif()
  math(EXPR era "${shifted_year} / 400")
  math(EXPR year_of_era "${shifted_year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  math(EXPR epoch "${days} * 86400 + ${seconds} - ${offset}")

  if(month LESS 10)
    set(month 0${month})
  endif()
  math(EXPR day "${day}")
  if(day LESS 10)
    set(day 0${day})
  endif()
  set(${epoch_var} ${epoch} PARENT_SCOPE)
  set(${day_var} ${year}-${month}-${day} PARENT_SCOPE)
endfunction()

function(card24_package_date file version)
  if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    card24_changelog_date("${file}" "${version}" epoch day)
    set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
  endif()
endfunction()
