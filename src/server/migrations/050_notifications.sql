-- The notification list of each player, and the pushes waiting for each device.

CREATE TABLE notifications (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    type TEXT NOT NULL,
    header TEXT NOT NULL,
    message TEXT NOT NULL,
    custom TEXT NOT NULL,  -- a JSON object
    created_at INTEGER NOT NULL
) STRICT;
CREATE INDEX notifications_by_user ON notifications (user_id);

CREATE TABLE push_tokens (
    token TEXT PRIMARY KEY,
    user_id INTEGER REFERENCES users ON DELETE SET NULL  -- who last logged in on that device
) STRICT, WITHOUT ROWID;
CREATE INDEX push_tokens_by_user ON push_tokens (user_id);

-- Only the switches that have been touched.
CREATE TABLE push_settings (
    token TEXT NOT NULL REFERENCES push_tokens ON DELETE CASCADE,
    topic TEXT NOT NULL,
    enabled INTEGER NOT NULL,
    PRIMARY KEY (token, topic)
) STRICT, WITHOUT ROWID;
CREATE INDEX push_subscribers ON push_settings (topic, enabled);

CREATE TABLE pushes (
    id INTEGER PRIMARY KEY,
    token TEXT NOT NULL REFERENCES push_tokens ON DELETE CASCADE,
    alert TEXT NOT NULL,
    custom TEXT NOT NULL  -- a JSON object
) STRICT;
CREATE INDEX pushes_by_token ON pushes (token);
