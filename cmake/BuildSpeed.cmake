# What keeps a fresh build short. Nearly all of a unit's compile time went to
# parsing the same large headers again (the league's records and lists, the
# standard library, GoogleTest, Qt), so each kind of target parses them once into
# a precompiled header, and units are compiled in batches (unity builds) so that
# a batch parses its headers once. SIDELINE_UNITY_BATCH keeps a one-line change
# cheap: only its batch is compiled again.
set(SIDELINE_UNITY_BATCH 8 CACHE STRING "Source files per unity batch")
option(SIDELINE_FAST_BUILD "Precompiled headers and unity builds (not every unit is unity-clean yet)" OFF)

set(SIDELINE_PCH_STD
  <algorithm> <array> <cmath> <cstdint> <filesystem> <fstream> <functional>
  <map> <memory> <optional> <set> <sstream> <stdexcept> <string> <string_view>
  <unordered_map> <utility> <vector>)

# The league's headers nearly every unit of the game includes.
set(SIDELINE_PCH_CORE
  "${CMAKE_SOURCE_DIR}/src/core/modGlobals.h"
  "${CMAKE_SOURCE_DIR}/src/engine/modSimEngine.h"
  "${CMAKE_SOURCE_DIR}/src/persistence/modDatabase.h"
  "${CMAKE_SOURCE_DIR}/src/common/modGlobalFunctions.h"
  "${CMAKE_SOURCE_DIR}/src/common/modRosterAI.h"
  "${CMAKE_SOURCE_DIR}/src/common/modRandom.h"
  "${CMAKE_SOURCE_DIR}/src/platform/Host.h"
  "${CMAKE_SOURCE_DIR}/src/platform/Numbers.h"
  "${CMAKE_SOURCE_DIR}/src/platform/Paths.h")

set(SIDELINE_PCH_QT <QApplication> <QComboBox> <QKeyEvent> <QLabel> <QLineEdit>
  <QMouseEvent> <QPixmap> <QPointer> <QWheelEvent> <QWidget>)

# sideline_fast_build(target KIND) with KIND core, ui, test or uitest.
function(sideline_fast_build target kind)
  if(NOT SIDELINE_FAST_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES
    UNITY_BUILD ON
    UNITY_BUILD_BATCH_SIZE ${SIDELINE_UNITY_BATCH})
  if(kind STREQUAL "core")
    target_precompile_headers(${target} PRIVATE ${SIDELINE_PCH_STD} ${SIDELINE_PCH_CORE})
  elseif(kind STREQUAL "ui")
    target_precompile_headers(${target} PRIVATE ${SIDELINE_PCH_STD} ${SIDELINE_PCH_CORE} ${SIDELINE_PCH_QT})
  elseif(kind STREQUAL "test")
    target_precompile_headers(${target} PRIVATE ${SIDELINE_PCH_STD} ${SIDELINE_PCH_CORE}
      <gtest/gtest.h> <gmock/gmock.h>
      "${CMAKE_SOURCE_DIR}/tests/support/ScriptedHost.h"
      "${CMAKE_SOURCE_DIR}/tests/support/TempFolders.h"
      "${CMAKE_SOURCE_DIR}/tests/support/TestLeague.h")
  elseif(kind STREQUAL "uitest")
    target_precompile_headers(${target} PRIVATE ${SIDELINE_PCH_STD} ${SIDELINE_PCH_CORE} ${SIDELINE_PCH_QT}
      <gtest/gtest.h>
      "${CMAKE_SOURCE_DIR}/tests/support/ScriptedHost.h"
      "${CMAKE_SOURCE_DIR}/tests/support/TempFolders.h"
      "${CMAKE_SOURCE_DIR}/tests/support/TestLeague.h")
  endif()
endfunction()
