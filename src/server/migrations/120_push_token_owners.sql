-- A push token belongs to the device that first registered it: the hash of its identifier. A token from before that
-- some player logged in with is that player's device's; the others go to the first device that uses them.
ALTER TABLE push_tokens ADD COLUMN device TEXT NOT NULL DEFAULT '';
UPDATE push_tokens SET device = coalesce((SELECT device FROM users WHERE users.id = user_id), '')
WHERE user_id IS NOT NULL;
