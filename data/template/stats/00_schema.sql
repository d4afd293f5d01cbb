-- Statistics template (pstats.dat): the league's own tables. League creation
-- copies it to stats.dat. Conventions as in the setup template: INTEGER for
-- Integer/Long/Counter, REAL for Double, TEXT for text; Yes/No columns hold 1
-- or 0; COLLATE NOCASE on text the game compares or sorts; index names
-- <index>_<table>. Tables the game makes itself (Team<Id>Players,
-- PlayerStats<year>, RecruitRanking, the statistics group tables) and the
-- stored queries (views) are not here.

-- League: the single row Id 1.
CREATE TABLE League (
  Id         INTEGER PRIMARY KEY,
  LeagueName TEXT NOT NULL COLLATE NOCASE,
  LeagueAbr  TEXT NOT NULL COLLATE NOCASE,
  ChampGame  TEXT NOT NULL COLLATE NOCASE
);

-- Conference: Divs is 1 or 2; teams is the real team count (4 for the
-- independents, who play no conference games); IndepRule > 0 marks the
-- independents and holds the id of one of their teams; Prestige 1 (highest)
-- to 4 takes part in promotion and relegation.
CREATE TABLE Conference (
  Id         INTEGER PRIMARY KEY,
  ConfName   TEXT NOT NULL COLLATE NOCASE,
  ConfAbbr   TEXT NOT NULL COLLATE NOCASE,
  Divs       INTEGER NOT NULL DEFAULT 1,
  ChampGame  INTEGER NOT NULL DEFAULT 0 CHECK (ChampGame IN (0, 1)),
  AutoBid    INTEGER NOT NULL DEFAULT 0 CHECK (AutoBid IN (0, 1)),
  DMCSBid    INTEGER NOT NULL DEFAULT 0 CHECK (DMCSBid IN (0, 1)),
  IndepRule  INTEGER NOT NULL DEFAULT 0,
  teams      INTEGER NOT NULL DEFAULT 0,
  Prestige   INTEGER NOT NULL DEFAULT 0
);

-- Division: names of the division ids that Teams.Division holds.
CREATE TABLE Division (
  Id   INTEGER PRIMARY KEY,
  Name TEXT NOT NULL COLLATE NOCASE
);

