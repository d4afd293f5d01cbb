#pragma once
// One player: every rostered player of every team, every graduate kept for the
// history and every recruit of the current class. Filed in the global player
// list under his Id; other records refer to him only by that id.
//
// He owns four rating sets (current and potential attributes and skills), made
// empty the first time they are read. His overalls and the scores the game
// engine asks of him are computed from his current ratings on every call.
#include "core/FixedText.h"
#include "core/clsPlayerAttr.h"
#include "core/clsPlayerSkills.h"
#include "stats/clsRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The development store's slot of each tracked rating (what a development pass
// changed, or the value it started from). Slot 29 has no rating.
enum class eDevSlot : std::int16_t {
    None = 0,
    Aggressiveness = 1, Discipline, Intelligence, WorkEthic, Instincts, Maturity, Strength, Speed,
    Agility, Acceleration, Jumping, Endurance, Durability, ArmStrength, Hands, PassAccuracy,
    PassTouch, Running, RouteRunning, RunBlock, PassBlock, PassRush, PointOfAttack, Tackling,
    Coverage, LongSnapping, PuntAccuracy, PuntLength,
    KickAccuracy = 30, KickStrength, KickoffLength, PuntReturn, KickReturn, Weight,
};

class clsPlayer {
public:
    // --- Identity, body and status ---
    std::int32_t Id = 0;
    std::int32_t lFirstName = 0;    // id in the first-name pool
    std::int32_t lLastName = 0;     // id in the last-name pool
    std::int16_t iYear = 0;         // 1 Fr .. 4 Sr, 10 graduated
    double dGPA = 0;
    std::int16_t iMonth = 0;        // birth month
    std::int16_t iDYear = 0;        // birth year
    std::int16_t iNumber = 0;       // uniform number, 0 none
    std::int16_t RecruitRank = 0;
    std::int16_t RecruitPosRank = 0;
    std::int16_t pos = 0;           // position code 1 QB .. 17 P
    std::int16_t Height = 0;        // inches
    std::int16_t Weight = 0;        // pounds
    std::int32_t lHS = 0;           // HighSchool row id
    std::int32_t lJC = 0;           // JuniorCollege row id, 0 none
    std::int16_t Team = 0;          // team id, -1 unsigned recruit
    std::int16_t Active = 0;        // 0 suspended, 1 active, 2 sitting out, 3 practice, 5 injured reserve
    std::int16_t iSuspend = 0;
    std::int16_t iRedshirt = 0;     // 0 never, 1 this season, 2 used
    std::int16_t iScholarship = 0;
    std::int16_t iAcadHours = 0;
    std::int16_t iLeavePros = 0;    // 0 none, 1 considering, 2 declared
    std::int16_t Energy = 0;
    std::int16_t Health = 0;        // Injury row id, 0 healthy
    std::int16_t InjuryReport = 0;  // 0 healthy .. 7 career over
    double TimeInjured = 0;         // weeks still out
    std::int16_t Morale = 0;        // 1 upset .. 5 happy
    std::int16_t MoraleComment = 0;
    std::int16_t Expectation = 0;
    std::int16_t PlayingTime = 0;
    std::int16_t Hometown = 0;
    std::int16_t PlayWinner = 0;
    std::int16_t Ego = 0;
    std::int16_t iTargetWeight = 0; // ideal weight at his position
    std::int16_t BoomBust = 0;
    std::int16_t iPlayerType = 0;   // playing style by position
    std::int16_t iBids = 0;
    std::int16_t iTopTeam = 0;
    std::int16_t iTransfer = 0;
    double CurrOverall = 0;
    double FutureOverall = 0;
    double dGameScore = 0;          // game-day form added to the overalls
    std::int16_t iGames = 0;
    std::int16_t CardFB = 0;        // 0 or less: derived from his overall
    std::int16_t CardPR = 0;
    std::int16_t CardKR = 0;
    std::int16_t CardDefRet = 0;
    std::int16_t CardFG = 0;
    std::int16_t CardKO = 0;
    std::int16_t CardPunt = 0;

