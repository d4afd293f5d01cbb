-- Recruiting services: three per region (ids 1-3 Atlantic East, 4-6 Southeast,
-- 7-9 Midwest, 10-12 Great Plains, 13-15 West), one of each rank; Cost per year.

INSERT INTO RecruitService (Id, Name, "Rank", Region, Cost, Description, Founder) VALUES
  (1, 'Atlantic Prospect Watch', 1, 1, 290000, 'The most thorough coverage of the eastern seaboard, with a full-time evaluator in every major city from Maine to the Carolinas.', 'Walter Penhallow'),
  (2, 'Seaboard Scouting Report', 2, 1, 180000, 'Weekly reports on the top prospects of the Atlantic states, built from game film and camp results.', 'Miriam Ashgrove'),
  (3, 'Northeast Gridiron Notes', 3, 1, 85000, 'A small but dependable newsletter that follows the prep scene of the Atlantic East.', 'Curtis Wendover'),
  (4, 'Deep South Talent Report', 1, 2, 300000, 'Evaluators at nearly every Friday night game across the Southeast and direct access to the top camps.', 'Lorena Beauchamp'),
  (5, 'Palmetto and Pine Scouting', 2, 2, 175000, 'Solid regional coverage of the Southeast with an eye for overlooked small-town players.', 'Dwight Callender'),
  (6, 'Gulf States Prospect Line', 3, 2, 90000, 'A budget service that covers the biggest schools of the Gulf states.', 'Harriet Vossberg'),
  (7, 'Great Lakes Prospect Report', 1, 3, 275000, 'The leading source on Midwest talent, with detailed measurements and character notes on every top recruit.', 'Gordon Talbridge'),
  (8, 'Lakes and Rivers Scouting', 2, 3, 160000, 'Reliable evaluations of the Midwest prospects who matter most.', 'Eleanor Quist'),
  (9, 'Crossroads Talent Service', 3, 3, 80000, 'Basic coverage of the Midwest, mostly from state playoff games.', 'Ross Amundsen'),
  (10, 'Plains Prospect Bureau', 1, 4, 285000, 'Complete coverage of the Great Plains, from the big Texas programs to the small towns of the Dakotas.', 'Clayton Redfern'),
  (11, 'High Plains Recruiting', 2, 4, 170000, 'Evaluators throughout the Great Plains with a strong network of high school coaches.', 'Nadine Kessling'),
  (12, 'Lone Prairie Scouting', 3, 4, 95000, 'A modest service that follows the top programs of the Great Plains.', 'Virgil Hathaway'),
  (13, 'Western Prospect Exchange', 1, 5, 280000, 'The most complete picture of talent west of the Rockies, from the California powers to the mountain towns.', 'Simone Carraway'),
  (14, 'Pacific Slope Scouting', 2, 5, 155000, 'Good coverage of the West Coast and the desert states.', 'Marcus Eddington'),
  (15, 'Mountain and Coast Recruiting', 3, 5, 75000, 'Affordable reports on the best known prospects of the West.', 'Judith Pellman');
