-- Bowl sites. Bowls 1-4 are the championship-series bowls (DMCS 4 to 1, dealt out
-- again every offseason) and playoff sites; bowls 5-8 are the other four playoff
-- sites and ordinary bowls when the postseason has no sixteen-team playoff;
-- bowls 9-40 are ordinary bowls in weeks 18 to 20. Conf1/Conf2 tie a slot to a
-- conference, served in the order of Conf1Rank/Conf2Rank; Team1 117 invites the
-- major independent when it has six wins.

INSERT INTO BowlGames (Id, Name, Week, Conf1, Conf2, Conf1Rank, Conf2Rank, Team1, Team2, DMCS, Payout, PlayoffSite, City, Stadium, Capacity) VALUES
  (1, 'Golden Palm Bowl', 21, 1, 0, 0, 0, 0, 0, 4, 18000000, 1, 85, 'Palmetto Field', 76000),
  (2, 'Bayou Star Bowl', 21, 2, 0, 0, 0, 0, 0, 3, 17000000, 1, 116, 'New Orleans', 72000),
  (3, 'Saguaro Bowl', 21, 3, 0, 0, 0, 0, 0, 2, 16000000, 1, 227, 'Saguaro Stadium', 71000),
  (4, 'Mission Bell Bowl', 21, 4, 5, 0, 0, 0, 0, 1, 15000000, 1, 234, 'Mission Bell Stadium', 88000),
  (5, 'Wildflower Bowl', 20, 1, 4, 1, 1, 0, 0, 0, 6000000, 1, 212, 'Trinity Park Stadium', 80000),
  (6, 'Riverlights Bowl', 20, 2, 6, 1, 1, 0, 0, 0, 5600000, 1, 219, 'Riverlights Stadium', 64000),
  (7, 'Starlight Bowl', 20, 3, 5, 1, 1, 0, 0, 0, 5200000, 1, 87, 'Starlight Field', 65000),
  (8, 'Spindletop Bowl', 20, 1, 2, 2, 2, 0, 0, 0, 4800000, 1, 215, 'Spindletop Stadium', 70000),
  (9, 'Dogwood Bowl', 20, 3, 4, 2, 2, 0, 0, 0, 4400000, 0, 94, 'Atlanta', 71000),
  (10, 'Seabreeze Bowl', 20, 5, 1, 2, 3, 0, 0, 0, 4285000, 0, 82, 'Seabreeze Stadium', 67000),
  (11, 'Sand Dollar Bowl', 20, 2, 3, 3, 3, 0, 0, 0, 4170000, 0, 92, 'Sand Dollar Field', 62000),
  (12, 'Neon Desert Bowl', 20, 0, 4, 0, 3, 117, 0, 0, 4055000, 0, 253, 'Neon Desert Stadium', 60000),
  (13, 'Harbor Lights Bowl', 20, 5, 7, 3, 1, 0, 0, 0, 3940000, 0, 238, 'Harbor Lights Stadium', 58000),
  (14, 'Blues Highway Bowl', 20, 1, 2, 4, 4, 0, 0, 0, 3825000, 0, 131, 'Riverbluff Stadium', 58000),
  (15, 'Songwriter Bowl', 20, 3, 4, 4, 4, 0, 0, 0, 3710000, 0, 133, 'Songwriter Field', 62000),
  (16, 'Azalea Bowl', 20, 5, 6, 4, 2, 0, 0, 0, 3595000, 0, 73, 'Azalea Field', 40000),
  (17, 'Heron Cove Bowl', 20, 7, 1, 2, 5, 0, 0, 0, 3480000, 0, 88, 'Heron Cove Stadium', 36000),
  (18, 'Pecan Grove Bowl', 20, 2, 3, 5, 5, 0, 0, 0, 3365000, 0, 117, 'Pecan Grove Stadium', 45000),
  (19, 'Trade Winds Bowl', 19, 4, 5, 5, 5, 0, 0, 0, 3250000, 0, 244, 'Trade Winds Stadium', 48000),
  (20, 'Turquoise Bowl', 19, 6, 7, 3, 3, 0, 0, 0, 3135000, 0, 255, 'Turquoise Stadium', 39000),
  (21, 'Ocotillo Bowl', 19, 0, 8, 0, 1, 117, 0, 0, 3020000, 0, 228, 'Ocotillo Field', 52000),
  (22, 'Stockyards Bowl', 19, 9, 1, 1, 6, 0, 0, 0, 2905000, 0, 214, 'Stockyards Stadium', 50000),
  (23, 'Hill Country Bowl', 19, 2, 3, 6, 6, 0, 0, 0, 2790000, 0, 209, 'Hill Country Field', 55000),
  (24, 'Piedmont Crossing Bowl', 19, 4, 6, 6, 4, 0, 0, 0, 2675000, 0, 35, 'Crossing Stadium', 68000),
  (25, 'Grand Strand Bowl', 19, 7, 8, 4, 2, 0, 0, 0, 2560000, 0, 126, 'Grand Strand Field', 30000),
  (26, 'Spanish Moss Bowl', 19, 9, 1, 2, 7, 0, 0, 0, 2445000, 0, 103, 'Spanish Moss Stadium', 35000),
  (27, 'Rainbow Row Bowl', 19, 6, 8, 5, 3, 0, 0, 0, 2330000, 0, 124, 'Harborside Field', 34000),
  (28, 'Delta Sunrise Bowl', 19, 10, 11, 1, 1, 0, 0, 0, 2215000, 0, 121, 'Delta Sunrise Stadium', 55000),
  (29, 'Diamond Lakes Bowl', 19, 10, 11, 2, 2, 0, 0, 0, 2100000, 0, 77, 'Diamond Lakes Stadium', 53000),
  (30, 'Golden Driller Bowl', 19, 0, 0, 0, 0, 0, 0, 0, 1985000, 0, 204, 'Golden Driller Stadium', 40000),
  (31, 'Red Dirt Bowl', 18, 0, 0, 0, 0, 0, 0, 0, 1870000, 0, 203, 'Red Dirt Field', 45000),
  (32, 'Sea Turtle Bowl', 18, 0, 0, 0, 0, 0, 0, 0, 1755000, 0, 211, 'Sea Turtle Stadium', 32000),
  (33, 'Skyway Bowl', 18, 0, 0, 0, 0, 0, 0, 0, 1640000, 0, 90, 'Skyway Field', 42000),
  (34, 'Everglades Bowl', 18, 0, 0, 0, 0, 0, 0, 0, 1525000, 0, 80, 'Everglades Stadium', 46000),
  (35, 'Canebrake Bowl', 18, 0, 0, 0, 0, 0, 0, 0, 1410000, 0, 111, 'Canebrake Stadium', 60000),
  (36, 'Capital Pines Bowl', 18, 0, 0, 0, 0, 0, 0, 0, 1295000, 0, 74, 'Capital Pines Field', 25000),
  (37, 'Red Mountain Bowl', 18, 0, 0, 0, 0, 0, 0, 0, 1180000, 0, 68, 'Red Mountain Stadium', 70000),
  (38, 'Gold Country Bowl', 18, 0, 0, 0, 0, 0, 0, 0, 1065000, 0, 237, 'Gold Country Stadium', 38000),
  (39, 'Rio Grande Bowl', 18, 0, 0, 0, 0, 0, 0, 0, 950000, 0, 213, 'Rio Grande Stadium', 47000),
  (40, 'Sandcastle Bowl', 18, 0, 0, 0, 0, 0, 0, 0, 835000, 0, 118, 'Sandcastle Field', 28000);
