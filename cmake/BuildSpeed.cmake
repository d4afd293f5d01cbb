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
# __DATE__/__TIME__, which no unit of the game uses.
if(SIDELINE_FAST_BUILD)
  foreach(lang C CXX)
    if(CMAKE_${lang}_COMPILER_LAUNCHER MATCHES "ccache$")
      set(CMAKE_${lang}_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros
        ${CMAKE_${lang}_COMPILER_LAUNCHER})
    endif()
  endforeach()
endif()

set(SIDELINE_PCH_STD
  <algorithm> <array> <cmath> <cstdint> <filesystem> <fstream> <functional>
  <map> <memory> <optional> <set> <sstream> <stdexcept> <string> <string_view>
  <unordered_map> <utility> <vector>)

# The league's headers nearly every unit of the game includes. Named through the
# include path, not the source folder, so the precompiled header of a clone in
# another folder is the same and comes from the compiler cache.
set(SIDELINE_PCH_CORE <core/modGlobals.h> <engine/modSimEngine.h> <persistence/modDatabase.h>
  <common/modGlobalFunctions.h> <common/modRosterAI.h> <common/modRandom.h>
  <platform/Host.h> <platform/Numbers.h> <platform/Paths.h>)
set(SIDELINE_PCH_TEST_SUPPORT <support/ScriptedHost.h> <support/TempFolders.h> <support/TestLeague.h>)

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
      <gtest/gtest.h> <gmock/gmock.h> ${SIDELINE_PCH_TEST_SUPPORT})
  elseif(kind STREQUAL "uitest")
    target_precompile_headers(${target} PRIVATE ${SIDELINE_PCH_STD} ${SIDELINE_PCH_CORE} ${SIDELINE_PCH_QT}
      <gtest/gtest.h> ${SIDELINE_PCH_TEST_SUPPORT})
  endif()
endfunction()

