-- The default league: its name, conferences, divisions, colours and awards.

INSERT INTO League (Id, LeagueName, LeagueAbr, ChampGame) VALUES (1, 'New College League', 'NCL', 'Dunmarrow Trophy');

-- Conferences. Prestige level 1 is the highest; the independents sit at 5,
-- outside promotion and relegation, and play no conference games (teams 4).
-- IndepRule names their strongest team.
INSERT INTO Conference (Id, ConfName, ConfAbbr, Divs, ChampGame, AutoBid, DMCSBid, IndepRule, teams, Prestige) VALUES
  (1, 'Magnolia Conference', 'MAGN', 2, 1, 1, 1, 0, 14, 1),
  (2, 'Seaboard Conference', 'SEAB', 2, 1, 1, 1, 0, 13, 1),
  (3, 'Lakeshore Conference', 'LAKE', 2, 1, 1, 1, 0, 12, 1),
  (4, 'Bluestem Conference', 'BLST', 2, 1, 1, 1, 0, 12, 1),
  (5, 'Canyon Conference', 'CANY', 1, 1, 1, 1, 0, 10, 1),
  (6, 'Longleaf Conference', 'LEAF', 2, 1, 1, 0, 0, 12, 2),
  (7, 'Mesa Conference', 'MESA', 1, 0, 1, 0, 0, 11, 2),
  (8, 'Riverland Conference', 'RIVL', 1, 0, 0, 0, 0, 9, 3),
  (9, 'Harbor Conference', 'HARB', 1, 0, 0, 0, 0, 8, 3),
  (10, 'Sagebrush Conference', 'SAGE', 1, 0, 0, 0, 0, 8, 4),
  (11, 'Bayou Conference', 'BAYOU', 1, 0, 0, 0, 0, 7, 4),
  (12, 'Independents', 'IND', 1, 0, 0, 0, 117, 4, 5);

-- Divisions of the two-division conferences (Teams.Division).
INSERT INTO Division (Id, Name) VALUES
  (1, 'Bayside'),
  (2, 'Pinewood'),
  (3, 'Northern'),
  (4, 'Capital'),
  (5, 'Eastern Shore'),
  (6, 'Western Shore'),
  (7, 'Prairie'),
  (8, 'Range'),
  (9, 'Coastal Plain'),
  (10, 'Upland');

-- Colour names of the team colour codes.
INSERT INTO Color_Codes (ID, Color) VALUES
  (1, 'Crimson'),
  (2, 'Scarlet'),
  (3, 'Cardinal'),
  (4, 'Maroon'),
  (5, 'Burgundy'),
  (6, 'Navy'),
  (7, 'Royal Blue'),
  (8, 'Columbia Blue'),
  (9, 'Powder Blue'),
  (10, 'Midnight Blue'),
  (11, 'Teal'),
  (12, 'Aqua'),
  (13, 'Forest Green'),
  (14, 'Kelly Green'),
  (15, 'Hunter Green'),
  (16, 'Lime'),
  (17, 'Old Gold'),
  (18, 'Vegas Gold'),
  (19, 'Gold'),
  (20, 'Yellow'),
  (21, 'Orange'),
  (22, 'Burnt Orange'),
  (23, 'Copper'),
  (24, 'Rust'),
  (25, 'Purple'),
  (26, 'Violet'),
  (27, 'Plum'),
  (28, 'Black'),
  (29, 'Charcoal'),
  (30, 'Slate Gray'),
  (31, 'Silver'),
  (32, 'White'),
  (33, 'Cream'),
  (34, 'Tan'),
  (35, 'Brown'),
  (36, 'Chocolate'),
  (37, 'Sky Blue'),
  (38, 'Cobalt'),
  (39, 'Sea Green'),
  (40, 'Cherry');

-- The fourteen awards: 1 QB, 2 RB, 3 WR, 4 TE, 5 OL, 6 DL, 7 LB, 8 DB, 9 K, 10 P,
-- 11 returner, 12 offensive and 13 defensive player of the year, 14 coach of the year.
INSERT INTO AwardTitle (Id, AwardName) VALUES
  (1, 'Field General Award'),
  (2, 'Ground Gainer Award'),
  (3, 'Sure Hands Award'),
  (4, 'Complete End Award'),
  (5, 'Trench Anchor Award'),
  (6, 'Iron Front Award'),
  (7, 'Tackle Machine Award'),
  (8, 'Ball Hawk Award'),
  (9, 'Steady Toe Award'),
  (10, 'Coffin Corner Award'),
  (11, 'Open Field Award'),
  (12, 'Ashcombe Trophy'),
  (13, 'Greywood Trophy'),
  (14, 'Lanternhill Coach of the Year Award');