    // --- Rating sets: made empty on first read; the setters store what they get
    // (an empty pointer makes the next read start a fresh set). ---
    clsPlayerSkills& PlayerSkills() const { return m_oPlayerSkills.Get(*this); }
    void SetPlayerSkills(std::shared_ptr<clsPlayerSkills> p) { m_oPlayerSkills.Set(std::move(p)); }
    clsPlayerAttr& PlayerAttr() const { return m_oPlayerAttr.Get(*this); }
    void SetPlayerAttr(std::shared_ptr<clsPlayerAttr> p) { m_oPlayerAttr.Set(std::move(p)); }
    clsPlayerSkills& PotPlayerSkills() const { return m_oPotPlayerSkills.Get(*this); }
    void SetPotPlayerSkills(std::shared_ptr<clsPlayerSkills> p) { m_oPotPlayerSkills.Set(std::move(p)); }
    clsPlayerAttr& PotPlayerAttr() const { return m_oPotPlayerAttr.Get(*this); }
    void SetPotPlayerAttr(std::shared_ptr<clsPlayerAttr> p) { m_oPotPlayerAttr.Set(std::move(p)); }

    // Players for a league being loaded, which makes tens of thousands of
    // them at once: each with his four rating sets laid beside him, and all n
    // in one allocation, taken from the system and given back as one block
    // instead of one or two a player. The block goes when the last of its
    // players does. A copy or a move of one of them gets sets of its own.
    class Batch {
    public:
        explicit Batch(std::size_t n);
        // The next player of the batch; nullptr once all n were taken.
        std::shared_ptr<clsPlayer> Next();

    private:
        struct Block;
        std::shared_ptr<Block[]> m_p;
        std::size_t m_n = 0, m_iNext = 0;
    };
    // One such player, in a batch of his own.
    static std::shared_ptr<clsPlayer> MakeWithRatingSets() { return Batch(1).Next(); }

    std::string GetActive() const;

    // --- Overalls: offence ---
    double GetQBOverall(std::int16_t iIncludeRun) const;
    double GetRBOverall(std::int16_t iSituation) const;
    double GetFBOverall(std::int16_t iPass) const;
    double GetWingBackOverall(std::int16_t iPass) const;
    double GetOpenScoreRB() const;
    double GetOpenScoreWR() const;
    double GetWROverall(std::int16_t iPass, std::int16_t iNoWeight) const;
    double GetTEOverall(std::int16_t iPass) const;
    double GetOLOverall(std::int16_t iPass) const;
    double GetOLPenalty() const;

    // --- Overalls: defence and kickers ---
    double GetDEOverall(std::int16_t iPass) const;
    double GetDTOverall(std::int16_t iPass) const;
    double GetILBOverall(std::int16_t iPass) const;
    double GetOLBOverall(std::int16_t iPass) const;
    double GetCBOverall(std::int16_t iPass) const;
    double GetSSOverall(std::int16_t iPass) const;
    double GetFSOverall(std::int16_t iPass) const;
    double GetPOverall() const;
    double GetKOverall() const;

    // Scales a weighted sum by how far he is from his target weight.
    void AdjustForWeight(double& dOverall) const;

    // --- Play cards ---
    std::string GetCardQB() const { return m_sCardQB.Get(); }
    void SetCardQB(std::string_view sValue) { m_sCardQB.Set(sValue); }
    std::string GetCardRB() const { return m_sCardRB.Get(); }
    void SetCardRB(std::string_view sValue) { m_sCardRB.Set(sValue); }
    std::int16_t GetCardFB() const;

    // The overall at his own position; 0 for a position outside the table.
    double GetOverall() const;

    // --- Position, names, schools, home state ---
    void SetPos(const std::string& sPOS);
    std::string GetPos() const;
    // The same abbreviation without a copy ("" outside the table).
    std::string_view GetPosView() const;
    std::string GetFirstName() const;
    std::string GetFullName() const;
    std::string GetLastName() const;
    std::string GetAbbrName() const;
    // The same name added to the end of s, with no copy of its parts made first.
    void AppendAbbrName(std::string& s) const;
    std::string GetPhoto() const { return m_sPhotoCode.Get(); }
    void SetPhoto(std::string_view sPhoto) { m_sPhotoCode.Set(sPhoto); }
    std::string GetHighSchoolState(std::int16_t iCut) const;
    std::string GetJC() const;
    std::string GetJCState(std::int16_t iCut) const;
    std::string GetState() const;
    std::int16_t GetIdState() const;
    std::string GetRegion() const;
    std::int16_t GetIdRegion() const;
    std::string GetHighSchool() const;

