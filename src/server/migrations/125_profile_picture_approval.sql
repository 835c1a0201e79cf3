-- A profile picture waits for the host, as uploads do, when the settings say so.

ALTER TABLE profile_pictures ADD COLUMN pending INTEGER NOT NULL DEFAULT 0;
CREATE INDEX profile_pictures_pending ON profile_pictures (changed_at) WHERE pending;