# Units compiled on their own, outside the unity batches: each has a file-local
# name (a helper, a constant, a `using` alias) that a sibling in its batch also
# defines, or a `using namespace` of a test fixture whose names clash with
# another fixture's. Renaming them would touch many lines of files others edit.
set(SIDELINE_UNITY_ALONE
  # Same-named file-local helpers and constants as a sibling unit.
  src/common/clsOptionsModel.cpp          # Say
  src/core/clsConfig.cpp                  # Slot
  src/core/clsPlayer.cpp                  # Trim
  src/core/clsTeam.cpp                    # Record
  src/engine/modDefEngineTacklers.cpp     # G
  src/engine/modDefEngineTurnovers.cpp    # G
  src/engine/modPBPDeepPass.cpp           # the commentary lines' constants
  src/engine/modPBPHookPass.cpp           # the commentary lines' constants
  src/engine/modPBPOutPass.cpp            # the commentary lines' constants
  src/engine/modPenaltyEnforce.cpp        # G
  src/engine/modSimEngineLineup.cpp       # Entries
  src/engine/modSimEngineScrimmage.cpp    # D100 beside the involvement one
  src/league/ModPlayerTransferDecisions.cpp # kPositions
  src/league/ModPlayerTransferRisks.cpp   # kCrLf
  src/league/clsPlayerEditModel.cpp       # NotReady, the alias S
  src/league/clsPlayerTransferModel.cpp   # the alias S hides the stats module's types
  src/league/clsRosterModel.cpp           # Num
  src/league/modOffseasonCoaches.cpp      # Vacant
  src/playbook/clsDepthPlayerListModel.cpp # TeamNumber
  src/playbook/clsPlaybookModel.cpp       # Num
  src/playbook/clsDefPlaybook.cpp         # R, PlayPtr, ForEachBookPlay
  src/playbook/clsDefStrategyModel.cpp    # its helpers hide the defensive focus module's
  src/playbook/modDepthChartAIOffense.cpp # the alias S of another depth chart's slots
  src/playbook/modDepthChartAISpecial.cpp # the alias S of another depth chart's slots
  src/playbook/modFormations.cpp          # the formation tables' names
  src/recruiting/clsRecruitCardModel.cpp  # Plain
  src/recruiting/clsRecruitGridModel.cpp  # Plain, TeamAbbr, the column constants
  src/recruiting/clsRecruitViewModel.cpp  # the column constants
  src/reports/modGameReportsOverview.cpp  # N, F1
  src/reports/modGameReportsRoster.cpp    # N
  src/reports/modGameReportsStats.cpp     # N, F1
  src/reports/modPlayerCardStats.cpp      # Num, the alias L
  src/reports/modScreenReportsIndex.cpp   # N
  src/reports/modScreenReportsLeaders.cpp # N
  src/reports/modScreenReportsLists.cpp   # N
  src/reports/modScreenReportsPolls.cpp   # N, Ranked
  src/reports/modScreenReportsRecords.cpp # N
  src/reports/modScreenReportsSchedule.cpp # N, Ranked
  src/reports/modScreenReportsWeek.cpp    # N
  src/season/clsAwardWinnerModel.cpp      # kBlank
  src/stats/clsLeadersModel.cpp           # its own ReadyHold, LastTwo
  src/stats/clsTeamHOFModel.cpp           # LastTwo
  src/stats/modStatSupportColumns.cpp     # eCell and the column constants
  src/stats/modStatSupportLeaders.cpp     # the flags A and D
  src/stats/modStatSupportRoster.cpp      # SortKey
  src/stats/modStatSupportTeams.cpp       # ArchiveColumn, TeamColumnDef
  src/stats/modStatSupportTransfers.cpp   # Column, kEmpty
  src/stats/modUpdateStats.cpp            # its helpers hide the names of the headers it includes
  tests/support/ReferenceTables.cpp       # Trim
  tests/core/test_clsPlayerEngineScores.cpp # Case, ExpectCases
  tests/core/test_clsPlayerOverall.cpp    # Case, ExpectCases
  tests/engine/test_EngineTablesCalls.cpp # Only
  tests/engine/test_EngineTablesMatchups.cpp # Only
  tests/league/test_InjuryTables.cpp      # Ref
  tests/playbook/test_PlayCalling.cpp     # kTeam
  tests/playbook/test_GameplanScreen.cpp  # kTeam
  tests/playbook/test_PlayingTime.cpp     # kSaved
  tests/reports/test_PlayerCardPage.cpp   # ReadText
  tests/reports/test_TeamPages.cpp        # ReadText
  tests/season/test_PostseasonPlayoff.cpp # History
  tests/season/test_PostseasonSeries.cpp  # History
  tests/stats/test_GamePipeline.cpp       # Entry
  # A `using namespace` of one fixture meets another fixture's or a file's own
  # names (G, kHome, Draw, Roll, Pick, Script, PassCase, Situation).
  tests/common/test_RankingPolls.cpp
  tests/common/test_RankingSpread.cpp
  tests/engine/test_DefensiveInvolvement.cpp
  tests/engine/test_EnergyAndMatchups.cpp
  tests/engine/test_GameFlowLimits.cpp
  tests/engine/test_GameLog.cpp
  tests/engine/test_GamePacing.cpp
  tests/engine/test_GameRules.cpp
  tests/engine/test_GameStatsPanel.cpp
  tests/engine/test_KickingGameData.cpp
  tests/engine/test_Kicks.cpp
  tests/engine/test_OffensiveInvolvement.cpp
  tests/engine/test_OnFieldPersonnel.cpp
  tests/engine/test_PassEngines.cpp
  tests/engine/test_Penalties.cpp
  tests/engine/test_PlayCalling.cpp
  tests/engine/test_RunEngines.cpp
  tests/engine/test_SimGame.cpp
  tests/engine/test_SimWeek.cpp
  tests/league/test_Carousel.cpp
  tests/league/test_CarouselCoachChanges.cpp
  tests/league/test_LeagueCreationLoading.cpp
  tests/league/test_LeagueCreationRules.cpp
  tests/league/test_OffseasonConferences.cpp
  tests/league/test_OffseasonDeclarations.cpp
  tests/league/test_OffseasonTransfers.cpp
  tests/league/test_PlayerDev.cpp
  tests/league/test_TransferBidding.cpp
  tests/league/test_TransferDecision.cpp
  tests/league/test_TransferScreen.cpp
  tests/playbook/test_DepthChartBlends.cpp
  tests/playbook/test_DepthChartDeals.cpp
  tests/playbook/test_DepthChartMends.cpp
  tests/playbook/test_DepthChartSpecialTeams.cpp
  tests/recruiting/test_RecruitClassTables.cpp
  tests/recruiting/test_RecruitFinish.cpp
  tests/recruiting/test_RecruitingCommit.cpp
  tests/recruiting/test_RecruitingCpu.cpp
  tests/recruiting/test_RecruitingInterest.cpp
  tests/recruiting/test_RecruitingLetters.cpp
  tests/recruiting/test_ScoutPotential.cpp
)
list(TRANSFORM SIDELINE_UNITY_ALONE PREPEND "${CMAKE_SOURCE_DIR}/")
set_source_files_properties(${SIDELINE_UNITY_ALONE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
