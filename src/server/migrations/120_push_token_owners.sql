-- A push token belongs to the device that first registered it: the hash of its identifier. Tokens from before have
-- none, and go to the first device that uses one.
ALTER TABLE push_tokens ADD COLUMN device TEXT NOT NULL DEFAULT '';
