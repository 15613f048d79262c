# GoogleTest never hears of a failed QVERIFY, QCOMPARE or QTRY_ check: such a check ends its
# test early, as passed. The tests wait with Eventually.h instead; this finds any that do not.
file(GLOB_RECURSE sources "${TESTS}/*.cpp" "${TESTS}/*.h")
set(found "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "Q(TRY_[A-Z_]+|VERIFY[A-Z_0-9]*|COMPARE[A-Z_]*)[ ]*\\(")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND found "\n  ${source}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "checks that GoogleTest does not see (use ASSERT_EVENTUALLY):${found}")
endif()