    // --- Values per scouting level (1 to 5) and the development store ---
    double GetCurrValue(std::int16_t iIndex) const;
    void SetCurrValue(double dCurrStars, std::int16_t iIndex);
    double GetCurrStars(std::int16_t iIndex, std::int16_t iOverride) const;
    double GetFutureStars(std::int16_t iIndex, std::int16_t iOverride) const;
    double GetStarDiff(std::int16_t iIndex) const;
    double GetFutureValue(std::int16_t iIndex) const;
    void SetFutureValue(double dFutureStars, std::int16_t iIndex);
    // Stores the value as given, for the save file's reader.
    void RestoreFutureValue(double dFutureStars, std::int16_t iIndex);
    std::int16_t GetLastYearRatings(std::int16_t iIndex) const;
    void SetLastYearRatings(std::int16_t iLastYearRatings, std::int16_t iIndex);
    // The development store by slot; a screen naming a rating ("Speed", case
    // counts) resolves it once with DevSlotOf, an unknown name to None, which
    // reads 0 and stores nothing.
    static eDevSlot DevSlotOf(const std::string& sValue);
    void SetDevValue(std::int16_t iRating, eDevSlot eSlot);
    std::int16_t GetDevValue(eDevSlot eSlot) const;
    void SetDevValue(std::int16_t iRating, const std::string& sValue);
    std::int16_t GetTraining(std::int16_t iIndex) const;
    void ClearTraining();
    void SetTraining(std::int16_t iIndex, std::int16_t iValue);
    std::int16_t GetDevValue(const std::string& sValue) const;

    // --- Class year, age, number, morale, injury, style ---
    std::string GetYearAbbr() const;
    std::string GetYear() const;
    std::int16_t GetAge() const;
    std::string GetSortBirthdate() const;
    std::int16_t CreateBirthdate(std::int16_t iAge);
    // Chooses and records his uniform number on team iTeam.
    std::int16_t FindNumber(std::int16_t iTeam);
    std::string GetMorale() const;
    std::string GetInjuryReport() const;
    std::string GetInjuryAbbr() const;
    std::string GetInjury() const;
    std::string GetInjuryType() const;
    std::string GetInjuryPart() const;
    std::string GetPlayerType() const;

    // Clamps the current ratings against his ceiling (a rating below 10 is
    // redrawn from 1 to 10).
    void AuditSkills();

    // --- Engine scores ---
    double GetQBScrambling(std::int16_t iPotential) const;
    double GetPassBlock() const;
    double GetRunBlock() const;
    double GetDLTackleRun(std::int16_t iDLType) const;
    double GetLBTackleRun(std::int16_t iILB) const;
    double GetDBTackleRun(std::int16_t iDBType) const;
    double GetDLTackleMan(std::int16_t iDLType) const;
    double GetDLTackleZone(std::int16_t iDLType) const;
    double GetLBTackleMan(std::int16_t iILB) const;
    double GetLBTackleZone(std::int16_t iILB) const;
    double GetDBTackleMan(std::int16_t iDBType) const;
    double GetDBTackleZone(std::int16_t iDBType) const;
    double GetLBCoverMan(std::int16_t iILB) const;
    double GetLBCoverZone(std::int16_t iILB) const;
    double GetDBCoverMan(std::int16_t iDBType) const;
    double GetINTScore() const;
    double GetFumbleScore() const;
    double GetDBCoverZone(std::int16_t iDBType) const;
    double GetDEPassRush() const;
    double GetDTPassRush() const;
    double GetLBBlitzing(std::int16_t iLBType) const;
    double GetDBBlitzing(std::int16_t iDBType) const;
    double GetSTCover(std::int16_t iPos) const;
    double GetCarrying() const;
    double GetHolder(std::int16_t iPos) const;

    // --- Career bests (1 to 5) and scouting comments on his potential ---
    void SetRecordValue(std::int16_t iValue, std::int16_t iRecord);
    std::int16_t GetRecordValue(std::int16_t iRecord) const;
    void SetRecordYear(std::int16_t iYear, std::int16_t iRecord);
    std::int16_t GetRecordYear(std::int16_t iRecord) const;
    void SetRecordOpp(std::int16_t iOpp, std::int16_t iRecord);
    std::int16_t GetRecordOpp(std::int16_t iRecord) const;
    void SetRecord(std::int16_t iValue, std::int16_t iOpp, std::int16_t iYear, std::int16_t iRecord);
    clsRecord GetRecord(std::int16_t iRecord) const;
    void SetScoutPotential(std::int16_t iComment, std::int16_t iIndex);
    std::int16_t GetScoutPotential(std::int16_t iIndex) const;
    std::int16_t GetPotentialComments(std::int16_t iIndex) const;
    std::string GetPotentialReport() const;
    // Titles and records of his five career-best categories, at entries 1 to 5.
    void GetPersonalBestList(std::array<std::string, 6>& sTitles, std::array<clsRecord, 6>& oRecords) const;

