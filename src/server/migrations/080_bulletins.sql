-- The entries of news.json and updates.json whose subscribers have been told.

CREATE TABLE announced_bulletins (
    file TEXT NOT NULL,
    id TEXT NOT NULL,
    PRIMARY KEY (file, id)
) STRICT, WITHOUT ROWID;