-- Teams: ids 1..N without gaps. Division is 0 in a conference without
-- divisions. Rival/RivalWeek 15: the rivalry game of week 15. "Stadium Type"
-- 2 is a dome, 1 an open stadium. Colours are R, G, B from 0 to 255; a
-- secondary colour of pure black reads as no colour, so black is 16,16,16.
CREATE TABLE Teams (
  Id             INTEGER PRIMARY KEY,
  SchoolName     TEXT NOT NULL COLLATE NOCASE,
  Nickname       TEXT NOT NULL COLLATE NOCASE,
  Abbr           TEXT NOT NULL COLLATE NOCASE,
  Conference     INTEGER NOT NULL DEFAULT 0,
  Division       INTEGER NOT NULL DEFAULT 0,
  Capacity       INTEGER NOT NULL DEFAULT 0,
  Prestige       REAL NOT NULL DEFAULT 50,
  CityId         INTEGER NOT NULL DEFAULT 0,
  PrimaryColor   INTEGER NOT NULL DEFAULT 0,
  SecondaryColor INTEGER NOT NULL DEFAULT 0,
  Rival          INTEGER,
  RivalWeek      INTEGER NOT NULL DEFAULT 0,
  "Stadium Type" INTEGER NOT NULL DEFAULT 1,
  StadiumName    TEXT COLLATE NOCASE,
  PrimR   INTEGER NOT NULL DEFAULT 0, PrimG   INTEGER NOT NULL DEFAULT 0, PrimB   INTEGER NOT NULL DEFAULT 0,
  SecR    INTEGER NOT NULL DEFAULT 0, SecG    INTEGER NOT NULL DEFAULT 0, SecB    INTEGER NOT NULL DEFAULT 0,
  PShadeR INTEGER NOT NULL DEFAULT 0, PShadeG INTEGER NOT NULL DEFAULT 0, PShadeB INTEGER NOT NULL DEFAULT 0,
  TextR   INTEGER NOT NULL DEFAULT 0, TextG   INTEGER NOT NULL DEFAULT 0, TextB   INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ConferenceIndex_Teams ON Teams (Conference);

CREATE TABLE Color_Codes (
  ID    INTEGER PRIMARY KEY,
  Color TEXT NOT NULL COLLATE NOCASE
);

-- Name tables, filled from the name files when a league is made or loaded.
-- Chances stays empty for names added by hand (read as 1).
CREATE TABLE FirstNames (
  Id      INTEGER PRIMARY KEY AUTOINCREMENT,
  FName   TEXT NOT NULL COLLATE NOCASE,
  Chances INTEGER
);
CREATE UNIQUE INDEX PrimaryKey_FirstNames ON FirstNames (Id);
CREATE INDEX IndexFName_FirstNames ON FirstNames (FName);

CREATE TABLE LastNames (
  Id      INTEGER PRIMARY KEY AUTOINCREMENT,
  LName   TEXT NOT NULL COLLATE NOCASE,
  Chances INTEGER
);
CREATE UNIQUE INDEX PrimaryKey_LastNames ON LastNames (Id);
CREATE INDEX IndexLName_LastNames ON LastNames (LName);

-- Emails: the inbox, newest (highest Id) first.
CREATE TABLE Emails (
  Id           INTEGER PRIMARY KEY AUTOINCREMENT,
  "From"       TEXT COLLATE NOCASE,
  Subject      TEXT COLLATE NOCASE,
  Message      TEXT,
  Week         INTEGER NOT NULL DEFAULT 0,
  Stage        TEXT COLLATE NOCASE,
  Category     INTEGER NOT NULL DEFAULT 0,
  TeamId       INTEGER NOT NULL DEFAULT 0,
  "Read"       INTEGER NOT NULL DEFAULT 0,
  Importance   INTEGER NOT NULL DEFAULT 0,
  Player       INTEGER NOT NULL DEFAULT 0,
  ActionButton INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX TeamIndex_Emails ON Emails (TeamId);

-- BowlGames: the bowl sites. DMCS 1-4 marks the four series bowls (dealt out
-- again every offseason), 0 the others; PlayoffSite hosts the sixteen-team
-- playoff. A Stadium of "New Orleans" or "Atlanta" is played indoors.
CREATE TABLE BowlGames (
  Id          INTEGER PRIMARY KEY,
  Name        TEXT NOT NULL COLLATE NOCASE,
  Week        INTEGER NOT NULL DEFAULT 0,
  Conf1       INTEGER NOT NULL DEFAULT 0,
  Conf2       INTEGER NOT NULL DEFAULT 0,
  Conf1Rank   INTEGER NOT NULL DEFAULT 0,
  Conf2Rank   INTEGER NOT NULL DEFAULT 0,
  Team1       INTEGER NOT NULL DEFAULT 0,
  Team2       INTEGER NOT NULL DEFAULT 0,
  DMCS        INTEGER NOT NULL DEFAULT 0,
  Payout      REAL NOT NULL DEFAULT 0,
  PlayoffSite INTEGER NOT NULL DEFAULT 0 CHECK (PlayoffSite IN (0, 1)),
  City        INTEGER NOT NULL DEFAULT 0,
  Stadium     TEXT COLLATE NOCASE,
  Capacity    INTEGER NOT NULL DEFAULT 0
);

-- BowlHistory: one row per postseason game. Winner stays empty until the game
-- is played; Playoffs 0 is an ordinary bowl.
CREATE TABLE BowlHistory (
  BowlId     INTEGER,
  Year       INTEGER,
  Team1      INTEGER,
  Team2      INTEGER,
  Team1Score INTEGER,
  Team2Score INTEGER,
  Winner     INTEGER,
  POG        INTEGER,
  Playoffs   INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX YearIndex_BowlHistory ON BowlHistory (Year, BowlId);

CREATE TABLE Playoffs (
  TeamId INTEGER,
  Seed   INTEGER,
  Week   INTEGER,
  Year   INTEGER,
  Win    INTEGER NOT NULL DEFAULT 0
);

-- SchedMatch: standing matches; YearExpire 0 never expires.
CREATE TABLE SchedMatch (
  Id         INTEGER PRIMARY KEY AUTOINCREMENT,
  Team1      INTEGER NOT NULL DEFAULT 0,
  Team2      INTEGER NOT NULL DEFAULT 0,
  YearExpire INTEGER NOT NULL DEFAULT 0
);

-- AwardTitle: the fourteen awards, ids with fixed roles (1 QB .. 11 returner,
-- 12 offensive and 13 defensive player of the year, 14 coach of the year).
CREATE TABLE AwardTitle (
  Id        INTEGER PRIMARY KEY,
  AwardName TEXT NOT NULL COLLATE NOCASE
);

-- Awards: read and written by position. Column 1 is a row id nobody reads;
-- columns 2-15 are the winners of awards 1-14.
CREATE TABLE Awards (
  Year       INTEGER,
  Id         INTEGER PRIMARY KEY AUTOINCREMENT,
  QBAward    INTEGER NOT NULL DEFAULT 0,
  RBAward    INTEGER NOT NULL DEFAULT 0,
  WRAward    INTEGER NOT NULL DEFAULT 0,
  TEAward    INTEGER NOT NULL DEFAULT 0,
  OLAward    INTEGER NOT NULL DEFAULT 0,
  DLAward    INTEGER NOT NULL DEFAULT 0,
  LBAward    INTEGER NOT NULL DEFAULT 0,
  DBAward    INTEGER NOT NULL DEFAULT 0,
  KAward     INTEGER NOT NULL DEFAULT 0,
  PAward     INTEGER NOT NULL DEFAULT 0,
  RetAward   INTEGER NOT NULL DEFAULT 0,
  POY        INTEGER NOT NULL DEFAULT 0,
  DEFPOY     INTEGER NOT NULL DEFAULT 0,
  COY        INTEGER NOT NULL DEFAULT 0
);

-- AwardTeam: all-conference (Conference > 0) and national (0) teams, read and
-- written by position. Column 3 is a row id nobody reads; columns 4-27 are
-- places 1-24 (QB, RB, FB, WR, WR, TE, OT, OT, OG, OG, C, DE, DE, DT, DT, ILB,
-- OLB, OLB, CB, CB, FS, SS, K, P).
CREATE TABLE AwardTeam (
  Year       INTEGER,
  Conference INTEGER,
  Team       INTEGER,
  Id         INTEGER PRIMARY KEY AUTOINCREMENT,
  QB   INTEGER NOT NULL DEFAULT 0,
  RB   INTEGER NOT NULL DEFAULT 0,
  FB   INTEGER NOT NULL DEFAULT 0,
  WR1  INTEGER NOT NULL DEFAULT 0,
  WR2  INTEGER NOT NULL DEFAULT 0,
  TE   INTEGER NOT NULL DEFAULT 0,
  OT1  INTEGER NOT NULL DEFAULT 0,
  OT2  INTEGER NOT NULL DEFAULT 0,
  OG1  INTEGER NOT NULL DEFAULT 0,
  OG2  INTEGER NOT NULL DEFAULT 0,
  C    INTEGER NOT NULL DEFAULT 0,
  DE1  INTEGER NOT NULL DEFAULT 0,
  DE2  INTEGER NOT NULL DEFAULT 0,
  DT1  INTEGER NOT NULL DEFAULT 0,
  DT2  INTEGER NOT NULL DEFAULT 0,
  ILB  INTEGER NOT NULL DEFAULT 0,
  OLB1 INTEGER NOT NULL DEFAULT 0,
  OLB2 INTEGER NOT NULL DEFAULT 0,
  CB1  INTEGER NOT NULL DEFAULT 0,
  CB2  INTEGER NOT NULL DEFAULT 0,
  FS   INTEGER NOT NULL DEFAULT 0,
  SS   INTEGER NOT NULL DEFAULT 0,
  K    INTEGER NOT NULL DEFAULT 0,
  P    INTEGER NOT NULL DEFAULT 0,
  OffPOY   INTEGER NOT NULL DEFAULT 0,
  DEFPOY   INTEGER NOT NULL DEFAULT 0,
  Freshman INTEGER NOT NULL DEFAULT 0,
  COY      INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX YearIndex_AwardTeam ON AwardTeam (Year, Conference, Team);

-- TeamHistory: one row per team and season, written at every rollover.
CREATE TABLE TeamHistory (
  Id               INTEGER PRIMARY KEY AUTOINCREMENT,
  CoachId          INTEGER,
  FirstName        INTEGER,
  LastName         INTEGER,
  TeamId           INTEGER,
  Season           INTEGER,
  SeasonWins       INTEGER,
  SeasonLosses     INTEGER,
  ConfWins         INTEGER,
  ConfLosses       INTEGER,
  PostseasonWins   INTEGER,
  PostseasonLosses INTEGER,
  ConfChamp        INTEGER,
  LeagueChamp      INTEGER,
  CoachPoll        INTEGER,
  MediaPoll        INTEGER,
  CPURank          INTEGER,
  DMCSRank         INTEGER,
  OffenseYards     REAL,
  OffenseRank      INTEGER,
  DefenseYards     REAL,
  DefenseRank      INTEGER,
  OverallGrade     TEXT COLLATE NOCASE,
  PassingLeader    TEXT COLLATE NOCASE,
  PassingValue     REAL,
  RushingLeader    TEXT COLLATE NOCASE,
  RushingValue     REAL,
  ReceivingLeader  TEXT COLLATE NOCASE,
  ReceivingValue   REAL,
  TeamMVP          TEXT COLLATE NOCASE,
  Result           TEXT COLLATE NOCASE
);
CREATE INDEX TeamIndex_TeamHistory ON TeamHistory (TeamId, Season);
CREATE INDEX CoachIndex_TeamHistory ON TeamHistory (CoachId);

-- Coordinator histories, one row per coach and season.
CREATE TABLE OffCoord (
  Id           INTEGER PRIMARY KEY AUTOINCREMENT,
  CoachId      INTEGER,
  FirstName    INTEGER,
  LastName     INTEGER,
  TeamId       INTEGER,
  Season       INTEGER,
  RushingYards REAL,
  PassingYards REAL,
  SeasonPoints INTEGER,
  RushingRank  INTEGER,
  PassingRank  INTEGER,
  PointsRank   INTEGER
);
CREATE INDEX CoachIndex_OffCoord ON OffCoord (CoachId, Season);

CREATE TABLE DefCoord (
  Id           INTEGER PRIMARY KEY AUTOINCREMENT,
  CoachId      INTEGER,
  FirstName    INTEGER,
  LastName     INTEGER,
  TeamId       INTEGER,
  Season       INTEGER,
  RushingYards REAL,
  PassingYards REAL,
  SeasonPoints INTEGER,
  RushingRank  INTEGER,
  PassingRank  INTEGER,
  PointsRank   INTEGER
);
CREATE INDEX CoachIndex_DefCoord ON DefCoord (CoachId, Season);

CREATE TABLE STCoach (
  Id          INTEGER PRIMARY KEY AUTOINCREMENT,
  CoachId     INTEGER,
  FirstName   INTEGER,
  LastName    INTEGER,
  TeamId      INTEGER,
  Season      INTEGER,
  PuntNet     REAL,
  PuntRetAve  REAL,
  KickRetAve  REAL,
  PuntNetRank INTEGER,
  PuntRetRank INTEGER,
  KickRetRank INTEGER
);
CREATE INDEX CoachIndex_STCoach ON STCoach (CoachId, Season);