    // --- The save file's plain access: the stored arrays whole, each entry at
    // the place the file gives it, stored and read as they stand; the texts as
    // shown, without a copy. ---
    std::array<std::int16_t, 41>& LastYearRatingsStore() { return m_aiLastYearRatings; }
    std::array<double, 6>& CurrValueStore() { return m_adCurrValue; }
    std::array<std::int16_t, 6>& ScoutPotentialStore() { return m_aiScoutPotential; }
    std::array<std::int16_t, 6>& RecordValueStore() { return m_aiRecordValue; }
    std::array<std::int16_t, 6>& RecordOppStore() { return m_aiRecordOpp; }
    std::array<std::int16_t, 6>& RecordYearStore() { return m_aiRecordYear; }
    std::string_view PhotoView() const { return m_sPhotoCode.View(); }
    std::string_view CardQBView() const { return m_sCardQB.View(); }
    std::string_view CardRBView() const { return m_sCardRB.View(); }

private:
    static std::int16_t ClampRating(std::int16_t& iValue, std::int16_t iPotential);
    double FinishOverall(double dSum) const;
    double FrontSevenOverall(const double (&W)[10][3], std::int16_t iGradePos, std::int16_t iPass) const;
    double SecondaryOverall(const double (&W)[9][3], std::int16_t iGradePos, std::size_t iColumn) const;
    double BallScore(std::size_t iColumn, std::int16_t iGradePos, bool bPotential = false) const;
    double TackleScore(std::size_t iColumn, std::int16_t iGradePos) const;
    double CoverScore(std::size_t iColumn, std::int16_t iGradePos) const;

    FixedText<5> m_sPhotoCode;
    std::array<std::int16_t, 41> m_aiLastYearRatings{}; // development store, 1 to 40
    std::array<double, 6> m_adCurrValue{};
    std::array<double, 6> m_adFutureValue{};
    std::array<std::int16_t, 6> m_aiScoutPotential{};
    std::array<std::int16_t, 6> m_aiRecordValue{};
    std::array<std::int16_t, 6> m_aiRecordOpp{};
    std::array<std::int16_t, 6> m_aiRecordYear{};
    FixedText<4> m_sCardQB;
    FixedText<5> m_sCardRB;

    // A rating set made on first read. A copied player gets sets of his own,
    // never the original's. A set lent from storage that lives as long as its
    // player (MakeWithRatingSets) has no count of its own; a move copies it,
    // since that storage stays with the player moved from.
    template <class T>
    class RatingSet {
    public:
        RatingSet() = default;
        RatingSet(const RatingSet& o) : m_p(o.m_p ? std::make_shared<T>(*o.m_p) : nullptr) {}
        RatingSet& operator=(const RatingSet& o) {
            if (this != &o)
                m_p = o.m_p ? std::make_shared<T>(*o.m_p) : nullptr;
            return *this;
        }
        RatingSet(RatingSet&& o) : m_p(o.Lent() ? std::make_shared<T>(*o.m_p) : std::move(o.m_p)) {}
        RatingSet& operator=(RatingSet&& o) {
            if (this != &o)
                m_p = o.Lent() ? std::make_shared<T>(*o.m_p) : std::move(o.m_p);
            return *this;
        }
        void Lend(T& set) { m_p = std::shared_ptr<T>(std::shared_ptr<T>(), &set); }
        T& Get(const clsPlayer& oOwner) const {
            if (!m_p)
                oOwner.MakeRatingSets();
            return *m_p;
        }
        void Set(std::shared_ptr<T> p) { m_p = std::move(p); }
        bool Empty() const { return !m_p; }
        // Gives an empty set p, or a fresh set of its own when p is empty.
        void Fill(std::shared_ptr<T> p) const {
            if (!m_p)
                m_p = p ? std::move(p) : std::make_shared<T>();
        }

    private:
        bool Lent() const { return m_p && m_p.use_count() == 0; }

        mutable std::shared_ptr<T> m_p;
    };
    // Makes every empty set. A player with none gets all four in one
    // allocation: a league makes tens of thousands of players at once and
    // reads all four sets of each, and one block is quicker to take from the
    // system and to walk than four.
    void MakeRatingSets() const;

    RatingSet<clsPlayerSkills> m_oPlayerSkills;
    RatingSet<clsPlayerAttr> m_oPlayerAttr;
    RatingSet<clsPlayerSkills> m_oPotPlayerSkills;
    RatingSet<clsPlayerAttr> m_oPotPlayerAttr;
};
