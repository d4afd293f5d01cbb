-- The five recruiting regions, named as the game names them.

INSERT INTO RecruitRegion (Id, Recruiting_Region) VALUES
  (1, 'Atlantic East'),
  (2, 'Southeast'),
  (3, 'Midwest'),
  (4, 'Great Plains'),
  (5, 'West');
