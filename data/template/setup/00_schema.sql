-- Setup template (psetup.dat): the reference tables a league reads. League
-- creation copies it to setup.dat; the game adds City rows, raises the star
-- counters of HighSchool and builds the view HSPoints in the copy.
--
-- Conventions of both templates:
--   Integer, Long and Counter columns are INTEGER; Double is REAL; text is TEXT.
--   Yes/No columns hold 1 or 0 (never -1) and refuse anything else.
--   Text the game compares or sorts is COLLATE NOCASE, as the old engine
--   compared text without regard to case.
--   Index names are unique per database: <index>_<table>.
--   Columns the game reads by position keep the order given here.

-- City: one row per city with its climate from September to January.
-- Read by position when a city is copied, so the order Id, CityName, State,
-- Abbr, then month by month mt (average temperature, F), ws (wind, mph),
-- rp (precipitation figure; x 800 gives the chance in percent), hum (humidity)
-- is kept. State is the full state name.
CREATE TABLE City (
  Id       INTEGER PRIMARY KEY AUTOINCREMENT,
  CityName TEXT NOT NULL COLLATE NOCASE,
  State    TEXT NOT NULL COLLATE NOCASE,
  Abbr     TEXT NOT NULL COLLATE NOCASE,
  SEPmt REAL NOT NULL DEFAULT 0, SEPws REAL NOT NULL DEFAULT 0, SEPrp REAL NOT NULL DEFAULT 0, SEPhum REAL NOT NULL DEFAULT 0,
  OCTmt REAL NOT NULL DEFAULT 0, OCTws REAL NOT NULL DEFAULT 0, OCTrp REAL NOT NULL DEFAULT 0, OCThum REAL NOT NULL DEFAULT 0,
  NOVmt REAL NOT NULL DEFAULT 0, NOVws REAL NOT NULL DEFAULT 0, NOVrp REAL NOT NULL DEFAULT 0, NOVhum REAL NOT NULL DEFAULT 0,
  DECmt REAL NOT NULL DEFAULT 0, DECws REAL NOT NULL DEFAULT 0, DECrp REAL NOT NULL DEFAULT 0, DEChum REAL NOT NULL DEFAULT 0,
  JANmt REAL NOT NULL DEFAULT 0, JANws REAL NOT NULL DEFAULT 0, JANrp REAL NOT NULL DEFAULT 0, JANhum REAL NOT NULL DEFAULT 0
);
CREATE INDEX StateIndex_City ON City (State);

-- HighSchool: where players and recruits come from. State is the upper-case
-- two-letter code; Region (1-5) follows the state. Ids stay within 1..32767.
CREATE TABLE HighSchool (
  ID         INTEGER PRIMARY KEY,
  HighSchool TEXT NOT NULL COLLATE NOCASE,
  Hometown   TEXT NOT NULL COLLATE NOCASE,
  State      TEXT NOT NULL COLLATE NOCASE,
  Region     INTEGER NOT NULL,
  Prestige   INTEGER NOT NULL DEFAULT 3,
  OneStar    INTEGER NOT NULL DEFAULT 0,
  TwoStar    INTEGER NOT NULL DEFAULT 0,
  ThreeStar  INTEGER NOT NULL DEFAULT 0,
  FourStar   INTEGER NOT NULL DEFAULT 0,
  FiveStar   INTEGER NOT NULL DEFAULT 0,
  CHECK (ID BETWEEN 1 AND 32767)
);
CREATE UNIQUE INDEX ID2_HighSchool ON HighSchool (ID);
CREATE INDEX StateIndex_HighSchool ON HighSchool (State);

CREATE TABLE JuniorCollege (
  ID            INTEGER PRIMARY KEY,
  JuniorCollege TEXT NOT NULL COLLATE NOCASE,
  State         TEXT NOT NULL COLLATE NOCASE,
  Region        INTEGER NOT NULL,
  Prestige      INTEGER NOT NULL DEFAULT 3,
  CHECK (ID BETWEEN 1 AND 32767)
);

CREATE TABLE RecruitRegion (
  Id                INTEGER PRIMARY KEY,
  Recruiting_Region TEXT NOT NULL COLLATE NOCASE
);

-- Injury: descriptions by severity class. Min is the class (1-24) a row
-- answers; the severity is rolled from Min to Max (at most 25).
CREATE TABLE Injury (
  Id         INTEGER PRIMARY KEY,
  "Min"      INTEGER NOT NULL,
  "Max"      INTEGER NOT NULL,
  BodyPart   TEXT NOT NULL COLLATE NOCASE,
  InjuryType TEXT NOT NULL COLLATE NOCASE,
  CHECK (Id BETWEEN 1 AND 32767),
  CHECK ("Min" <= "Max" AND "Max" <= 25)
);
CREATE INDEX MinIndex_Injury ON Injury ("Min");

-- Morale: comment rules, loaded in row order; every cell has a value.
CREATE TABLE Morale (
  Id               INTEGER PRIMARY KEY,
  Phrase           TEXT NOT NULL,
  pos              TEXT NOT NULL COLLATE NOCASE,
  YearMin          INTEGER NOT NULL,
  YearMax          INTEGER NOT NULL,
  PlayingTimeMin   INTEGER NOT NULL,
  PlayingTimeMax   INTEGER NOT NULL,
  Morale           INTEGER NOT NULL,
  ExpectationsMin  INTEGER NOT NULL,
  ExpectationsMax  INTEGER NOT NULL,
  EgoMin           INTEGER NOT NULL,
  EgoMax           INTEGER NOT NULL,
  TeamPerformMin   INTEGER NOT NULL,
  TeamPerformMax   INTEGER NOT NULL,
  PlayerPerformMin INTEGER NOT NULL,
  PlayerPerformMax INTEGER NOT NULL,
  Injured          INTEGER NOT NULL DEFAULT 0,
  PlayforWinnerMin INTEGER NOT NULL,
  PlayforWinnerMax INTEGER NOT NULL,
  WorkEthicMin     INTEGER NOT NULL,
  WorkEthicMax     INTEGER NOT NULL,
  CharacterRiskMin INTEGER NOT NULL,
  CharacterRiskMax INTEGER NOT NULL,
  CurrentOVRMin    INTEGER NOT NULL,
  CurrentOVRMax    INTEGER NOT NULL,
  PotentialOVRMin  INTEGER NOT NULL,
  PotentialOVRMax  INTEGER NOT NULL,
  CHECK (Id BETWEEN 1 AND 32767),
  CHECK (Injured >= 0)
);

CREATE TABLE Nicknames (
  Id       INTEGER PRIMARY KEY AUTOINCREMENT,
  Nickname TEXT NOT NULL COLLATE NOCASE
);

-- RecruitService: fifteen services, three per region (ids 1-3 region 1, ...).
CREATE TABLE RecruitService (
  Id          INTEGER PRIMARY KEY,
  Name        TEXT NOT NULL COLLATE NOCASE,
  "Rank"      INTEGER NOT NULL,
  Region      INTEGER NOT NULL,
  Cost        REAL NOT NULL DEFAULT 0,
  Description TEXT,
  Founder     TEXT COLLATE NOCASE
);

-- Colleges: a coach's alma mater by team id (the school names of the teams).
CREATE TABLE Colleges (
  Id      INTEGER PRIMARY KEY,
  College TEXT NOT NULL COLLATE NOCASE
);
