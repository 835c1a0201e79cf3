-- A device names the pushes it has shown until a fetch's reply reaches it, so a push's id is never given to another,
-- not even once the push has left the queue. The queued pushes keep their ids.

CREATE TABLE pushes_kept (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    token TEXT NOT NULL REFERENCES push_tokens ON DELETE CASCADE,
    alert TEXT NOT NULL,
    custom TEXT NOT NULL  -- a JSON object
) STRICT;
INSERT INTO pushes_kept (id, token, alert, custom) SELECT id, token, alert, custom FROM pushes;
DROP TABLE pushes;
ALTER TABLE pushes_kept RENAME TO pushes;
CREATE INDEX pushes_by_token ON pushes (token);

-- Until now the ids above the newest queued push went again to the next pushes, and a device may still name some of
-- them. On a server that has had devices, the new ids start a million higher: more pushes than it hands out before
-- every device has fetched once more.
DELETE FROM sqlite_sequence WHERE name = 'pushes';
INSERT INTO sqlite_sequence (name, seq)
SELECT 'pushes', (SELECT coalesce(max(id), 0) FROM pushes) + 1000000 WHERE EXISTS (SELECT 1 FROM push_tokens);
