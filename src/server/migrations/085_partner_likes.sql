-- The players who like the partner minigame server.

CREATE TABLE partner_likes (user_id INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE) STRICT;
