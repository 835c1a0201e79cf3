-- The picture at the top of a player's profile.

CREATE TABLE profile_pictures (
    user_id INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
    name TEXT NOT NULL UNIQUE,  -- new for every picture, so that no cache shows the old one
    reported INTEGER NOT NULL DEFAULT 0,
    changed_at INTEGER NOT NULL
) STRICT;
