-- Standing series that never expire; the second team is at home every year.

INSERT INTO SchedMatch (Id, Team1, Team2, YearExpire) VALUES
  (1, 17, 117, 0),
  (2, 29, 118, 0),
  (3, 44, 119, 0),
  (4, 108, 120, 0),
  (5, 11, 70, 0);
