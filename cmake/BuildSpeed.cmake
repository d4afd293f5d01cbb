# What keeps a fresh build short. Nearly all of a unit's compile time went to
# parsing the same large headers again (the league's records and lists, the
# standard library, GoogleTest, Qt), so each kind of target parses them once into
# a precompiled header, and units are compiled in batches (unity builds) so that
# a batch parses its headers once. SIDELINE_UNITY_BATCH keeps a one-line change
# cheap: only its batch is compiled again.
set(SIDELINE_UNITY_BATCH 8 CACHE STRING "Source files per unity batch")
option(SIDELINE_FAST_BUILD "Precompiled headers and unity builds" ON)

# The compiler cache refuses a unit compiled with a precompiled header (it
# compiles it every time) unless it may ignore the header's own macros and
# __DATE__/__TIME__, which no unit of the game uses. The launcher sets that and
# removes a precompiled header before it is made anew, which the cache would
# otherwise take for the headers it is made from.
if(SIDELINE_FAST_BUILD)
  foreach(lang C CXX)
    if(CMAKE_${lang}_COMPILER_LAUNCHER MATCHES "ccache$")
      set(CMAKE_${lang}_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/compiler-launcher.sh
        ${CMAKE_${lang}_COMPILER_LAUNCHER})
    endif()
  endforeach()
endif()

# Qt's code generator reads only the screens' own headers, so it need not
# wait, as it would by default, until every library the screens link is built:
# the screens then compile beside the core instead of after it.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

set(SIDELINE_PCH_STD
  <algorithm> <array> <cmath> <cstdint> <filesystem> <fstream> <functional>
  <map> <memory> <optional> <set> <sstream> <stdexcept> <string> <string_view>
  <unordered_map> <utility> <vector>)

# The league's headers nearly every unit of the game includes. Named through the
# include path, not the source folder, so the precompiled header of a clone in
# another folder is the same and comes from the compiler cache.
set(SIDELINE_PCH_CORE <core/modGlobals.h> <engine/modSimEngine.h> <persistence/modDatabase.h>
  <common/modGlobalFunctions.h> <league/modRosterAI.h> <common/modRandom.h>
  <platform/Host.h> <platform/Numbers.h> <platform/Paths.h>)
set(SIDELINE_PCH_TEST_SUPPORT <support/ScriptedHost.h> <support/TempFolders.h> <support/TestLeague.h>)

set(SIDELINE_PCH_QT <QApplication> <QComboBox> <QKeyEvent> <QLabel> <QLineEdit>
  <QMouseEvent> <QPixmap> <QPointer> <QWheelEvent> <QWidget>)

# sideline_unity_batches(target): compiles the target's units in batches.
# g++ warns of a class whose member's type lies in an unnamed namespace when
# the class stands in a header, where every unit including it would see a
# class of its own (-Wsubobject-linkage). A batch includes each unit's .cpp
# into one generated file, so every such class of a unit, fixtures and helpers
# that are rightly file-local, reads to the compiler as standing in a header.
# The build without batches still holds the real headers to the warning.
function(sideline_unity_batches target)
  set_target_properties(${target} PROPERTIES
    UNITY_BUILD ON
    UNITY_BUILD_BATCH_SIZE ${SIDELINE_UNITY_BATCH})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
  endif()
endfunction()

# sideline_fast_build(target KIND) with KIND core, ui, test or uitest.
function(sideline_fast_build target kind)
  if(NOT SIDELINE_FAST_BUILD)
    return()
  endif()
  sideline_unity_batches(${target})
  if(kind STREQUAL "core")
    target_precompile_headers(${target} PRIVATE ${SIDELINE_PCH_STD} ${SIDELINE_PCH_CORE})
  elseif(kind STREQUAL "ui")
    target_precompile_headers(${target} PRIVATE ${SIDELINE_PCH_STD} ${SIDELINE_PCH_CORE} ${SIDELINE_PCH_QT})
  elseif(kind STREQUAL "test")
    target_precompile_headers(${target} PRIVATE ${SIDELINE_PCH_STD} ${SIDELINE_PCH_CORE}
      <gtest/gtest.h> <gmock/gmock.h> ${SIDELINE_PCH_TEST_SUPPORT})
  elseif(kind STREQUAL "uitest")
    target_precompile_headers(${target} PRIVATE ${SIDELINE_PCH_STD} ${SIDELINE_PCH_CORE} ${SIDELINE_PCH_QT}
      <gtest/gtest.h> ${SIDELINE_PCH_TEST_SUPPORT})
  endif()
endfunction()

# Units compiled on their own, outside the unity batches: a file-scope `using
# namespace` of a test fixture whose names (D100, Situation, WithDraws) meet the
# same names of the fixtures their batch neighbours use; and newer units kept
# out so that the batches of their folder stay as they were (a new unit in a
# batch moves the next ones, and puts neighbours with like-named helpers
# together).
set(SIDELINE_UNITY_ALONE
  tests/engine/test_PassEngines.cpp       # the play scenarios' D100, R, WithDraws
  tests/engine/test_RunEngines.cpp        # the play scenarios' D100, R, WithDraws
  tests/engine/test_ReturnerGripTables.cpp
  tests/league/test_InjuryChartCases.cpp
  tests/league/test_PlayerCreationTables.cpp
  tests/league/test_TeamCreationTables.cpp
  tests/playbook/test_DefaultGameplanTables.cpp
  tests/playbook/test_PlayCatalogueTables.cpp
  tests/playbook/test_StrategyTables.cpp
  tests/league/test_OverallWeights.cpp
  tests/core/test_RatingFormulaTables.cpp
  tests/core/test_RecordTextTables.cpp
  tests/common/test_StateNameTable.cpp
  # Kept out of the batches so that the batches of the files around them stay
  # as they were (a shifted batch meets file-local names of its neighbours).
  src/platform/OwnFiles.cpp
  src/platform/MappedFile.cpp
  src/persistence/modSaveSchema.cpp
)
list(TRANSFORM SIDELINE_UNITY_ALONE PREPEND "${CMAKE_SOURCE_DIR}/")
set_source_files_properties(${SIDELINE_UNITY_ALONE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
