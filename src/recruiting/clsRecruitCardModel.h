#pragma once
// What the recruit card shows and does, without the screen: one recruit in
// full as a school sees him (identity, measurables, official ranks, his
// interest, his ten schools, what matters to him, ratings and their outline,
// the potential report, the banner of his region or his school, the
// high-school line by position) and the school's stake in him with the same
// weekly actions as the board, each asked first. The form in ui/frmRecruitCard
// draws this state; paging and repainting the list behind it are the form's.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clsPlayer;
class clsRecruit;

class clsRecruitCardModel {
public:
    enum class eKey { Watch, Offer, Scout, Recruit };
    enum class eButton { Recruit, Scout, Offer, Watch };
    static constexpr std::int32_t kWhite = 16777215; // colours as red + 256 green + 65536 blue

    struct Banner {
        std::int32_t lShade1 = 0, lShade2 = kWhite, lMarqueeColor = kWhite, lAbbrColor = kWhite;
        std::string sLogo, sAbbr, sMarquee;
    };
    struct Card {
        std::int32_t lId = 0;
        std::int16_t iTeam = 0;
        std::string sName, sYear, sHt, sWt, sIdealWt, sAge, sType, sSchool, sPhoto, sInterestPicture, sOverall,
            sPotential;
        std::array<std::string, 6> asQuick{}; // 1 to 4 the ranks, 5 the home state
        // The outline: the black picture over the potential one, each with its height.
        std::string sOutlineBlack, sOutlinePotential;
        std::int16_t iBlackHeight = 0, iPotentialHeight = 0;
        std::array<std::string, 7> asPref{}; // pitch 1 to 6
        std::array<bool, 7> abPref{};
        // 1 to 6 the measurables, 7 durability, 11 to 18 the eight ratings.
        std::array<std::string, 19> asRating{};
        std::array<std::string, 11> asSchool{}, asSchoolDot{}, asSchoolTip{}; // 1 to 10
        Banner banner;
        // The stake.
        std::string sScoutCost, sScoutDollar, sPitch = "None chosen", sEffort;
        std::vector<std::string> asEffort;
        bool bScout = true, bPitch = true;
        std::string sClearRecruit, sClearScout, sRemoveOffer, sRemoveWatch, sButton;
        // The high-school grid, columns 1 to 10: heading, its tip, the value.
        std::array<std::string, 11> asStatTitle{}, asStatTip{}, asStatValue{};
    };

    // The height of the outline picture for a star value (0 off the half steps).
    static std::int16_t GetOutlineHeight(double dStars);
    // The outline pictures' prefix of a position code ("qb" .. "p"; "" for others).
    static std::string OutlinePrefix(std::int16_t iPos);
    // The lines of what matters to him, for pitch 1 to 6, before scouting and
    // the week decide which show.
    static std::array<std::string, 7> PreferenceLines(std::int32_t lId, std::int16_t iPreferred);

    // Fills the card for the recruit as the school iTeam sees him; a card
    // whose reading is refused keeps the recruit it showed.
    void LoadRecruitCard(std::int32_t lId, std::int16_t iTeam);
    void CalculateOutline(std::int16_t iPos, double dCurrent, double dPotential);
    void LoadStatGridColumns();
    void FillPlayerStats();

    // The effort amount as the combo shows it.
    void SetEffortText(const std::string& s) { m_card.sEffort = s; }
    // The pitch box: while the card is ready, a pitch for this week is stored at once.
    void ChoosePitch(const std::string& sText);

    // The actions, each asked first; true when something was stored (the
    // card has been refilled then). After an offer the list behind repaints.
    // A refill broken off by an error after the change leaves the card as it
    // was and behind the league (Behind): the next action reads the card
    // again first and acts on what the league holds, so none is taken twice.
    bool RecruitClick();
    bool ScoutClick();
    bool OfferClick();
    bool WatchClick();
    // W, O, S, R; true when an offer went through.
    bool KeyDown(eKey eWhich);
    void HoverButton(eButton eWhich);
    void HoverBackground();

    const Card& Shown() const { return m_card; }
    std::int32_t RecruitId() const { return m_card.lId; }
    std::int16_t TeamId() const { return m_card.iTeam; }
    std::int16_t RecruitState() const { return m_iRecruit; }
    std::int16_t ScoutState() const { return m_iScout; }
    std::int16_t OfferState() const { return m_iOffer; }
    std::int16_t WatchState() const { return m_iWatch; }
    bool Behind() const { return m_bBehind; }

private:
    void ShowChange();
    void CatchUp();
    void FillCard(std::int32_t lId, std::int16_t iTeam);
    void FillPreferences(const clsRecruit& r, std::int16_t iStakePitch, bool bScouted);
    void FillBanner(const clsRecruit& r);
    void FillStake(const clsRecruit& r);

    Card m_card;
    std::int16_t m_iRecruit = 1, m_iScout = 1, m_iOffer = 1, m_iWatch = 1;
    bool m_bBehind = false;
};
